start
dice 1 2
roll
roll
