# menu-trade.zs again in Croatian, for its game log
language hr
players 2
name 1 Ana
name 2 Bo
start
dice 1 5
roll
panel 1
flag 7
option 1
ok
next
dice 5 6
roll
panel 2
flag 12
option 1
ok
next
show players
show squares
# Ana buys Denmark for 0, Bo buys Egypt for 0
panel 1
flag 12
option 1
amount 0
ok
show menu
ok
panel 2
flag 7
option 1
amount 0
ok
ok
show players
