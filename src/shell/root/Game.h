#pragma once
// The application root: one component on a scene object of the start-up
// scene, kept for the whole run. When created it loads the settings and the
// language table, brings up the UI layers, asks the state machine for the
// main state and starts the outside services; every frame it drives the
// state machine, watches the screen size and the back key. It is also the
// pause owner (EnginePower) that controllers and game elements consult.
//
// Subclasses override the hooks below; each hook's comment says when it runs.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/EnginePower.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

class StatusManagerBase;

class Game : public engine::Component, public EnginePower {
public:
    enum class BattleType { ReplayEveryBattle = 0, UnReplay = 1 };

    Game();
    ~Game() override;

    BattleType battleType = BattleType::ReplayEveryBattle;
    std::function<void()> startGame;          // once, on the first tick
    std::function<void()> stopGame;           // on Stop()
    std::function<void(std::int64_t)> continueGame;  // on Continue(), with the pause in ms
    std::function<void()> endGame;            // never invoked
    std::function<void()> guiHandle;          // every GUI pass while debugging
    std::function<void()> OnExitKeyDown;      // the back key
    std::function<void()> OnHomeOrSpaceKeyDown;

    bool isOpenResize = false;
    int currentWidth = 0;
    int currentHeight = 0;
    bool isInit = false;
    bool isOpenAutoDestroy = false;
    std::int64_t StopActionTime = 0;
    std::int64_t ContinueActionTime = 0;

    // --- EnginePower ---
    bool IsStop() const override { return _iStop; }
    // True while a mask blocks game input, or the root's own block is set.
    bool IsCannotControl() const override;
    bool isStop() const { return _iStop; }

    // The state machine, made on first read.
    StatusManagerBase& StatusManager();

    // Global pause: time scale 0, stopGame; Continue gives the pause length
    // in wall-clock milliseconds to continueGame.
    void Stop();
    void Continue();
    std::int64_t StopTime() const;

    void OpenResizeEvent() { isOpenResize = true; }
    void CloseResizeEvent() { isOpenResize = false; }
    void OpenAutoDestroy();
    void CloseAutoDestroy();
    void Reload() { LoadTable(); }

    // Plays the clip at `path` as music under the name "BMG".
    void SoundBMG(const std::string& path);
    void SoundBGM(std::int64_t bgm);

    template <class T>
    T* AddCompener() {
        return gameObject().GetOrAddComponent<T>();
    }

    // The exit confirmation "是否退出游戏" bound to the back key.
    static void ShowExitBox();
    // Wall-clock milliseconds (local date-time ticks / 10 000).
    static std::int64_t NowMilliseconds();

protected:
    // --- overridable operations, in the order the root calls them ---
    // Creates the state machine (once, on first read of StatusManager).
    virtual std::unique_ptr<StatusManagerBase> CreateStatusManager();
    // Sent to the background (and, on the desktop, focus lost or window closed).
    virtual void SaveGame() {}
    virtual void DoExit() {}
    virtual void InitUI();
    virtual void ResetUIDepth();
    virtual void SetGameType() {}
    virtual void LoadTable() {}
    // Settings store first of all.
    virtual void LoadSetting();
    virtual void InitGame() {}
    virtual void DoStart() {}
    virtual void InitCompenent();
    virtual void InitComponentUnderUpdate() {}
    virtual void InitThirdComponent() {}
    virtual void InitLocalServer() {}
    virtual void InitPhoneKeyDown();
    virtual void InitPlayerData() {}
    virtual void UpdateNoMatterStop() {}
    virtual void UpdateWhenStop() {}
    virtual void UpdateDontStop() {}
    virtual void LoadLevelOnCompleted() {}
    // With the resize watch on, after a change of screen size (old values).
    virtual void OnResize(int /*prevH*/, int /*prevW*/) {}

    // --- engine hooks ---
    // The creation sequence, in its fixed order.
    void Awake() override;
    // The first tick: runs once (isInit guards a second call).
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnGUI() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

public:
    // The first-tick sequence, callable again only to find it does nothing.
    void FirstTick();
    // The per-frame sequence (state machine, resize watch, keys).
    void Tick();

private:
    void OpenOutLog();
    void HandleKeys();
    void OnSceneLoaded(int index);

    bool _iStop = false;
    bool _isCannotControl = false;
    std::unique_ptr<StatusManagerBase> _statusManager;
    int sceneListener_ = 0;
    std::uint64_t createdFrame_ = 0;
};
