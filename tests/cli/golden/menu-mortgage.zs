# Mortgaging gives half the price in cash; lifting it costs half plus ten per cent
players 2
start
dice 5 6
roll
panel 1
flag 12
option 1
ok
next
dice 1 4
roll
panel 2
flag 6
option 1
ok
next
panel 1
flag 12
option 4
ok
show players
show menu
# The box shows the fixed amount and cannot be changed
flag 12
option 1
show menu
amount 5
ok
show players
# Another player's mortgaged square is offered at 5 % of its price, and stays mortgaged
panel 2
flag 6
option 4
ok
panel 1
flag 6
option 1
show menu
ok
show squares
flag 6
show menu
ok
