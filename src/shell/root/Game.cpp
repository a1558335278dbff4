/*
 * Drives the application from creation to shutdown: Awake runs the setup hooks and asks the state
 * machine for the main state, Start runs the one-time first tick, and Tick then feeds the machine
 * every frame. The pause flag _iStop decides which update hooks run and silences the fixed and
 * late updates. All of these share one machine, built on first use. Settings must be loaded before
 * the log and the components are set up, since those steps read them.
 */
#include "shell/root/Game.h"

#include "assets/pools/AutoDestroy.h"
#include "data/diagnostics/OutLog.h"
#include "data/diagnostics/UtilsApplication.h"
#include "data/settings/SettingManager.h"
#include "data/table/FromJson.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "input/InputControllerToGame.h"
#include "shell/root/GameEntry.h"
#include "shell/status/StatusManagerBase.h"
#include "sound/SoundManager.h"
#include "ui/overlay/MessageBoxManager.h"
#include "ui/root/AppUI.h"
#include "ui/root/UICatch.h"
#include "util/UtilsTime.h"

Game::Game() = default;

Game::~Game() = default;

bool Game::IsCannotControl() const { return !UICatch::inst().IsCanInput() || _isCannotControl; }

std::unique_ptr<StatusManagerBase> Game::CreateStatusManager() { return std::make_unique<StatusManagerBase>(this); }

StatusManagerBase& Game::StatusManager() {
    // Built here rather than in the constructor: a virtual call from Game's constructor would run
    // Game's own CreateStatusManager, not a subclass's override.
    if (!_statusManager) _statusManager = CreateStatusManager();
    return *_statusManager;
}

std::int64_t Game::NowMilliseconds() { return UtilsTime::SystemTime(); }

// ---- creation ----

void Game::Awake() {
    // Registered before the hooks below run, so they can already reach this root through
    // GameEntry::CurrentGame.
    GameEntry::StartGame(this);
    gameObject().DontDestroyOnLoad();
    if (engine::Engine* e = engine::Engine::Current()) {
        createdFrame_ = e->clock().frameCount();
        // The callback holds a handle instead of a bare pointer, so a scene load reported after
        // this root is destroyed does nothing.
        sceneListener_ = e->world().AddSceneLoadedListener(
            [h = engine::Handle<Game>(this)](const std::string&, int index) {
                if (Game* g = h.Get()) g->OnSceneLoaded(index);
            });
    }
    SetGameType();
    LoadSetting();
    OpenOutLog();
    InitPlayerData();
    LoadTable();
    InitUI();
    InitCompenent();
    InitThirdComponent();
}

void Game::LoadSetting() {
    FromJson::IsPhone = true;
    SettingManager::inst().Init();
    // The sound manager follows the two switches from here on.
    SoundManager::inst();
}

void Game::OpenOutLog() {
    if (!SettingManager::inst().IsDebug) return;
    OutLog::inst();
    OutLog::Clear();
}

void Game::InitUI() {
    AppUI::Init();
    // The UI camera follows one touch at a time already; nothing to switch.
    // The game-input controller works only while the root runs.
    InputControllerToGame::inst().SetPower(this);
}

void Game::ResetUIDepth() { AppUI::ResetDepths(); }

void Game::InitCompenent() {
    // Awake only makes the request; the switch is carried out by the machine's updates in Tick.
    StatusManager().SetNextStatus(StatusManagerBase::StatusType::Main);
    if (SettingManager::inst().IsLocal) InitLocalServer();
    InitPhoneKeyDown();
}

void Game::InitPhoneKeyDown() { OnExitKeyDown = [] { ShowExitBox(); }; }

void Game::ShowExitBox() {
    MessageBoxManager::inst().ShowMessageBoxTwoBtn(
        "是否退出游戏", "是", [] { UtilsApplication::Quit(); }, "不", [] {}, false, 0, false);
}

// ---- first tick and frames ----

void Game::Start() { FirstTick(); }

void Game::FirstTick() {
    if (isInit) return;
    StatusManager().DoStart();
    InitGame();
    if (startGame) startGame();
    DoStart();
    // Set last: the hooks above still see isInit as false, so none of them may call FirstTick.
    isInit = true;
}

void Game::Update() { Tick(); }

