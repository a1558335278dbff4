#pragma once
// Shape chess: its template component types and its launcher entry.
// Registers the component types (once); the window's inst() calls it.
void RegisterChessTypes();
// The types, and game 4 (shape chess) with the launcher.
void RegisterChessGames();
