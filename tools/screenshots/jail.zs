# Bruno throws three doubles and goes to jail
players 2
name 1 Ana
name 2 Bruno
start
dice 1 2
roll
next
dice 6 6
roll
dice 5 5
roll
dice 4 4
roll
next
