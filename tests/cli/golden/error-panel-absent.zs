players 3
start
dice 1 2
roll
panel 4