void Game::Tick() {
    StatusManagerBase& machine = StatusManager();
    if (_iStop) {
        machine.DoUpdateWhenStop();
        UpdateWhenStop();
    } else {
        machine.DoUpDateNoStop();
        UpdateDontStop();
    }
    machine.DoUpdateNoMatterStop();
    UpdateNoMatterStop();
    if (isOpenResize) {
        if (engine::Engine* e = engine::Engine::Current()) {
            auto [w, h] = e->screenSize();
            if (h != currentHeight || w != currentWidth) {
                // The hook gets the old size because the fields are updated after it. Both start
                // at 0, so the first check on a 1280 by 720 screen calls OnResize(0, 0); a change
                // to 1920 by 1080 then calls OnResize(720, 1280).
                OnResize(currentHeight, currentWidth);
                currentHeight = h;
                currentWidth = w;
            }
        }
    }
    HandleKeys();
}

void Game::HandleKeys() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        if (OnExitKeyDown) OnExitKeyDown();
        return;
    }
    // The home key is Android's; the desktop uses the space key instead.
    if (engine::Input::GetKeyDown(engine::KeyCode::Space) && OnHomeOrSpaceKeyDown) OnHomeOrSpaceKeyDown();
}

void Game::FixedUpdate() {
    if (!_iStop) StatusManager().DoFixedUpdate();
}

void Game::LateUpdate() {
    if (!_iStop) StatusManager().DoLateUpdate();
}

void Game::OnGUI() {
    if (!SettingManager::inst().IsDebug) return;
    if (guiHandle) guiHandle();
    if (StatusBase* current = StatusManager().CurrentStatus) current->DoGUI();
}

void Game::OnSceneLoaded(int index) {
    // The scene this root was built in reports its own load in the same
    // frame; the machine only follows the scenes it asked for.
    if (engine::Engine* e = engine::Engine::Current(); e && e->clock().frameCount() == createdFrame_) return;
    StatusManager().DoLevelWasLoaded(index);
    LoadLevelOnCompleted();
}

void Game::OnApplicationPause(bool paused) {
    if (paused) SaveGame();
}

void Game::OnDestroy() {
    if (engine::Engine* e = engine::Engine::Current(); e && sceneListener_)
        e->world().RemoveSceneLoadedListener(sceneListener_);
    sceneListener_ = 0;
    DoExit();
}

// ---- pause ----

void Game::Stop() {
    if (_iStop) {
        engine::Log::Warning("已经暂停中");
        return;
    }
    engine::Time::SetTimeScale(0);
    if (stopGame) stopGame();
    // Set after the callback, so stopGame still sees IsStop() as false, and the pause is timed
    // from here, leaving out the time the callback took.
    _iStop = true;
    StopActionTime = NowMilliseconds();
}

void Game::Continue() {
    if (!_iStop) {
        engine::Log::Warning("并没有暂停");
        return;
    }
    engine::Time::SetTimeScale(1);
    // StopTime returns 0 once _iStop is cleared, so the length must be read first. A pause begun
    // at 5000 and ended at 8000 passes 3000.
    if (continueGame) continueGame(StopTime());
    _iStop = false;
}

std::int64_t Game::StopTime() const { return _iStop ? NowMilliseconds() - StopActionTime : 0; }

// ---- timed self-destruction object ----

void Game::OpenAutoDestroy() {
    if (isOpenAutoDestroy) return;
    engine::GameObject* go = engine::Engine::Get().world().CreateGameObject("AutoDestroy");
    go->AddComponent<AutoDestroy>();
    isOpenAutoDestroy = true;
}

void Game::CloseAutoDestroy() {
    if (!isOpenAutoDestroy) return;
    if (engine::GameObject* go = engine::Engine::Get().world().Find("AutoDestroy")) engine::Engine::Get().world().Destroy(go);
    // Cleared even if the object was not found, so OpenAutoDestroy can make a new one.
    isOpenAutoDestroy = false;
}

// ---- music ----

void Game::SoundBMG(const std::string& path) {
    SoundManager& sound = SoundManager::inst();
    CgVoice voice;
    voice.SetSound("BMG", path);
    voice.Sound();
    // The clip is filed under "BMG" first, because PlayBGM is then asked for it by that name
    // alone.
    sound.AddSound(voice.sound, "BMG");
    sound.PlayBGM(std::string("BMG"));
}

void Game::SoundBGM(std::int64_t bgm) { SoundManager::inst().PlayBGM(bgm); }
