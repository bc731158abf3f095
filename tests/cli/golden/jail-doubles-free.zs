# A jailed player who throws doubles leaves jail, moves by the total and rolls again;
# the jail text and the refusal in Croatian
language hr
players 2
start
dice 3 3
roll
dice 3 3
roll
dice 6 6
roll
show players
next
dice 1 2
roll
next
dice 2 2
roll
show players
show roll
