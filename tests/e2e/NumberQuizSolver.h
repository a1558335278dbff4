#pragma once
// Plays the number-answer games from the scene dump as a child would: counts
// the candies or fingers on screen (less the fingers marked as taken away),
// reads the question text, and taps the button that shows the answer.
//
//   answer                 the right button of the game on top
//   answer-wrong           a button that does not show the answer
//   expect-same-question   the question on screen is the one last answered
//   expect-heard CLIP      an effect plays CLIP: a catalogue id or a resources path
//   expect-said LANG       the number last answered is spoken from number/se/LANG/
//   expect-hands F:M ...   the hands shown, left first: F fingers, M of them marked
//   voice-type N           the voice setting (GameConfig::VoiceType), as the parent center sets it
//   pose-difference A B    the subtraction on top shows A - B (staged, not drawn)
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ScriptRunner.h"

namespace e2e {

// What a child sees of one game's question in a dump.
struct SeenQuestion {
    std::string window;               // the template's root name
    std::optional<int> answer;        // counted or read; none when it cannot be told
    std::string text;                 // the question line, when the game shows one
    std::vector<std::string> buttons;  // the three numbers, in button order
    std::vector<glm::vec2> centres;    // the buttons' centres in window pixels
    std::vector<std::pair<int, int>> hands;  // fingers and marks of each hand shown
    std::string problem;              // why the answer cannot be told
};

// The game on top of the windows in `dump`, seen from its visible objects.
SeenQuestion SeeQuestion(const nlohmann::ordered_json& dump);

void AddNumberQuizCommands(app::ScriptRunner& runner);

}  // namespace e2e
