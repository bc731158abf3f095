# Bruno's menu open on Ana's Brazil, offering 180 for it in the amount box
players 3
name 1 Ana
name 2 Bruno
name 3 Cvita
start
dice 1 2
roll
panel 1
flag 4
option 1
ok
next
dice 1 2
roll
panel 2
flag 4
option 1
amount 180
