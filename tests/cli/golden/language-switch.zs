# Both ways between the languages during set-up, with every square name
language hr
show squares
show language
language en
show squares
language hr
name 2 Ivo
start
show
