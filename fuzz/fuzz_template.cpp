// Object templates: the input as a template file, parsed, instantiated
// twice into the world, run for two frames and destroyed.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzEngine.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "toolkit/Template.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& f = fuzz::FuzzEngine::Get();
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto tpl = toolkit::Template::Parse(text, "fuzz.tpl");
    if (!tpl) return 0;
    engine::World& world = f.engine().world();
    engine::GameObject* a = tpl->Instantiate(world);
    engine::GameObject* b = tpl->Instantiate(world, a);
    (void)tpl->HasPath("a/b");
    f.engine().RunFrames(2);
    world.Destroy(a);
    (void)b;  // destroyed with its parent
    world.FlushDestroyed();
    return 0;
}
