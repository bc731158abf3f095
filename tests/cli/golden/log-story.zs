# The game log tells what the message line does not: a mortgaged square that charges no rent, a
# purchase refused for want of cash, a debt to the bank that lapses at a bankruptcy, the winner
players 3
name 1 Ana
name 2 Bo
name 3 Cy
start
dice 1 2
roll
panel 1
flag 4
option 1
ok
flag 4
option 4
ok
ok
next
# Bo stops on Ana's mortgaged Brazil, then offers more than he has for it
dice 1 2
roll
panel 2
flag 4
option 1
amount 99999
ok
ok
next
# Cy pays all his cash for Brazil, then owes the property tax to the bank
panel 3
flag 4
option 1
amount 3000
ok
ok
dice 1 3
roll
next
panel 3
option 5
ok
show players
# Bo gives up too: Ana wins
panel 2
option 5
ok
show phase
