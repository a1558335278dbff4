#pragma once
// Fruit dragging (game 2): its template component types, its launcher entry
// and its replay from the result window.
// Registers the component types (once); the window's inst() calls it.
void RegisterFruitDragTypes();
// The types, and game 2 with the launcher and the result window.
void RegisterFruitDragGame();
