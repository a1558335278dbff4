/*
 * Keeps the component types in two maps, name to entry and type to name, filled with the built-ins
 * on first use. Creating goes by name, while NameOf starts from a live component's type.
 */
#include "toolkit/ComponentRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "toolkit/TemplateFields.h"

namespace toolkit {

void RegisterToolkitComponents();  // BuiltinBinders.cpp

namespace {
struct Registry {
    std::map<std::string, ComponentRegistry::Entry, std::less<>> byName;
    std::map<std::type_index, std::string> names;
    bool builtinsAdded = false;
};

Registry& Instance() {
    static Registry r;
    if (!r.builtinsAdded) {
        // Set first: registering the built-ins comes back here.
        r.builtinsAdded = true;
        RegisterToolkitComponents();
    }
    return r;
}
}  // namespace

// The name is copied out before the entry is moved from. Replacing an entry overwrites it in
// place, so pointers from Find stay valid but show the new contents.
void ComponentRegistry::Add(Entry e) {
    Registry& r = Instance();
    r.names[e.type] = e.name;
    std::string key = e.name;
    r.byName[key] = std::move(e);
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) {
    Registry& r = Instance();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : &it->second;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::type_index type) {
    Registry& r = Instance();
    auto it = r.names.find(type);
    return it == r.names.end() ? nullptr : Find(it->second);
}

// An unregistered type gets its demangled class name without namespaces: "game::Card" gives
// "Card". The demangled buffer is malloc'd, hence std::free.
std::string ComponentRegistry::NameOf(const engine::Component& c) {
    if (const Entry* e = Find(std::type_index(typeid(c)))) return e->name;
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status),
                                             std::free);
    std::string name = (status == 0 && d) ? d.get() : typeid(c).name();
    auto pos = name.rfind("::");
    return pos == std::string::npos ? name : name.substr(pos + 2);
}

// The chain is gathered from the type up to its base, then run backwards: for Sprite it holds
// Sprite, Widget and runs Widget first, letting Sprite's binder have the last word.
void ComponentRegistry::Bind(const Entry& entry, engine::Component& c, TemplateFields& fields) {
    // Bases first, most basic first; a chain that loops stops after a few steps.
    const Entry* chain[16];
    int n = 0;
    for (const Entry* e = &entry; e && n < 16; e = e->base.empty() ? nullptr : Find(e->base)) chain[n++] = e;
    for (int i = n - 1; i >= 0; --i)
        if (chain[i]->bind) chain[i]->bind(c, fields);
}

}  // namespace toolkit
