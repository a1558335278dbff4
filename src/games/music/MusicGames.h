#pragma once
// The music games: their template component types and their launcher entries.
// Registers the component types (once); the windows' inst() calls it.
void RegisterMusicTypes();
// The types, and games 13 (piano) and 14 (xylophone) with the launcher.
void RegisterMusicGames();
