#pragma once
// The fields of one component in an object template, as a binder reads
// them while a template is instantiated. Each Read leaves `out` unchanged
// (and returns false) when the field is absent; a field of the wrong kind
// is logged once per template and also leaves `out` unchanged. Fields no
// binder reads are logged once as unknown.
//
// Values: numbers, booleans, texts; vectors as [x, y] / [x, y, z] / [x, y,
// z, w]; colours as "#rrggbb", "#rrggbbaa" or [r, g, b, a] in 0..1; enums
// by name (or number); references to objects or components of the same
// template as {"ref": "child/path"} ("" is the template root), with
// "component": "TypeName" to pick one of several; assets by resources path.
#include <glm/glm.hpp>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "toolkit/Color.h"

namespace engine {
class Texture;
}

namespace toolkit {

class Template;
class Atlas;
class Font;

class TemplateFields {
public:
    TemplateFields(const Template& tpl, const nlohmann::ordered_json& fields, std::string_view typeName,
                   std::string_view nodePath, engine::GameObject& object,
                   const std::vector<engine::GameObject*>& objects, std::vector<bool>& used);

    engine::GameObject& object() const { return object_; }
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    // The raw value (marked as read), or nullptr.
    const nlohmann::ordered_json* Find(std::string_view key) const;

    bool Read(std::string_view key, bool& out);
    bool Read(std::string_view key, int& out);
    bool Read(std::string_view key, float& out);
    bool Read(std::string_view key, double& out);
    bool Read(std::string_view key, std::string& out);
    bool Read(std::string_view key, glm::vec2& out);
    bool Read(std::string_view key, glm::vec3& out);
    // Four numbers, or a colour text.
    bool Read(std::string_view key, glm::vec4& out);
    bool Read(std::string_view key, glm::ivec4& out);
    bool Read(std::string_view key, std::vector<std::string>& out);

    template <class E>
    std::enable_if_t<std::is_enum_v<E>, bool> Read(std::string_view key, E& out,
                                                    std::initializer_list<std::pair<const char*, E>> names) {
        const nlohmann::ordered_json* v = Find(key);
        if (!v) return false;
        if (v->is_string()) {
            for (auto& [n, e] : names)
                if (v->get_ref<const std::string&>() == n) return out = e, true;
        } else if (v->is_number_integer()) {
            auto i = v->get<long long>();
            for (auto& [n, e] : names)
                if (static_cast<long long>(e) == i) return out = e, true;
        }
        return Wrong(key, "one of its names");
    }

    // An object of the template, or a component T on it.
    template <class T>
    bool ReadRef(std::string_view key, engine::Handle<T>& out) {
        T* p = nullptr;
        if (!ReadRef(key, p)) return false;
        out = p;
        return true;
    }
    template <class T>
    bool ReadRef(std::string_view key, T*& out) {
        const nlohmann::ordered_json* v = Find(key);
        if (!v) return false;
        if (v->is_null()) return out = nullptr, true;
        T* p = Resolve<T>(key, *v);
        if (!p) return false;
        out = p;
        return true;
    }
    template <class T>
    bool ReadRefs(std::string_view key, std::vector<engine::Handle<T>>& out) {
        const nlohmann::ordered_json* v = Find(key);
        if (!v) return false;
        if (!v->is_array()) return Wrong(key, "a list of references");
        out.clear();
        for (const auto& item : *v)
            if (T* p = Resolve<T>(key, item)) out.emplace_back(p);
        return true;
    }

    // Assets by resources path: engine::Texture, Atlas, Font, Template or
    // any type registered with the resource loader.
    template <class T>
    bool ReadAsset(std::string_view key, std::shared_ptr<T>& out) {
        const nlohmann::ordered_json* v = Find(key);
        if (!v) return false;
        if (v->is_null()) return out.reset(), true;
        if (!v->is_string()) return Wrong(key, "a resources path");
        auto asset = LoadAsset<T>(v->get_ref<const std::string&>());
        if (!asset) return false;  // the loader logged the missing path
        out = std::move(asset);
        return true;
    }

    // A reference value found inside another field (lists, nested objects).
    template <class T>
    T* RefValue(std::string_view key, const nlohmann::ordered_json& ref) const {
        return ref.is_null() ? nullptr : Resolve<T>(key, ref);
    }

    // Logs once per template: "template NAME: OBJECT-PATH TYPE: message".
    void Error(std::string_view message) const;

private:
    bool Wrong(std::string_view key, std::string_view expected) const;
    engine::GameObject* Node(const nlohmann::ordered_json& ref) const;
    engine::Component* PickComponent(engine::GameObject& go, const nlohmann::ordered_json& ref,
                                     bool (*is)(engine::Component*)) const;
    void Missing(std::string_view key, const nlohmann::ordered_json& ref, const char* what) const;

    template <class T>
    T* Resolve(std::string_view key, const nlohmann::ordered_json& ref) const {
        engine::GameObject* go = Node(ref);
        if (!go) {
            if (!ref.is_object() || !ref.contains("ref")) Wrong(key, "a reference {\"ref\": \"child/path\"}");
            return nullptr;  // an unresolved path was logged when the template loaded
        }
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            return go;
        } else {
            auto* c = PickComponent(*go, ref, [](engine::Component* c) { return dynamic_cast<T*>(c) != nullptr; });
            if (!c) Missing(key, ref, typeid(T).name());
            return dynamic_cast<T*>(c);
        }
    }

    template <class T>
    static std::shared_ptr<T> LoadAsset(const std::string& path);

    const Template& tpl_;
    const nlohmann::ordered_json& fields_;
    std::string_view type_;
    std::string_view path_;
    engine::GameObject& object_;
    const std::vector<engine::GameObject*>& objects_;
    std::vector<bool>& used_;
};

template <>
std::shared_ptr<engine::Texture> TemplateFields::LoadAsset<engine::Texture>(const std::string& path);
template <>
std::shared_ptr<Atlas> TemplateFields::LoadAsset<Atlas>(const std::string& path);
template <>
std::shared_ptr<Font> TemplateFields::LoadAsset<Font>(const std::string& path);
template <>
std::shared_ptr<Template> TemplateFields::LoadAsset<Template>(const std::string& path);

}  // namespace toolkit

#include "engine/Engine.h"
#include "engine/ResourceLoader.h"

template <class T>
std::shared_ptr<T> toolkit::TemplateFields::LoadAsset(const std::string& path) {
    auto* e = engine::Engine::Current();
    return e ? e->resources().Load<T>(path) : nullptr;
}
