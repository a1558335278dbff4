#pragma once
// The number-answer games (counting candies and fingers, addition,
// subtraction): their template component types, their replay from the
// result window and their launcher entries.
// Registers the component types and replays (once); the windows' inst() calls it.
void RegisterNumberQuizTypes();
// The types, and games 6, 9, 10 and 12 with the launcher.
void RegisterNumberQuizGames();
