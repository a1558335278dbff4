#pragma once
// The shell's component types that object templates create by name
// (the menu, its game tile, the About window). Registered once per run,
// before the first shell template loads.
class ShellTypes {
public:
    static void Register();
};
