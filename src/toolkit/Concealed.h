#pragma once
// Marks pictures and texts that a child cannot see although they are drawn
// or ready to be drawn: a face-down card's picture, an answer behind a
// cover. While the component is enabled, the automation dump leaves out
// what the widgets of its object and of everything below show (sprite,
// texture, text, colour) and says "hidden" instead, so a program playing
// the game knows no more than the child. Enable it when the picture goes
// out of sight, disable it when it comes into sight.
//
//   card->AddComponent<toolkit::Concealed>();           // face down
//   card->GetComponent<toolkit::Concealed>()->SetEnabled(false);  // turned up
#include "engine/Component.h"

namespace toolkit {

class Concealed : public engine::Component {
public:
    Concealed() { WantHooks(0); }
};

}  // namespace toolkit
