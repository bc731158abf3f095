# The game log open beside the board after a game of buildings: a hotel on Egypt and four
# houses on Mexico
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
dice 4 5
roll
panel 3
flag 10
option 1
ok
next
panel 1
flag 7
option 2
ok
flag 7
option 2
ok
flag 7
option 2
ok
flag 7
option 2
ok
flag 7
option 2
ok
panel 2
flag 9
option 2
ok
flag 9
option 2
ok
flag 9
option 2
ok
flag 9
option 2
ok
ok
flag 7
