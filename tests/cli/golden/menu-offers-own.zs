# What the menu offers under the game's own rules
rules own
players 2
name 1 Ana
name 2 Bo
start
dice 2 4
roll
panel 1
flag 7
option 1
ok
ok
next
dice 4 4
roll
panel 1
flag 9
option 1
ok
ok
dice 1 2
roll
panel 2
flag 12
option 1
ok
ok
next
dice 1 2
roll
panel 2
flag 10
option 1
ok
ok
next
dice 1 1
roll
panel 2
flag 14
option 1
ok
ok
dice 1 2
roll
# Ana: the offer marker on Turkey, a square of Bo's, and her own Egypt in a group she shares
panel 1
show menu
flag 17
show menu
flag 12
show menu
flag 7
show menu
# She mortgages Mexico: "Unmortgage" for her, "Buy property" for Bo
flag 9
option 4
ok
flag 9
show menu
flag 7
show menu
panel 2
flag 9
show menu
# Bo builds on Japan where the rules allow it
flag 10
show menu
option 2
ok
flag 10
show menu
flag 12
show menu
# Ana looks at Japan and Egypt again; Bo looks at Egypt
panel 1
flag 10
flag 7
show menu
panel 2
flag 7
show menu
ok
show squares
