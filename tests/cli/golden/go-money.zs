# GO money in every case of the walk: paid while walking, on arrival, or not at all
players 2
start
# A roll that starts on GO: no message and nothing for leaving it
dice 2 4
roll
next
dice 1 2
roll
next
# A card's forward move that does not wrap (to USA from square 18): nothing
deck 25 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 26 27 28
dice 5 6
roll
next
deck 9 1 2 3 4 5 6 7 8 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28
dice 1 3
roll
next
# A roll that ends exactly on GO: 200 on arrival
dice 1 2
roll
show players
next
# A card's forward move that wraps (to Denmark from square 18): 200 while walking
deck 27 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 28
dice 4 6
roll
show players
next
# A card's backward move through GO (three back from 3 to 40): nothing
deck 17 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 18 19 20 21 22 23 24 25 26 27 28
dice 1 1
roll
show players
# A roll that passes GO and ends beyond it: 200 while walking; then back to Haiti: nothing
deck 6 1 2 3 4 5 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28
dice 1 2
roll
show players
next
# The card to GO: 200 on arrival
deck 7 1 2 3 4 5 6 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28
dice 5 6
roll
show players
next
# Sent to jail from square 8: 188 frames backwards through GO, nothing
deck 11 1 2 3 4 5 6 7 8 9 10 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28
dice 2 4
roll
show players
next
# Three doubles below the jail: backwards through GO, nothing
deck 9 1 2 3 4 5 6 7 8 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28
dice 1 1
roll
dice 1 1
roll
dice 1 1
roll
show players
