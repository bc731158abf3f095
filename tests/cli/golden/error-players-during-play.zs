players 2
start
players 3
