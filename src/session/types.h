#pragma once
// What a front end may know without a game: every fact of the board's squares, the screen
// model's controls and pictures, and the events a game sends.
#include "model/game.h"
#include "model/screen.h"
#include "model/square_table.h"
