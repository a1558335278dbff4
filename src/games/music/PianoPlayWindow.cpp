/*
 * Connects the keyboard, the song list and the progress dots to the play-along rules held in
 * `game`. A key press arrives through the item listener or PianoKeyboard and ends in
 * playIndexNote, which sounds the note and asks the rules whether the song moved on. Song clicks,
 * replays and advancing presses then meet in AfterSongStep, which redraws the dots and either
 * moves the marker or opens the result window. `game` holds the song state, while markedKey_
 * remembers only which marker is on screen.
 */
#include "games/music/PianoPlayWindow.h"

#include <algorithm>

#include "assets/ObjectCloner.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "games/music/PianoItems.h"
#include "games/music/PianoKeyboard.h"
#include "shell/ShellServices.h"
#include "shell/result/EndWindow.h"
#include "sound/BgmManager.h"
#include "sound/SoundManager.h"
#include "toolkit/EventListener.h"
#include "toolkit/Label.h"
#include "toolkit/Sprite.h"
#include "toolkit/Tweens.h"
#include "ui/components/list/CgListView.h"
#include "util/UtilsArray.h"
#include "util/UtilsRandom.h"

namespace {

// The pointer form of any_cast gives null instead of throwing, so empty data or another type
// becomes -1, which the display methods and playIndexNote turn away.
int IndexOf(const std::any& data) {
    const int* i = std::any_cast<int>(&data);
    return i ? *i : -1;
}

// Restarts every tween on the object from its beginning.
void Restart(engine::GameObject* go) {
    if (!go) return;
    for (auto* tween : go->GetComponents<toolkit::Tweener>()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

constexpr toolkit::Color kDotLit{1.0f, 0.72f, 0.15f, 1.0f};
constexpr toolkit::Color kDotUnlit{1.0f, 1.0f, 1.0f, 0.55f};
constexpr float kDotRowWidth = 1100.0f;
constexpr float kDotSpacing = 30.0f;

}  // namespace

// Both are defined here because the header only declares CgListView, and destroying the unique_ptr
// members needs the complete type.
PianoPlayWindow::PianoPlayWindow() = default;
PianoPlayWindow::~PianoPlayWindow() = default;

void PianoPlayWindow::init() {
    PianoWindowAutoProduce::init();
    // The callbacks capture this handle and test it before each use, instead of relying on a bare
    // `this`.
    engine::Handle<PianoPlayWindow> self(this);
    SetOnClick(btnClose.Get(), Callback<>([self] {
                   if (self) self->hide();
               }),
               0.5f);
    keysArr = UtilsArray::GetSortIntArray(PianoPlayAlong::kKeyCount);
    msArr = UtilsArray::GetSortIntArray(PianoPlayAlong::kSongCount);

    listMs = std::make_unique<CgListView>();
    listMs->setDisplay(sv.Get());
    listMs->setParent(this, true);
    listMs->OnItemInit = [self](CgListItem* item) {
        if (self) self->InitSongItem(item);
    };
    listMs->OnItemDisplay = [self](CgListItem* item, const std::any& d) {
        if (self) self->DisplaySongItem(item, IndexOf(d));
    };

    listKey = std::make_unique<CgListView>();
    listKey->setDisplay(svKey.Get());
    listKey->setParent(this, true);
    listKey->OnItemInit = [self](CgListItem* item) {
        if (self) self->InitKeyItem(item);
    };
    listKey->OnItemDisplay = [self](CgListItem* item, const std::any& d) {
        if (self) self->DisplayKeyItem(item, IndexOf(d));
    };
    // Keys react to presses, not clicks.

    PianoKeyboard* keys = gameObject().AddComponent<PianoKeyboard>();
    keys->KeyOfObject = [self](engine::GameObject* go) { return self ? self->KeyOfObject(go) : -1; };
    keys->PlayKey = [self](int index) {
        if (self) self->playIndexNote(index);
    };
    keyboard = keys;

    // The dot in the layout serves only as the template for ShowProgress, so it stays hidden
    // itself.
    if (engine::GameObject* dot = GetChildByName("progress/dot")) dot->SetActive(false);
}

void PianoPlayWindow::OnShow() {
    SoundManager::inst().StopBGM();
    // A new game means free play, so ShowProgress below counts no dots and hides those left from
    // an earlier opening.
    game = PianoPlayAlong();
    HideMarker();
    PreloadNotes();
    if (listKey) listKey->SetData(keysArr, false, true);
    if (listMs) listMs->SetData(msArr, false, true);
    ShowProgress();
    ShellServices::Get().ShowBanner(ShellServices::kAdmob);
}

void PianoPlayWindow::OnHide() {
    SoundManager::inst().PlayBGM(BgmManager::inst().BgmAsset());
    ShellServices::Get().HideBanner(ShellServices::kAdmob);
}

// --- items ---

void PianoPlayWindow::InitKeyItem(CgListItem* item) {
    item->AddUIComponent("text", item->GetChild<toolkit::Label>("lab"));
    item->AddUIComponent("tw", item->GetChild<toolkit::TweenPosition>("fx"));
    item->AddUIComponent("fx", item->GetChild<toolkit::Sprite>("fx"));
    item->AddUIComponent("fx2", item->GetChild("fx2"));
    SetActive(item->GetChild("fx"), false);
    SetActive(item->GetChild("fx2"), false);
    // Items are bound again on every filling: listen only once per item.
    const bool listening = std::any_of(listenedKeys_.begin(), listenedKeys_.end(),
                                       [item](const auto& h) { return h.Get() == item; });
    if (toolkit::EventListener* listener = listening ? nullptr : toolkit::EventListener::Get(&item->gameObject())) {
        // The item is recorded only once a listener was obtained; without one, the next filling
        // tries again.
        listenedKeys_.emplace_back(item);
        engine::Handle<PianoPlayWindow> self(this);
        engine::Handle<CgListItem> key(item);
        listener->onPress.Add([self, key](engine::GameObject*, bool pressed) {
            // Fingers are followed by the keyboard itself, every one of them.
            if (!pressed || !self || !key || engine::Input::isTouch()) return;
            // The index is read at press time, so an item that has been given other data sends its
            // current key.
            const int index = IndexOf(key->Data);
            if (PianoKeyboard* keys = self->keyboard.Get())
                keys->MousePressed(index);
            else
                self->playIndexNote(index);
        });
    }
}

void PianoPlayWindow::DisplayKeyItem(CgListItem* item, int i) {
    // The range test also guards the strPiano lookup below, whose eight entries match kKeyCount.
    if (i < 0 || i >= PianoPlayAlong::kKeyCount) return;
    auto* face = item->gameObject().GetComponent<toolkit::Sprite>();
    SetSprite(face, KeySprite(i));
    // This has to follow SetSprite, because the measurements come from the sprite just set.
    if (face && KeysFitSprite()) FitKeyToSprite(item, *face);
    SetText(item->GetUIComponent<toolkit::Label>("text"), strPiano[static_cast<std::size_t>(i)]);
}

void PianoPlayWindow::InitSongItem(CgListItem* item) {
    item->AddUIComponent("beselected", item->GetChild<toolkit::Sprite>("beselected"));
    item->AddUIComponent("sp", item->GetChild<toolkit::Sprite>("sp"));
    item->AddUIComponent("name", item->GetChild<toolkit::Label>("name"));
    engine::Handle<PianoPlayWindow> self(this);
    engine::Handle<CgListItem> song(item);
    SetOnClick(item->GetChild<toolkit::Sprite>("sp"), Callback<>([self, song] {
                   if (self && song) self->OnClickSong(IndexOf(song->Data));
               }),
               0.01f);
}

void PianoPlayWindow::DisplaySongItem(CgListItem* item, int i) {
    if (i < 0) return;
    SetSprite(item->GetUIComponent<toolkit::Sprite>("sp"), "s" + std::to_string(i + 1));
    // The highlight is drawn from game.curMs, so it moves only when the list is displayed again;
    // OnClickSong refreshes the list for that.
    SetActive(item->GetUIComponent<toolkit::Sprite>("beselected"), i == game.curMs);
    std::string name;
    const auto& songs = VelkPianoData::AllDatas();
    // The table counts songs from 1 and the list from 0. A song without an entry gets an empty
    // name.
    if (auto it = songs.find(i + 1); it != songs.end()) name = it->second->GetName();
    SetText(item->GetUIComponent<toolkit::Label>("name"), name);
}

// Sizes a key to its sprite and moves its parts to match. Heights are measured from the middle of
// the bar: with h = 400 the caption lies at -200 + 88 = -112, and the marker swings between 200 -
// 112 = 88 and 200 - 94 = 106.
void PianoPlayWindow::FitKeyToSprite(CgListItem* item, toolkit::Sprite& face) {
    face.MakePixelPerfect();
    const float w = static_cast<float>(face.width()), h = static_cast<float>(face.height());
    if (auto* box = item->gameObject().GetComponent<engine::BoxCollider>()) box->size = {w, h, 1.0f};
    // The caption sits above the bar's lower screw, the marker below its upper one.
    if (engine::GameObject* lab = item->GetChild("lab")) lab->transform().SetLocalPosition({0.0f, -h / 2 + 88, 0.0f});
    if (auto* tween = item->GetUIComponent<toolkit::TweenPosition>("tw")) {
        tween->from = {0.0f, h / 2 - 112, 0.0f};
        tween->to = {0.0f, h / 2 - 94, 0.0f};
        tween->SetValue(tween->from);
    }
    if (auto* glow = item->GetChild<toolkit::Sprite>("fx2"))
        glow->SetDimensions(static_cast<int>(w) - 8, static_cast<int>(h) - 8);
}

// Climbs from the object that was hit to the nearest key item, so a hit on a caption or glow
// inside a key still finds it. A key item that belongs to another list gives -1, as does reaching
// the top without one.
int PianoPlayWindow::KeyOfObject(engine::GameObject* go) const {
    if (!listKey) return -1;
    for (engine::GameObject* g = go; g; g = g->parent()) {
        if (auto* key = g->GetComponent<PianoKeyItem>()) {
            if (key->ListOwner() != listKey.get()) return -1;
            return IndexOf(key->Data);
        }
    }
    return -1;
}

// --- play ---

void PianoPlayWindow::OnClickSong(int i) {
    HideMarker();
    const bool over = game.ChooseSong(i);
    if (listMs) listMs->refresh();
    // ChooseSong returns false both for a dropped song and for one that is ready to play, so free
    // play is told apart by curMs.
    if (game.curMs == -1) {
        ShowProgress();
        return;
    }
    AfterSongStep(over);
}

void PianoPlayWindow::ReplayGame() {
    if (game.curMs == -1) return;
    HideMarker();
    AfterSongStep(game.Replay());
}

void PianoPlayWindow::AfterSongStep(bool finished) {
    // The dots are drawn before the end is handled, so the last one is already lit when the result
    // window opens.
    ShowProgress();
    if (finished) {
        HideMarker();
        if (EndWindow* end = EndWindow::inst()) end->SetDataAndShow(this, 5);
        return;
    }
    showPianoNote();
}

void PianoPlayWindow::showPianoNote() {
    // The old marker goes first, since markedKey_ is the only record of which key shows it.
    HideMarker();
    const int key = game.markedKey();
    CgListItem* item = listKey ? listKey->GetItem(key) : nullptr;
    if (!item) return;  // a note outside the keys marks nothing
    markedKey_ = key;
    SetSprite(item->GetUIComponent<toolkit::Sprite>("fx"), "t" + std::to_string(UtilsRandom::Range(1, 6)));
    engine::GameObject* marker = item->GetChild("fx");
    SetActive(marker, true);
    Restart(marker);
}

void PianoPlayWindow::HideMarker() {
    if (markedKey_ >= 0 && listKey) {
        if (CgListItem* item = listKey->GetItem(markedKey_)) SetActive(item->GetChild("fx"), false);
    }
    markedKey_ = -1;
}

void PianoPlayWindow::Flash(int ind) {
    CgListItem* item = listKey ? listKey->GetItem(ind) : nullptr;
    if (!item) return;
    engine::GameObject* flash = item->GetChild("fx2");
    // Switching the glow off and on again, then restarting its tweens, gives a key struck twice in
    // a row a fresh flash each time.
    SetActive(flash, false);
    SetActive(flash, true);
    Restart(flash);
}

// Sound and flash come before the rules are asked, so they happen in free play and on wrong keys
// too. Index 2, for example, sounds note 3 and moves the song on only when curNote is 3.
void PianoPlayWindow::playIndexNote(int ind) {
    if (ind < 0 || ind >= PianoPlayAlong::kKeyCount) return;
    PlayNote(ind + 1);
    ++notesStarted_;
    Flash(ind);
    const PianoPlayAlong::Press press = game.PressKey(ind);
    if (!press.advanced) return;  // a wrong key only sounds
    AfterSongStep(press.finished);
}

// --- progress dots ---

int PianoPlayWindow::progressDots() const {
    // Spare dots are hidden rather than destroyed, so only active ones count.
    return static_cast<int>(std::count_if(dots_.begin(), dots_.end(), [](const auto& d) { return d && d->gameObject().activeSelf(); }));
}

int PianoPlayWindow::progressLit() const {
    int lit = 0;
    for (const auto& d : dots_)
        if (d && d->gameObject().activeSelf() && d->color() == kDotLit) ++lit;
    return lit;
}

// Grows the row of dots to the song's length and never shrinks it: after a song of 20 notes, one
// of 12 reuses the first 12 dots and hides the other 8.
void PianoPlayWindow::ShowProgress() {
    engine::GameObject* dotTemplate = GetChildByName("progress/dot");
    if (!dotTemplate) return;
    const int count = game.curMs == -1 ? 0 : game.songLength();
    while (static_cast<int>(dots_.size()) < count) {
        engine::GameObject* go = ObjectCloner::Clone(dotTemplate);
        if (!go) return;
        go->SetName("dot" + std::to_string(dots_.size()));
        go->SetParent(dotTemplate->parent(), false);
        // The handle is stored even when the clone has no Sprite, so the size still grows and the
        // loop ends; later loops skip such an entry.
        dots_.emplace_back(go->GetComponent<toolkit::Sprite>());
    }
    // Up to 37 dots stand 30 apart; longer songs are squeezed into the row, so 51 dots stand 1100
    // / 50 = 22 apart. A single dot takes spacing 0, which avoids dividing by zero.
    const float spacing = count > 1 ? std::min(kDotSpacing, kDotRowWidth / static_cast<float>(count - 1)) : 0.0f;
    // Centres the row on its parent: 21 dots at spacing 30 run from -300 to 300.
    const float left = -spacing * static_cast<float>(count - 1) / 2.0f;
    for (int i = 0; i < static_cast<int>(dots_.size()); ++i) {
        toolkit::Sprite* dot = dots_[static_cast<std::size_t>(i)].Get();
        if (!dot) continue;
        const bool shown = i < count;
        dot->gameObject().SetActive(shown);
        if (!shown) continue;
        dot->gameObject().transform().SetLocalPosition({left + spacing * static_cast<float>(i), 0.0f, 0.0f});
        dot->SetColor(i < game.notesPlayed() ? kDotLit : kDotUnlit);
    }
}
