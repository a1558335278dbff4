#include "toolkit/AssetTypes.h"

#include <memory>
#include <set>
#include <string>

#include "engine/ResourceLoader.h"
#include "toolkit/Atlas.h"
#include "toolkit/Font.h"
#include "toolkit/Template.h"

namespace toolkit {
namespace {
// The loader our types are registered with. A token captured by the
// parsers clears it when that loader (and so its parsers) is destroyed, so a
// later loader at the same address registers afresh.
engine::ResourceLoader* g_registered = nullptr;

struct RegistrationToken {
    explicit RegistrationToken(engine::ResourceLoader* l) : loader(l) {}
    RegistrationToken(const RegistrationToken&) = delete;
    RegistrationToken& operator=(const RegistrationToken&) = delete;
    engine::ResourceLoader* loader;
    // Files that failed to load: the loader does not keep failures, so a
    // caller that asks again would read them again; say so only once.
    std::set<std::string> failed;
    ~RegistrationToken() {
        if (g_registered == loader) g_registered = nullptr;
    }
};
}  // namespace

void EnsureAssetTypes(engine::ResourceLoader& loader) {
    if (g_registered == &loader) return;
    g_registered = &loader;
    auto token = std::make_shared<RegistrationToken>(&loader);
    engine::ResourceLoader* l = &loader;
    loader.RegisterType<Atlas>({".atlas"}, [token, l](const std::string& text, const std::string& path) {
        return Atlas::Parse(text, path, *l);
    });
    loader.RegisterType<Template>({".tpl"}, [token](const std::string& text, const std::string& path) {
        auto t = Template::Parse(text, path, token->failed.count(path) > 0);
        if (!t) token->failed.insert(path);
        return t;
    });
    loader.RegisterType<Font>({".ttf", ".ttc", ".otf"}, [token](const std::string& bytes, const std::string& path) {
        return Font::FromBytes(bytes, path);
    });
}

}  // namespace toolkit
