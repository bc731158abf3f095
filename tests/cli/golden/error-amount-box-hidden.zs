start
dice 1 2
roll
panel 1
amount 12
