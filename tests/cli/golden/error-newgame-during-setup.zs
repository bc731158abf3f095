newgame
