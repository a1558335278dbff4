/*
 * Gives a binder typed access to one component's JSON fields while Template::Instantiate runs.
 * Each Read gets its value through Find, which also marks the field as used, then checks the kind
 * and writes `out` only on success. Failures go through Wrong or Missing to Error, and on to the
 * template's ReportOnce. References take the index that Template::ResolveRefs stored, look it up
 * in the instance's object list with Node, and choose a component there with PickComponent.
 */
#include "toolkit/TemplateFields.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/Texture.h"
#include "toolkit/AssetTypes.h"
#include "toolkit/Atlas.h"
#include "toolkit/ComponentRegistry.h"
#include "toolkit/Font.h"
#include "toolkit/Template.h"

namespace toolkit {
namespace {
using json = nlohmann::ordered_json;

// Sizes, positions and times far beyond any screen are mistakes, not values.
constexpr double kLimit = 1e7;

// Accepts integers and fractions alike but no infinity or NaN, which a document built in memory
// can hold even though JSON text cannot.
bool Number(const json& v, double& out) {
    if (!v.is_number()) return false;
    double d = v.get<double>();
    if (!std::isfinite(d)) return false;
    out = d;
    return true;
}

// Needs exactly N numbers, each within kLimit, and writes N floats in a row from `out`, so callers
// pass the address of a vector's x. They are gathered in tmp first, so a bad element leaves `out`
// untouched.
template <int N>
bool Floats(const json& v, float* out) {
    if (!v.is_array() || v.size() != N) return false;
    float tmp[N];
    for (int i = 0; i < N; ++i) {
        double d;
        if (!Number(v[static_cast<std::size_t>(i)], d) || std::abs(d) > kLimit) return false;
        tmp[i] = static_cast<float>(d);
    }
    for (int i = 0; i < N; ++i) out[i] = tmp[i];
    return true;
}

// Makes a readable type name for log lines, without its namespace: "toolkit::Atlas" becomes
// "Atlas". __cxa_demangle returns memory from malloc, hence std::free; if it fails, the raw name
// is used.
std::string Demangle(const char* name) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    std::string s = (status == 0 && d) ? d.get() : name;
    auto pos = s.rfind("::");
    return pos == std::string::npos ? s : s.substr(pos + 2);
}
}  // namespace

// Keeps references and string views, not copies, so everything passed in must outlive this object.
// Instantiate makes one per component and drops it after binding.
TemplateFields::TemplateFields(const Template& tpl, const json& fields, std::string_view typeName,
                               std::string_view nodePath, engine::GameObject& object,
                               const std::vector<engine::GameObject*>& objects, std::vector<bool>& used)
    : tpl_(tpl), fields_(fields), type_(typeName), path_(nodePath), object_(object), objects_(objects), used_(used) {}

// Scans in order rather than looking the key up, because the position is what indexes used_. A
// field counts as read once it is found, even if its value then proves to be of the wrong kind, so
// it is not also reported as unknown.
const json* TemplateFields::Find(std::string_view key) const {
    if (!fields_.is_object()) return nullptr;
    std::size_t i = 0;
    for (auto it = fields_.begin(); it != fields_.end(); ++it, ++i) {
        if (it.key() == key) {
            if (i < used_.size()) used_[i] = true;
            return &it.value();
        }
    }
    return nullptr;
}

// The object path and type are part of the text ReportOnce compares, so the same mistake on two
// objects gives two lines, but on two instances only one.
void TemplateFields::Error(std::string_view message) const {
    std::string line;
    line.reserve(path_.size() + type_.size() + message.size() + 8);
    line.append("'").append(path_).append("' ").append(type_).append(": ").append(message);
    tpl_.ReportOnce(line);
}

// Returns false in every case, so that a reader can report and fail in one return statement.
bool TemplateFields::Wrong(std::string_view key, std::string_view expected) const {
    Error("field '" + std::string(key) + "' should be " + std::string(expected) + "; ignored");
    return false;
}

bool TemplateFields::Read(std::string_view key, bool& out) {
    const json* v = Find(key);
    if (!v) return false;
    if (!v->is_boolean()) return Wrong(key, "true or false");
    out = v->get<bool>();
    return true;
}

bool TemplateFields::Read(std::string_view key, int& out) {
    const json* v = Find(key);
    if (!v) return false;
    double d;
    // The range is checked before rounding, so the cast below cannot overflow. Fractions are
    // accepted and rounded, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    if (!Number(*v, d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
        return Wrong(key, "a whole number");
    out = static_cast<int>(std::lround(d));
    return true;
}

bool TemplateFields::Read(std::string_view key, float& out) {
    const json* v = Find(key);
    if (!v) return false;
    double d;
    // Up to kLimit a float still holds every whole number exactly.
    if (!Number(*v, d) || std::abs(d) > kLimit) return Wrong(key, "a number");
    out = static_cast<float>(d);
    return true;
}

bool TemplateFields::Read(std::string_view key, double& out) {
    const json* v = Find(key);
    if (!v) return false;
    double d;
    // Only has to be finite; kLimit is not applied to doubles.
    if (!Number(*v, d)) return Wrong(key, "a number");
    out = d;
    return true;
}

