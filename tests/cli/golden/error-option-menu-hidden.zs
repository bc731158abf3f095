start
dice 1 2
roll
option 5
