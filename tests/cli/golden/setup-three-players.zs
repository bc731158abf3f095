# Three players: names typed with blanks around them, one left empty, one too long
players 3
name 1   Ana  
name 2
name 3 Krešimir Ivić
rules classic
start
show
