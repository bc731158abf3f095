players 5
