# The rent game again, in Croatian
# Roll and Next for everybody until they are paid
language hr
players 2
name 1 Ana
name 2 Bo
start
# Ana buys Egypt, then Mexico where Bo stopped, then Japan: the whole group
dice 1 5
roll
panel 1
flag 7
option 1
ok
next
dice 2 6
roll
panel 1
flag 9
option 1
ok
next
dice 1 2
roll
panel 1
flag 10
option 1
ok
next
dice 1 6
roll
panel 2
flag 16
option 1
ok
next
dice 1 2
roll
panel 1
flag 13
option 1
ok
next
dice 4 6
roll
panel 2
flag 26
option 1
ok
next
# Two transport squares of one owner: 50
dice 1 2
roll
next
dice 1 2
roll
panel 2
flag 29
option 1
ok
next
# Bo mortgages the Railway: it still counts for the Harbour, and charges nothing itself
panel 2
flag 16
option 4
ok
dice 4 6
roll
next
dice 1 6
roll
panel 2
flag 36
option 1
ok
next
# One utility each: 20
dice 1 2
roll
next
# The whole group doubles the bare rent, after passing GO
dice 5 6
roll
show players
next
# A luxury tax, then a house on Mexico
dice 4 6
roll
panel 1
flag 9
option 2
ok
next
# A house is never doubled: 30; then doubles again onto the Current: 20
dice 1 1
roll
dice 1 3
roll
next
# Ana takes the Water for 0: both utilities are hers
panel 1
flag 29
option 1
amount 0
ok
dice 1 4
roll
panel 1
flag 4
option 1
ok
next
# Bo spends nearly all his cash on Japan, then a card charges more than he has: a debt
panel 2
flag 10
option 1
amount 3098
ok
deck 3 1 2 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28
dice 5 5
roll
show debt
# Doubles, but nobody rolls while anybody owes anything
roll
# Mortgaging the Harbour pays the debt at once and reopens his menu
panel 2
flag 26
option 4
ok
show menu
ok
dice 4 6
roll
next
deck 9 1 2 3 4 5 6 7 8 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28
dice 1 3
roll
next
# The luxury tax beyond his cash is owed to the bank; Next refuses
dice 1 5
roll
show debt
next
panel 2
flag 36
option 4
ok
next
dice 1 4
roll
next
# Rent of a house, then both utilities of one owner: 100, beyond his cash
dice 4 6
roll
next
dice 1 3
roll
next
# Bo spends his cash again, on Brazil
panel 2
flag 4
option 1
amount 210
ok
dice 1 3
roll
show debt
next
# Ana, owed the rent, buys his Japan for 80; his debt to her is paid from it at once
panel 1
flag 10
option 1
amount 80
ok
show debt
show players
next
show currentPlayer
