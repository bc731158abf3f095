# Rolls, doubles and Next for three players; a 6 from GO walks 31 paced frames
players 3
start
dice 2 4
roll
show dice
show walkFrames
show roll
show next
next
show currentPlayer
dice 3 3
roll
show roll
dice 1 1
roll
show roll
dice 4 5
roll
show rollCount
show roll
show next
next
show dice
