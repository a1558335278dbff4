/*
 * Runs one picture from layout to the continue window. StartGame fills points from the pool and
 * resets the chain; each accepted tap then arrives in Link, which advances the chain, draws the
 * line and moves the marker. The last tap starts the fade and a delayed routine that leads through
 * OnNext back to StartGame. The chain alone decides which dot is next and whether the picture has
 * ended, so it must be reset together with points.
 */
#include "games/numbers/link/LinkPointGame.h"

#include <string>

#include "assets/AssetManager.h"
#include "assets/pools/GameObjectPoolManager.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "games/numbers/link/LinkLineUtil.h"
#include "games/numbers/link/LinkPoint.h"
#include "games/numbers/link/LinkPointManager.h"
#include "shell/result/CommonNextWindow.h"
#include "sound/NumberGameTools.h"
#include "toolkit/Tweens.h"

bool LinkPointGame::DoInit() {
    inst = this;
    SetActive(lineSource.Get(), false);
    SetActive(source.Get(), false);
    return true;
}

void LinkPointGame::DoDestroy() {
    // The pooled objects live under this game and go with it.
    GameObjectPoolManager::inst().CleanAllObjs(kPointPool);
    GameObjectPoolManager::inst().CleanAllObjs(kLinePool);
    // Clears the shared handle only if it still refers to this game, so a newer instance stays
    // registered.
    if (inst.Get() == this) inst.Reset();
}

void LinkPointGame::StartGame(int i) {
    LinkPointManager& manager = LinkPointManager::inst();
    manager.Init();
    // GetCp does not wrap, so the index is brought into range first.
    curId = manager.ModifIndex(i);
    StartGame();
}

void LinkPointGame::StartGame() {
    // A picture started another way than through the continue window must
    // not get the last one's continue window.
    StopCoroutine("ShowNextLater");
    lps = LinkPointManager::inst().GetCp(curId);
    GameObjectPoolManager& pools = GameObjectPoolManager::inst();
    // Everything goes back to the pools before new dots are taken, so the old picture's dots and
    // lines are cleared and can be reused.
    pools.ReturnAllObjes(kPointPool);
    pools.ReturnAllObjes(kLinePool);
    points.clear();
    if (!lps) {
        engine::Log::Error("关卡出错,id=" + std::to_string(curId));
    } else {
        // The callback stays on the pooled dot, so it holds a handle and looks the game up at each
        // tap.
        engine::Handle<LinkPointGame> self(this);
        for (const LinkPointBaseData& record : lps->points) {
            engine::GameObject* go = pools.GetGameObjectFromPool(source.Get(), kPointPool, pointParent.Get());
            LinkPoint* p = go ? go->GetComponent<LinkPoint>() : nullptr;
            if (!p) continue;
            // A reused dot still has its callback from an earlier picture.
            if (!p->DoLink)
                p->DoLink = [self](LinkPoint* linked) {
                    if (LinkPointGame* game = self.Get()) game->Link(linked);
                };
            p->Load(record);
            points.emplace_back(p);
        }
    }
    // With no points the chain has count 0 and never reports its end, so the arrows still work
    // after a failed load.
    chain_.Reset(static_cast<int>(points.size()));
    curPoint.Reset();
    curLine.Reset();
    ShowPicture();
    // Reused dots may still have the highlight colour; this must run before MarkNext colours the
    // first one.
    for (auto& p : points)
        if (LinkPoint* point = p.Get()) point->ChangeColor(false);
    MarkNext();
}

void LinkPointGame::ShowPicture() {
    toolkit::Texture* img = Img.Get();
    if (!img) return;
    // A fade still running from the previous picture would go on raising the alpha and reveal the
    // new picture early.
    if (auto* fade = img->gameObject().GetComponent<toolkit::TweenAlpha>()) fade->SetEnabled(false);
    if (!lps) {
        img->SetColor({1, 1, 1, 0});
        return;
    }
    SetTexture(img, AssetManager::LoadAsset<engine::Texture>(lps->path));
    if (lps->width > 0 && lps->height > 0) img->SetDimensions(lps->width, lps->height);
    else img->MakePixelPerfect();
    img->SetColor({1, 1, 1, 0});
}

