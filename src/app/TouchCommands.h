#pragma once
// Script commands for several fingers at once, as a touch screen sends them
// (the one-pointer commands tap and drag use the mouse):
//   finger-down ID PATH    a finger comes down on the centre of the widget
//   finger-move ID PATH    it moves there (straight, in one event)
//   finger-up ID           it lifts where it is
// ID is any whole number naming the finger. Commands on consecutive lines
// land in the same frame; put `frames N` between them to spread them out.
namespace app {
class ScriptRunner;
void AddTouchCommands(ScriptRunner& runner);
}  // namespace app
