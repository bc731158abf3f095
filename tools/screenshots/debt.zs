# Bo has spent his cash on Brazil and stops on Japan with 4 left: he owes Ana a rent of 8
players 3
name 1 Ana
name 2 Bo
name 3 Cy
start
dice 1 2
roll
panel 1
flag 4
option 1
ok
ok
next
panel 2
flag 4
option 1
amount 3000
ok
ok
dice 1 5
roll
panel 1
flag 7
option 1
ok
ok
next
dice 1 2
roll
next
dice 2 4
roll
panel 1
flag 10
option 1
ok
ok
next
dice 1 2
roll
