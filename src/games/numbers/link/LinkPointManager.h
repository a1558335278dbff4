#pragma once
// The pictures of link the numbers, read once from the model file, and the
// endless order in which the arrows step through them.
#include <string>
#include <vector>

#include "core/SingerObject.h"
#include "games/numbers/link/LinkPoints.h"

class LinkPointManager : public SingerObject<LinkPointManager> {
public:
    std::string path = "LinkPoint/models";
    std::vector<LinkPoints> lk_lvs;
    bool isInit = false;

    // Reads the model file the first time; pictures whose texture is missing
    // are left out. A missing file gives no pictures.
    void Init();
    // Replaces the pictures (the model file's text) and marks them read.
    void InitFromText(std::string_view text, const LinkModelFile::TextureExists& textureExists);

    int Count() const { return static_cast<int>(lk_lvs.size()); }
    // i wrapped into the pictures (i >= 0); 0 without pictures.
    int ModifIndex(int i) const;
    // The next picture, the first after the last.
    int GetNextCpIndex(int i) const;
    // The previous picture, the last before the first.
    int GetPrevCpIndex(int i) const;
    // Picture i, or nothing (logged) outside the list.
    const LinkPoints* GetCp(int i) const;
};
