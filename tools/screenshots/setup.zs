# Setting up a game for four: the players' names typed, the help beneath
players 4
name 1 Ana
name 2 Bruno
name 3 Cvita
name 4 Dino
