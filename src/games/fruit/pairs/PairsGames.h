#pragma once
// The pairs games (find the pair, memory): their template component types
// and their launcher entries.
// Registers the component types (once); the window's inst() calls it.
void RegisterPairsTypes();
// The types, and games 1 (find the pair) and 3 (memory) with the launcher.
void RegisterPairsGames();
