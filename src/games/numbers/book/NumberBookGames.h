#pragma once
// The number book (game 5), the middle number (game 8) and link the numbers
// (game 7): their template component types, result-window replays and
// launcher entries.
#include <string>

// Registers the component types and the replay (once); the windows' inst() calls it.
void RegisterNumberBookTypes();
// The types, and games 5, 7 and 8 with the launcher.
void RegisterNumberBookGames();

// The picture of number n (1 .. 10): "number/n".
std::string NumberPicture(int n);
