# Cvita and Bruno go bankrupt: Ana has won
players 3
name 1 Ana
name 2 Bruno
name 3 Cvita
start
dice 2 4
roll
panel 1
flag 7
option 1
ok
next
dice 3 5
roll
panel 2
flag 9
option 1
ok
next
panel 3
option 5
ok
panel 2
option 5
ok
