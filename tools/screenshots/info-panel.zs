# A country's information beside its owner's menu
players 2
name 1 Ana
name 2 Bruno
start
dice 2 4
roll
panel 1
flag 7
option 1
ok
flag 7
