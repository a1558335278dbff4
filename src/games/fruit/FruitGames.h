#pragma once
// The fruit games: their template component types and their launcher entries.
// Registers the component types (once); the windows' inst() calls it.
void RegisterFruitTypes();
// The types, and game 0 (the fruit book) with the launcher.
void RegisterFruitGames();
