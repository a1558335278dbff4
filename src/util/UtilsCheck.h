#pragma once
// Null checks for pointers, handles and "any" values.
#include <any>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/Handle.h"
#include "engine/Log.h"

class UtilsCheck {
public:
    template <class T>
    static bool IsNull(const T* obj) { return obj == nullptr; }
    template <class T>
    static bool IsNull(const engine::Handle<T>& obj) { return !obj; }
    template <class T>
    static bool IsNull(const std::shared_ptr<T>& obj) { return !obj; }
    template <class T>
    static bool IsNull(const std::optional<T>& obj) { return !obj; }
    static bool IsNull(const std::any& obj) { return !obj.has_value(); }

    // A scene object or component also counts as missing once destroyed.
    static bool IsNull(const engine::Object* obj, bool isShowError) {
        if (engine::IsLive(obj)) return false;
        if (isShowError) engine::Log::Error("obj is null");
        return true;
    }

    // True when the list is missing or any entry is missing.
    template <class L>
    static bool HasNull(std::string_view /*groupName*/, const L* objs) {
        if (!objs) return true;
        return HasNull({}, *objs);
    }
    template <class L>
    static bool HasNull(std::string_view /*groupName*/, const L& objs) {
        for (const auto& o : objs)
            if (IsNull(o)) return true;
        return false;
    }
};
