#include "app/App.h"
#include "engine/Camera.h"
#include "engine/World.h"
#include "games/chess/ChessGames.h"
#include "games/fruit/FruitGames.h"
#include "games/fruit/drag/FruitDragGame.h"
#include "games/fruit/pairs/PairsGames.h"
#include "games/music/MusicAutomation.h"
#include "games/music/MusicGames.h"
#include "games/numbers/book/NumberBookGames.h"
#include "games/numbers/common/NumberQuizGames.h"
#include "games/numbers/puzzle/NumberPuzzleGame.h"
#include "parent/ParentAutomation.h"
#include "shell/ParentCenterServices.h"
#include "shell/ShellAutomation.h"
#include "shell/root/GamePlatform.h"
#include "sound/SoundAutomation.h"
#include "toolkit/gallery/Gallery.h"

namespace app {

// The start-up scene holds the camera and the application root, which
// starts everything else; the main state's scene "Main" holds nothing of its
// own (a second root there would start the app again).
std::string RegisterScenes(engine::World& world, const Options& options) {
    if (options.gallery) {
        // The toolkit's widgets alone, for reviewing their look; no app starts.
        world.RegisterScene("Gallery", [](engine::World& w) { toolkit::BuildGallery(w); });
        return "Gallery";
    }
    RegisterFruitGames();
    RegisterFruitDragGame();
    RegisterNumberPuzzleGame();
    RegisterMusicGames();
    ShellServices::Install(std::make_unique<ParentCenterServices>());
    RegisterPairsGames();
    RegisterChessGames();
    RegisterNumberBookGames();
    RegisterNumberQuizGames();
    world.RegisterScene("Start", [](engine::World& w) {
        engine::GameObject* camera = w.CreateGameObject("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        camera->DontDestroyOnLoad();
        engine::GameObject* root = w.CreateGameObject("GamePlatform");
        root->AddComponent<GamePlatform>();
    });
    world.RegisterScene("Main", [](engine::World&) {});
    return "Start";
}

void RegisterAutomation(toolkit::AutomationSurface& surface, const Options& options) {
    if (options.gallery) return;
    ShellAutomation::Register(surface);
    SoundAutomation::Register(surface);
    RegisterMusicAutomation(surface);
    ParentAutomation::Register(surface);
}

}  // namespace app
