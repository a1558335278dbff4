#pragma once
// Makes every UI component type known to object templates: the list items,
// bars, count-downs, star ratings and feedback components of this layer,
// plus the UI framework's and the motion components below it. Call once at
// start-up, before loading window templates; calling again does nothing.
class UIComponentTypes {
public:
    static void Register();
};
