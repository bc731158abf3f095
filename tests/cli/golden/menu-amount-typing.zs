# The amount box: a click on a panel before the first move is ignored; typing replaces the
# suggested amount, only digits and backspace ("\b") pass, and five characters fit
start
panel 1
dice 1 2
roll
panel 1
flag 4
option 1
show menu
amount 1x2,5
show menu
amount 12\b\b7
show menu
amount \b
show menu
amount 123456789
show menu
amount Ž9
show menu
ok
show players
