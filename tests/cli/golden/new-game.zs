# New Game resets the board and keeps the player count; Start Game resets the money
players 3
start
show phase
newgame
show
players 2
start
show players
