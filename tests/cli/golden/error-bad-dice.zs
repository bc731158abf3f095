start
dice 0 7
