/*
 * Converts notes between a piano id, its token text and a step with a range. The conversions share
 * cut points at -6, 0, 7 and 14, so a change to one must be made in its inverse too. The vector
 * forms run the single ones over a list, and playing a note adds the sound base to it.
 */
#include "games/music/PianoManager.h"

#include <charconv>

#include "sound/SoundManager.h"

namespace {

// The whole of `text` as an integer (a leading '+' allowed), 0 when it is not one.
int ParseInt(std::string_view text) {
    // from_chars takes a leading '-' but not a '+', so the '+' of "+3" has to go first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return (result.ec == std::errc() && result.ptr == text.data() + text.size()) ? value : 0;
}

bool Contains(const std::string& s, const char* what) { return s.find(what) != std::string::npos; }

}  // namespace

void PianoManager::PlaySound(int note) { SoundManager::inst().PlaySe(GetAssetId(note)); }

PianoManager::PitchType PianoManager::GetPitchType(int note) {
    // Group_Count can be changed from outside; zero or less falls back to 7 so the division stays
    // defined.
    const int count = Group_Count > 0 ? Group_Count : 7;
    switch ((note - 1) / count + 1) {  // C++ division truncates toward zero
        case 0: return PitchType::Lower;
        case 1: return PitchType::Low;
        case 2: return PitchType::Middle;
        case 3: return PitchType::Hight;
        case 4: return PitchType::Highter;
        default: return PitchType::Other;
    }
}

int PianoManager::TransformTokenToPianoID(const std::string& token) {
    const std::string_view rest = token.size() > 2 ? std::string_view(token).substr(2) : std::string_view();
    // Doubled signs are tested first because "++3" also contains "+". It gives 14 + 3 = 17, and
    // "--1" gives -14 + 1 = -13.
    if (Contains(token, "++")) return 14 + ParseInt(rest);
    if (Contains(token, "--")) return -14 + ParseInt(rest);
    const int m = ParseInt(token);
    // The parsed sign already tells the lower range: "-7" gives 7 - 7 = 0, the step just below 1.
    if (m < 0) return -m - 7;
    return Contains(token, "+") ? m + 7 : m;
}

std::string PianoManager::TransformPianoIDToToken(int p) {
    // Ids -13 to 21 give steps 1 to 7: -7 becomes "--7", 0 becomes "-7" and 15 becomes "++1".
    if (p < -6) return "--" + std::to_string(p + 14);
    if (p <= 0) return "-" + std::to_string(p + 7);
    if (p <= 7) return std::to_string(p);
    if (p <= 14) return "+" + std::to_string(p - 7);
    return "++" + std::to_string(p - 14);
}

std::vector<int> PianoManager::TransformTokenToPianoID(const std::vector<std::string>* tokens) {
    std::vector<int> out;
    if (!tokens) return out;
    out.reserve(tokens->size());
    for (const std::string& t : *tokens) out.push_back(TransformTokenToPianoID(t));
    return out;
}

std::vector<std::string> PianoManager::TransformPianoIDToToken(const std::vector<int>* ids) {
    std::vector<std::string> out;
    if (!ids) return out;
    out.reserve(ids->size());
    for (int p : *ids) out.push_back(TransformPianoIDToToken(p));
    return out;
}

PianoAndPitchType PianoManager::TransformPianoIDToPPT(int p) {
    if (p < -6) return {p + 14, static_cast<int>(PitchType::Lower)};
    if (p <= 0) return {p + 7, static_cast<int>(PitchType::Low)};
    if (p <= 7) return {p, static_cast<int>(PitchType::Middle)};
    if (p <= 14) return {p - 7, static_cast<int>(PitchType::Hight)};
    return {p - 14, static_cast<int>(PitchType::Highter)};
}

int PianoManager::TransformPPTToPianoID(const PianoAndPitchType& ppt) {
    switch (static_cast<PitchType>(ppt.pitchType)) {
        case PitchType::Low: return ppt.number - 7;
        case PitchType::Middle: return ppt.number;
        case PitchType::Hight: return ppt.number + 7;
        case PitchType::Lower: return ppt.number - 14;
        case PitchType::Highter: return ppt.number + 14;
        // Other and unlisted values leave the number as it is, as Middle does.
        default: return ppt.number;
    }
}
