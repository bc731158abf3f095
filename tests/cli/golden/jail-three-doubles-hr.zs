# jail-three-doubles.zs again in Croatian, for its game log
language hr
players 2
name 1 Ana
start
dice 1 1
roll
dice 2 2
roll
dice 5 5
roll
show players
next
dice 1 2
roll
next
dice 2 1
roll
show players
next
dice 3 1
roll
next
dice 1 5
roll
show players
next
dice 2 3
roll
show players
next
dice 2 5
roll
show players
next
show currentPlayer