bool TemplateFields::Read(std::string_view key, std::string& out) {
    const json* v = Find(key);
    if (!v) return false;
    if (!v->is_string()) return Wrong(key, "a text");
    out = v->get<std::string>();
    return true;
}

bool TemplateFields::Read(std::string_view key, glm::vec2& out) {
    const json* v = Find(key);
    if (!v) return false;
    if (!Floats<2>(*v, &out.x)) return Wrong(key, "[x, y]");
    return true;
}

bool TemplateFields::Read(std::string_view key, glm::vec3& out) {
    const json* v = Find(key);
    if (!v) return false;
    // Starts from the current value, so two numbers keep the old z: [3, 4] over (1, 2, 5) gives
    // (3, 4, 5).
    glm::vec3 r = out;
    if (Floats<3>(*v, &r.x) || Floats<2>(*v, &r.x)) return out = r, true;
    return Wrong(key, "[x, y, z]");
}

bool TemplateFields::Read(std::string_view key, glm::vec4& out) {
    const json* v = Find(key);
    if (!v) return false;
    if (v->is_string()) {
        if (auto c = ParseColor(v->get_ref<const std::string&>())) return out = *c, true;
        return Wrong(key, "a colour \"#rrggbb\" or \"#rrggbbaa\"");
    }
    glm::vec4 r = out;
    if (Floats<4>(*v, &r.x)) return out = r, true;
    // Three numbers are taken as an opaque colour: w becomes 1 instead of keeping its old value,
    // so [1, 0, 0] gives (1, 0, 0, 1).
    if (Floats<3>(*v, &r.x)) return r.w = 1.0f, out = r, true;
    return Wrong(key, "[x, y, z, w] or a colour");
}

bool TemplateFields::Read(std::string_view key, glm::ivec4& out) {
    glm::vec4 f(out);
    const json* v = Find(key);
    if (!v) return false;
    if (!Floats<4>(*v, &f.x)) return Wrong(key, "four whole numbers");
    // Rounded, not cut off: 2.6 gives 3.
    out = glm::ivec4(glm::round(f));
    return true;
}

bool TemplateFields::Read(std::string_view key, std::vector<std::string>& out) {
    const json* v = Find(key);
    if (!v) return false;
    if (!v->is_array()) return Wrong(key, "a list of texts");
    // Collected apart from `out`, so one item of the wrong kind rejects the list and leaves the
    // old one whole.
    std::vector<std::string> r;
    for (const json& item : *v) {
        if (!item.is_string()) return Wrong(key, "a list of texts");
        r.push_back(item.get<std::string>());
    }
    out = std::move(r);
    return true;
}

// An index means the same in the template's nodes and in objects_, as Instantiate fills both in
// step. The -1 of an unresolved path fails the range check and gives nullptr.
engine::GameObject* TemplateFields::Node(const json& ref) const {
    if (!ref.is_object()) return nullptr;
    auto it = ref.find("#node");
    if (it == ref.end() || !it->is_number_integer()) return nullptr;
    long long i = it->get<long long>();
    if (i < 0 || static_cast<std::size_t>(i) >= objects_.size()) return nullptr;
    return objects_[static_cast<std::size_t>(i)];
}

// Returns the first component that passes `is`, the test for the type the binder asked for. `ref`
// must be an object, which Node has already made sure of.
engine::Component* TemplateFields::PickComponent(engine::GameObject& go, const json& ref,
                                                 bool (*is)(engine::Component*)) const {
    const ComponentRegistry::Entry* want = nullptr;
    if (auto it = ref.find("component"); it != ref.end() && it->is_string())
        want = ComponentRegistry::Find(it->get_ref<const std::string&>());
    for (engine::Component* c : go.components()) {
        if (!is(c)) continue;
        // A named type must match exactly; a class derived from it is passed over.
        if (want && std::type_index(typeid(*c)) != want->type) continue;
        return c;
    }
    return nullptr;
}

void TemplateFields::Missing(std::string_view key, const json& ref, const char* what) const {
    std::string path = ref.value("ref", std::string());
    std::string kind = Demangle(what);
    // A type named in the reference says more than the C++ type asked for, so it replaces it in
    // the message.
    if (auto it = ref.find("component"); it != ref.end() && it->is_string()) kind = it->get<std::string>();
    Error("field '" + std::string(key) + "': no " + kind + " on '" + path + "'; left empty");
}

// These specialisations are declared in the header, so that calls there use them and not the
// general LoadAsset. Without a running engine this one returns null and logs nothing.
template <>
std::shared_ptr<engine::Texture> TemplateFields::LoadAsset<engine::Texture>(const std::string& path) {
    auto* e = engine::Engine::Current();
    return e ? e->resources().LoadTexture(path) : nullptr;
}
template <>
std::shared_ptr<Atlas> TemplateFields::LoadAsset<Atlas>(const std::string& path) {
    return Atlas::Load(path);
}
template <>
std::shared_ptr<Font> TemplateFields::LoadAsset<Font>(const std::string& path) {
    auto* e = engine::Engine::Current();
    if (!e) return nullptr;
    EnsureAssetTypes(e->resources());
    return e->resources().Load<Font>(path);
}
template <>
std::shared_ptr<Template> TemplateFields::LoadAsset<Template>(const std::string& path) {
    return Template::Load(path);
}

}  // namespace toolkit
