#pragma once
// The game of link the numbers, on the window's "content/game": lays out
// the current picture's points (pooled "LinkPoint"), marks the next one,
// draws a line (pooled "LinkLine") from the last linked point to each newly
// linked one and says its number. After the last point the picture fades
// in and the continue window follows; nothing reacts meanwhile.
#include <vector>

#include "engine/Coroutine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "games/numbers/link/LinkChain.h"
#include "games/numbers/link/LinkPoints.h"
#include "toolkit/Label.h"
#include "toolkit/Sprite.h"
#include "toolkit/Texture.h"
#include "ui/base/CgNewUIMono.h"

class LinkPoint;

class LinkPointGame : public CgNewUIMono {
public:
    static constexpr const char* kPointPool = "LinkPoint";
    static constexpr const char* kLinePool = "LinkLine";
    static constexpr float kLineGrowSeconds = 0.2f;

    // The live game; set when it is created.
    static inline engine::Handle<LinkPointGame> inst;
    static inline bool canDrag = false;

    std::vector<engine::Handle<LinkPoint>> points;
    // Filled in the template.
    engine::Handle<engine::GameObject> source, pointParent, lineSource, lineParent;
    engine::Handle<toolkit::Texture> Img;
    engine::Handle<engine::GameObject> curTarget;
    engine::Handle<toolkit::Label> curNum;
    int showImgSecond = 3;
    float showImgAlphaSecond = 1.0f;

    engine::Handle<LinkPoint> curPoint;
    engine::Handle<toolkit::Sprite> curLine;
    const LinkPoints* lps = nullptr;
    int curId = 0;

    bool DoInit() override;
    void DoDestroy() override;

    // Reads the pictures once and starts picture i (wrapped).
    void StartGame(int i);
    // Starts picture curId afresh.
    void StartGame();
    LinkPoint* GetNextPoint() const;
    bool CanLink(const LinkPoint* p) const;
    bool isEnd() const { return chain_.IsEnd(); }
    void PlayNumberSound(int n);
    void PlayOverSound();
    void OnNext();

    const LinkChain& chain() const { return chain_; }
    // Lines placed on the current picture.
    int LineCount() const;

private:
    void Link(LinkPoint* p);
    void MarkNext();
    void ShowPicture();
    engine::Routine ShowNextLater();

    LinkChain chain_;
};
