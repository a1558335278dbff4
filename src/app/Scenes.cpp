#include "app/App.h"
#include "engine/Camera.h"
#include "engine/World.h"

namespace app {

// The start-up scene holds the application root's object and the camera.
std::string RegisterScenes(engine::World& world, const Options& /*options*/) {
    world.RegisterScene("Start", [](engine::World& w) {
        engine::GameObject* camera = w.CreateGameObject("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        camera->DontDestroyOnLoad();
        engine::GameObject* root = w.CreateGameObject("GamePlatform");
        root->DontDestroyOnLoad();
    });
    world.RegisterScene("Main", [](engine::World&) {});
    return "Start";
}

}  // namespace app
