# Brazil, Egypt and Mexico mortgaged by their owners
players 2
name 1 Ana
name 2 Bruno
start
dice 1 2
roll
panel 1
flag 4
option 1
ok
next
dice 2 4
roll
panel 2
flag 7
option 1
ok
next
dice 2 3
roll
panel 1
flag 9
option 1
ok
flag 4
option 4
ok
flag 9
option 4
ok
next
panel 2
flag 7
option 4
ok
flag 4
