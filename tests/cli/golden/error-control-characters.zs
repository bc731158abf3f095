# Control characters and escape sequences in bad input are quoted escaped.
players 2
start[2J]0;owned
