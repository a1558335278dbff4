#pragma once
// Component types that object templates can create, by type name. The
// toolkit registers its own (and the engine's BoxCollider and Camera);
// higher layers register theirs before loading templates that use them:
//
//   toolkit::ComponentRegistry::Register<MyWindow>("MyWindow",
//       [](MyWindow& w, toolkit::TemplateFields& f) {
//           f.Read("title", w.title);            // plain value
//           f.ReadRef("closeBtn", w.closeBtn);   // by child path
//       }, "Window");                            // base binder runs first
//
// The registry is the one instance of the run; registering a name again
// replaces it.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <type_traits>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace toolkit {

class TemplateFields;

class ComponentRegistry {
public:
    template <class T>
    using Binder = std::function<void(T&, TemplateFields&)>;

    struct Entry {
        std::string name;
        std::type_index type = typeid(void);
        std::function<engine::Component*(engine::GameObject&)> create;
        std::function<void(engine::Component&, TemplateFields&)> bind;
        std::string base;  // a registered type whose binder runs first
    };

    template <class T>
    static void Register(std::string name, Binder<T> binder = {}, std::string base = {}) {
        static_assert(std::is_base_of_v<engine::Component, T> && std::is_default_constructible_v<T>);
        Entry e;
        e.name = std::move(name);
        e.type = typeid(T);
        e.create = [](engine::GameObject& go) -> engine::Component* { return go.AddComponent<T>(); };
        if (binder)
            e.bind = [binder = std::move(binder)](engine::Component& c, TemplateFields& f) {
                if (auto* t = dynamic_cast<T*>(&c)) binder(*t, f);
            };
        e.base = std::move(base);
        Add(std::move(e));
    }

    static const Entry* Find(std::string_view name);
    static const Entry* Find(std::type_index type);
    // The registered name of the component's type, or its class name.
    static std::string NameOf(const engine::Component& c);
    // Runs the binders of `typeName`'s base chain, then its own.
    static void Bind(const Entry& entry, engine::Component& c, TemplateFields& fields);

private:
    static void Add(Entry e);
};

}  // namespace toolkit
