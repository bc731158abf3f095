# Play: four tokens on the top side, two of them on one square; Cvita has bought Egypt and
# Dino has just rolled
players 4
name 1 Ana
name 2 Bruno
name 3 Cvita
name 4 Dino
start
dice 1 3
roll
next
dice 1 3
roll
next
dice 2 4
roll
panel 3
flag 7
option 1
ok
next
dice 3 5
roll
