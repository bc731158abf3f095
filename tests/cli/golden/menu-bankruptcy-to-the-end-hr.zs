# menu-bankruptcy-to-the-end.zs again in Croatian, for its game log
language hr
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
# Bo spends all his cash on Ana's Brazil, then stops on Egypt, which Ana takes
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
# Bo lands on Japan with 4 in cash: the rent of 8 is owed to Ana
dice 1 2
roll
show debt
next
# Bo goes bankrupt: Ana gets the 8 from the bank, Brazil goes back to the bank, the turn moves on
panel 2
option 5
ok
show players
show squares
show debt
show currentPlayer
show menu
# Cy goes bankrupt too: Ana alone has capital, and the game is over
panel 3
option 5
ok
show phase
show players
show roll
show next
panel 1
