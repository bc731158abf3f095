# Undo and redo go by moves: a roll, a Next, an OK that carried something out, a start, a New
# Game. The clicks that led to a move go back with it, and so do those after the last move
# that carried nothing out: the help and a menu closed with nothing done are no step.
players 2
name 1 Ana
name 2 Bo
start
dice 2 4
roll
help
closehelp
panel 1
closemenu
# The help and the empty menu go with the roll before them
undo
show players
show roll
redo
show roll
# A purchase through the menu: one undo returns to before the menu opened, the menu closed
panel 1
flag 7
option 1
ok
show players
undo
show menu
show players
redo
show players
next
dice 1 2
roll
# New Game and the set-up panel's clicks after it are one step
newgame
players 3
undo
show phase
show currentPlayer
undo
undo
show players
# The purchase, the roll, then the start with the set-up panel's clicks before it; before the
# start nothing is a step
undo
undo
show phase
undo
show phase
show playerCount
undo
redo
show phase
