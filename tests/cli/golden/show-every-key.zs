# `show` of the whole state and of each of its keys alone: set up in Croatian with names that
# need escaping, in play with a debt owed and a mortgage picked on the menu, and over
language hr
players 3
name 1 "Bo" \ x
name 2 Đurđica
name 3 Ana
rules classic
show rules
rules own
show
start
# Bo buys Egypt; Đurđica spends nearly all her cash on Brazil
dice 1 5
roll
panel 1
flag 7
option 1
ok
next
dice 1 2
roll
panel 2
flag 4
option 1
amount 2998
ok
next
dice 2 3
roll
next
dice 1 2
roll
next
# Đurđica owes Bo the rent for Egypt, and opens the menu to mortgage Brazil
dice 1 2
roll
panel 2
flag 4
option 4
show phase
show language
show rules
show playerCount
show currentPlayer
show rollCount
show diceTotal
show dice
show walkFrames
show message
show roll
show next
show mainButtonsEnabled
show moving
show players
show squares
show debt
show deck
show menu
ok
show
# Two bankruptcies leave Bo alone: the game is over
panel 2
option 5
ok
panel 3
option 5
ok
show
