#pragma once
// The number puzzle (game 11): its template component types, its launcher
// entry and its replay from the result window.
// Registers the component types (once); the window's inst() calls it.
void RegisterNumberPuzzleTypes();
// The types, and game 11 with the launcher and the result window.
void RegisterNumberPuzzleGame();
