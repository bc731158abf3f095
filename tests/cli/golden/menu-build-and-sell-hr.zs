# menu-build-and-sell.zs again in Croatian, for its game log
language hr
players 2
rules classic
start
# Player 1 takes Brazil, then Haiti where player 2 stopped (a card sends him back to it)
dice 1 2
roll
panel 1
flag 4
option 1
ok
next
deck 6 1 2 3 4 5 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28
dice 1 1
roll
panel 1
flag 2
option 1
ok
panel 1
flag 2
show menu
option 2
ok
show menu
# Haiti is a house ahead: only Brazil may be built on now
flag 2
option 2
flag 4
show menu
option 2
ok
flag 2
option 2
ok
flag 4
option 2
ok
flag 2
option 2
ok
flag 4
option 2
ok
flag 2
option 2
ok
flag 4
option 2
ok
show squares
flag 2
show menu
# The fifth building is the hotel, for one houseCost
option 2
ok
flag 4
option 2
ok
show players
show squares
flag 2
show menu
# Selling down: the tallest first
flag 2
option 3
ok
flag 4
option 3
ok
flag 2
option 3
ok
flag 4
option 3
ok
flag 2
option 3
ok
flag 4
option 3
ok
flag 2
option 3
ok
flag 4
option 3
ok
flag 2
option 3
ok
flag 4
option 3
ok
show squares
show players
ok
