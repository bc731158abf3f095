start
dice 1 2
roll
flag 3
