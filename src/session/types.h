#pragma once
// What a front end may know without a game: every fact of the board's squares, the screen
// model's controls and pictures, the events a game sends and the game's random source.
#include "model/event.h"
#include "model/ports.h"
#include "model/random.h"
#include "model/screen.h"
#include "model/square_table.h"
