#pragma once
// Script commands that play the number games from what the screen shows, as
// a child would: each one takes a dump of the scene, reads the labels and
// rectangles in it, and taps through the real input path.
//
//   tap-game NAME          the menu tile named NAME (the arrows page to it)
//   solve-middle [wrong]   the answer button showing the number between the
//                          hint's two numbers (or one that does not)
//   link-point N           the dot labelled N
//   link-all               every dot in the order of their labels
//
// The screens script uses them (screens/numbers.txt); the scenarios of
// these games are played from outside (driver/play_number_games.py).
#include "app/ScriptRunner.h"

namespace e2e {

void AddNumberPlayCommands(app::ScriptRunner& runner);

}  // namespace e2e
