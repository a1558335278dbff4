#pragma once
// Makes the UI framework's component types known to object templates (and
// the motion components below it). Safe to call any number of times; the
// UI's own template loaders call it before instantiating.
class UITypes {
public:
    static void Register();
};
