#pragma once
// Safe casts of "any object" values (event parameters, stored values).
#include <any>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/Log.h"

class UtilsObjectTransform {
public:
    // `obj` as a T; T's default for an empty value or a value of another type,
    // which is logged as a warning when `showWarining`.
    template <class T>
    static T Tranform(const std::any& obj, bool showWarining = true) {
        if (!obj.has_value()) return T{};
        if (const T* value = std::any_cast<T>(&obj)) return *value;
        if (showWarining) Warn(obj.type(), typeid(T));
        return T{};
    }

    // A pointer to an object of a class hierarchy, cast down or across:
    // Tranform<Window*>(component). nullptr for nothing or another type.
    template <class T, class U>
        requires(std::is_pointer_v<T> && std::is_polymorphic_v<U>)
    static T Tranform(U* obj, bool showWarining = true) {
        if (!obj) return nullptr;
        if (T cast = dynamic_cast<T>(obj)) return cast;
        if (showWarining) Warn(typeid(*obj), typeid(std::remove_pointer_t<T>));
        return nullptr;
    }

private:
    static void Warn(const std::type_info& from, const std::type_info& to) {
        engine::Log::Warning(std::string("Tranform failed: ") + from.name() + " is not " + to.name());
    }
};
