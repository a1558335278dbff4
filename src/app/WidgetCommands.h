#pragma once
// The automation runner's widget commands (tap PATH, drag PATH X Y,
// expect-text PATH TEXT) and the widget state in `dump`, through the toolkit.
#include "app/ScriptRunner.h"

namespace app {

void AddWidgetCommands(ScriptRunner& runner);

}  // namespace app
