# A long game for the story's pictures: four players buy and pay rent for four rounds; Cvita
# goes bankrupt in the fourth, Dino and Bruno in the fifth: Ana has won
players 4
name 1 Ana
name 2 Bruno
name 3 Cvita
name 4 Dino
start
dice 5 3
roll
panel 1
flag 9
option 1
ok
next
dice 6 3
roll
panel 2
flag 10
option 1
ok
next
dice 6 1
roll
next
dice 6 5
roll
panel 4
flag 12
option 1
ok
next
dice 1 4
roll
panel 1
flag 14
option 1
ok
next
dice 2 6
roll
next
dice 1 2
roll
next
dice 1 3
roll
panel 4
flag 16
option 1
ok
next
dice 4 2
roll
panel 1
flag 20
option 1
ok
next
dice 4 5
roll
panel 2
flag 27
option 1
ok
next
dice 1 5
roll
panel 3
flag 17
option 1
ok
next
dice 2 1
roll
panel 4
flag 19
option 1
ok
next
dice 6 2
roll
panel 1
flag 28
option 1
ok
next
dice 4 3
roll
next
dice 2 4
roll
panel 3
option 5
ok
dice 2 1
roll
panel 4
flag 22
option 1
ok
next
dice 2 5
roll
panel 1
flag 35
option 1
ok
next
dice 5 4
roll
panel 4
option 5
ok
panel 2
option 5
ok
