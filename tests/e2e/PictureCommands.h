#pragma once
// Script commands that play the picture games as a person would: they look
// only at what the automation dump shows (the pictures on face-up cards,
// the pieces on the board) and tap through the real input path.
//
//   pairs-tap-equal             two face-up cards with the same picture
//   pairs-tap-unequal           two with different pictures
//   pairs-tap-twice             one card, twice
//   solve-same                  equal pairs until the result window is up
//   solve-memory                turns cards, remembering what it saw, until the result window
//   memory-third-tap            two cards, then a third during the reveal: it must stay down
//   expect-cards N              N cards on the board
//   expect-selected N           N cards chosen (frame shown or face up)
//   expect-picture PATH NAME    the texture widget at PATH shows NAME ("" for none)
#include "app/ScriptRunner.h"

namespace e2e {

void AddPictureCommands(app::ScriptRunner& runner);

}  // namespace e2e
