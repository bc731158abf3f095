# menu-leave-jail.zs again in Croatian, for its game log
language hr
players 2
name 1 Ana
name 2 Bo
start
dice 1 2
roll
next
dice 1 2
roll
next
# Ana draws the free-exit card, Bo goes to jail by a card, then Ana too
deck 9 1 2 3 4 5 6 7 8 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28
dice 1 3
roll
next
deck 11 1 2 3 4 5 6 7 8 9 10 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28
dice 3 1
roll
next
deck 22 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 23 24 25 26 27 28
dice 4 6
roll
next
show players
# On Bo's turn Ana leaves with her card: it costs nothing and her token stays in jail
panel 1
show menu
option 6
ok
show players
# Bo stays in jail: the counter shows "# 2"
dice 1 2
roll
show players
next
# Ana's next roll moves her out as usual
dice 2 3
roll
next
dice 1 3
roll
next
dice 2 4
roll
next
# Bo's jail time is over: Next refuses until he leaves
dice 2 5
roll
next
show players
# He pays 50 and walks at once from the jail by the 7 he has just thrown
deck 5 1 2 3 4 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28
panel 2
option 6
ok
show players
show menu
next
show currentPlayer
