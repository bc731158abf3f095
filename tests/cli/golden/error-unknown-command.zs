show
roll-the-dice
