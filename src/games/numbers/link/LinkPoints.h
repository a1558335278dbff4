#pragma once
// The link-the-numbers model file "LinkPoint/models": one JSON object whose
// "models" array holds the pictures in order, each with its points in
// linking order ("x", "y" on the picture, centre origin, y up; "id" the
// point's index), the picture's texture "path" and its "width"/"height".
//
// Reading is forgiving picture by picture: a picture that cannot be played
// (no points, a point without both coordinates, no texture path, a texture
// that does not exist) is left out with one log line naming it, and the
// others are kept. A file that is not JSON, or has no "models" array, gives
// no pictures (one log line).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct LinkPointBaseData {
    float x = 0;
    float y = 0;
    int id = 0;
};

struct LinkPoints {
    std::vector<LinkPointBaseData> points;
    std::string path;
    std::string name;
    int type = 0;
    int height = 0;
    int width = 0;
};

class LinkModelFile {
public:
    // Whether a texture exists at a resources path.
    using TextureExists = std::function<bool(const std::string& path)>;

    static std::vector<LinkPoints> Parse(std::string_view text, const TextureExists& textureExists);
};
