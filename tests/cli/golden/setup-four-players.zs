# Four players with the default names, the starting money and everyone on GO
players 4
start
show players
show phase
show playerCount
