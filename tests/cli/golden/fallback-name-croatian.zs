# The Croatian fallback name is the same as the English one
language hr
name 1
start
show players
