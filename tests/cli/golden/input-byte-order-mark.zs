# A script saved with a byte-order mark: its first line is a command all the same.
players 3
name 3 Ana
start
show players
