#pragma once
// The toolkit's asset kinds in the resources folder: atlases (.atlas),
// object templates (.tpl) and fonts (.ttf, .ttc, .otf). Registered with a
// resource loader on first use; calling again for the same loader does nothing.
namespace engine {
class ResourceLoader;
}

namespace toolkit {

void EnsureAssetTypes(engine::ResourceLoader& loader);

}  // namespace toolkit
