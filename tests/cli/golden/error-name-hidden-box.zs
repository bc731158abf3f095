players 2
name 3 Ivo