LinkPoint* LinkPointGame::GetNextPoint() const {
    const int next = chain_.Next();
    if (next < 0 || next >= static_cast<int>(points.size())) return nullptr;
    return points[static_cast<std::size_t>(next)].Get();
}

bool LinkPointGame::CanLink(const LinkPoint* p) const { return p && p == GetNextPoint(); }

void LinkPointGame::MarkNext() {
    if (points.empty()) {
        SetActive(curTarget.Get(), false);
        SetActive(curNum.Get(), false);
        return;
    }
    // Link sets curPoint before calling this, so it is the dot just linked that loses its
    // highlight.
    if (LinkPoint* last = curPoint.Get()) last->ChangeColor(false);
    LinkPoint* next = GetNextPoint();
    // After the last point nothing is marked.
    SetActive(curTarget.Get(), next != nullptr);
    SetActive(curNum.Get(), next != nullptr);
    if (!next) return;
    next->ChangeColor(true);
    // Uses the world position, so marker and dot need not share a parent.
    if (engine::GameObject* target = curTarget.Get()) target->transform().SetPosition(next->transform().position());
    SetText(curNum.Get(), std::to_string(next->id + 1));
}

void LinkPointGame::Link(LinkPoint* p) {
    // The chain both checks and advances here. It works with indexes, and the model reader gives
    // each dot its index as id.
    if (!p || !chain_.Link(p->id)) return;
    // The first tap has no earlier dot and draws no line, so 5 dots end up with 4 lines.
    if (LinkPoint* from = curPoint.Get()) {
        engine::GameObject* go = GameObjectPoolManager::inst().GetGameObjectFromPool(lineSource.Get(), kLinePool,
                                                                                     lineParent.Get());
        if (auto* line = go ? go->GetComponent<toolkit::Sprite>() : nullptr) {
            // Line k runs from point k to point k + 1.
            go->SetName("line" + std::to_string(from->id + 1));
            LinkLineUtil::Link(line, from->transform().localPosition(), p->transform().localPosition());
            // The line grows from the last point to its full length.
            const int length = line->width();
            line->SetWidth(0);
            toolkit::TweenWidth::Begin(*go, kLineGrowSeconds, length);
        }
    }
    p->isLinked = true;
    curPoint = p;
    curLine.Reset();
    MarkNext();
    // The last dot gets praise instead of its number. A picture with one dot ends on its first
    // tap.
    if (!isEnd()) {
        PlayNumberSound(p->id + 1);
        return;
    }
    if (toolkit::Texture* img = Img.Get()) toolkit::TweenAlpha::Begin(img->gameObject(), showImgAlphaSecond, 1.0f);
    StartCoroutine(ShowNextLater(), "ShowNextLater");
    PlayOverSound();
}

engine::Routine LinkPointGame::ShowNextLater() {
    // The wait starts together with the fade and is not added to it: with the defaults the picture
    // is fully visible after 1 second and the continue window comes after 3.
    co_await engine::WaitForSeconds{static_cast<float>(showImgSecond)};
    CommonNextWindow* next = CommonNextWindow::inst();
    if (!next) {
        // Without the continue window the child still gets the next picture.
        OnNext();
        co_return;
    }
    engine::Handle<LinkPointGame> self(this);
    next->SetDataAndShow([self] {
        if (LinkPointGame* game = self.Get()) game->OnNext();
    });
}

void LinkPointGame::PlayNumberSound(int n) {
    NumberGameTools::PlayNumberSe(n, NumberGameTools::VoiceFor(NumberGameTools::SE_TYPE::CN));
}

void LinkPointGame::PlayOverSound() {
    NumberGameTools::PlayPraise(NumberGameTools::VoiceFor(NumberGameTools::SE_TYPE::CN));
}

void LinkPointGame::OnNext() { StartGame(LinkPointManager::inst().GetNextCpIndex(curId)); }

int LinkPointGame::LineCount() const {
    auto& used = GameObjectPoolManager::inst().useds;
    auto it = used.find(kLinePool);
    if (it == used.end()) return 0;
    int n = 0;
    // Adds 1 for each handle that is live and active, and 0 otherwise.
    for (auto& h : it->second) n += h && h->activeSelf();
    return n;
}
