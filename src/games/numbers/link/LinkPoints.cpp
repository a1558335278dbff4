/*
 * Parses the model text into pictures in file order. Parse checks the outer structure, ReadModel
 * checks and copies one picture, and Skip logs the ones dropped. Errors are passed on as return
 * values with a reason text, so one bad picture does not stop the loop.
 */
#include "games/numbers/link/LinkPoints.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace {

using Json = nlohmann::ordered_json;
constexpr const char* kFile = "LinkPoint/models";

void Skip(std::size_t index, const Json& model, const std::string& why) {
    std::string name;
    // The entry may be the very thing that is malformed, so its name is used only after checking
    // the type at each step.
    if (model.is_object() && model.contains("name") && model["name"].is_string())
        name = " (" + model["name"].get<std::string>() + ")";
    engine::Log::Warning(std::string(kFile) + ": picture " + std::to_string(index) + name + " left out: " + why);
}

// A missing or non-numeric value gives the fallback; a fraction is cut off, so 12.7 becomes 12.
int IntOr(const Json& obj, const char* key, int fallback) {
    auto it = obj.find(key);
    if (it == obj.end() || !it->is_number()) return fallback;
    return it->get<int>();
}

// False, with the reason, for a picture that cannot be played.
bool ReadModel(const Json& model, LinkPoints& out, std::string& why) {
    auto fail = [&why](std::string reason) {
        why = std::move(reason);
        return false;
    };
    if (!model.is_object()) return fail("not an object");
    auto path = model.find("path");
    if (path == model.end() || !path->is_string() || path->get<std::string>().empty())
        return fail("no picture path");
    // out is filled as the checks go on, so after a false return it may be half filled and must be
    // thrown away.
    out.path = path->get<std::string>();
    if (auto name = model.find("name"); name != model.end() && name->is_string()) out.name = name->get<std::string>();
    // A width or height left at 0 makes the game use the texture's own size.
    out.type = IntOr(model, "type", 0);
    out.width = IntOr(model, "width", 0);
    out.height = IntOr(model, "height", 0);
    auto points = model.find("points");
    if (points == model.end() || !points->is_array() || points->empty()) return fail("no points");
    for (const Json& p : *points) {
        const int index = static_cast<int>(out.points.size());
        // The contains checks must come first: p is const, and operator[] on a const object
        // requires the key to exist. The message counts from 1, like the labels on the dots.
        if (!p.is_object() || !p.contains("x") || !p.contains("y") || !p["x"].is_number() || !p["y"].is_number())
            return fail("point " + std::to_string(index + 1) + " has no x and y");
        // The array is the linking order; the game expects each id to be
        // its index, so the index is what counts.
        out.points.push_back({p["x"].get<float>(), p["y"].get<float>(), index});
    }
    return true;
}

}  // namespace

std::vector<LinkPoints> LinkModelFile::Parse(std::string_view text, const TextureExists& textureExists) {
    std::vector<LinkPoints> out;
    // The last argument turns exceptions off; a syntax error gives a discarded value, tested next.
    Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        engine::Log::Error(std::string(kFile) + ": not JSON, no pictures");
        return out;
    }
    if (!root.is_object() || !root.contains("models") || !root["models"].is_array()) {
        engine::Log::Error(std::string(kFile) + ": no \"models\" array, no pictures");
        return out;
    }
    const Json& models = root["models"];
    for (std::size_t i = 0; i < models.size(); ++i) {
        // A fresh object for each entry, so nothing from a rejected picture leaks into the next.
        LinkPoints lps;
        std::string why;
        if (!ReadModel(models[i], lps, why)) {
            Skip(i, models[i], why);
            continue;
        }
        // An empty function skips the texture check and keeps the picture.
        if (textureExists && !textureExists(lps.path)) {
            Skip(i, models[i], "no texture at " + lps.path);
            continue;
        }
        // Kept pictures close up: if entry 1 of 0, 1, 2 is dropped, entry 2 becomes picture 1,
        // while the log uses the file's index.
        out.push_back(std::move(lps));
    }
    return out;
}
