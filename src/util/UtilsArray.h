#pragma once
// List, array and map operations for any item type. A "list" is any range
// (std::vector, std::array, std::deque, ...); a "map" is any container with
// key_type and mapped_type (std::map, std::unordered_map, ordered maps).
// The reading operations also accept a pointer to a container, where nullptr
// stands for a missing list and gets the neutral answer.
#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Handle.h"
#include "engine/Log.h"
#include "util/UtilsRandom.h"

namespace utils_array_detail {

template <class M>
concept MapLike = requires {
    typename M::key_type;
    typename M::mapped_type;
};

// The container behind a container or a pointer to one (nullptr: missing).
template <class L>
auto* AsPtr(L& list) {
    if constexpr (std::is_pointer_v<std::remove_cvref_t<L>>)
        return list;
    else
        return &list;
}
template <class L>
using Container = std::remove_cvref_t<std::remove_pointer_t<std::remove_cvref_t<L>>>;
template <class L>
using Item = std::remove_cvref_t<decltype(*std::begin(std::declval<Container<L>&>()))>;

template <class T>
struct IsNullableWrapper : std::false_type {};
template <class T>
struct IsNullableWrapper<engine::Handle<T>> : std::true_type {};
template <class T>
struct IsNullableWrapper<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsNullableWrapper<std::unique_ptr<T>> : std::true_type {};
template <class T>
struct IsNullableWrapper<std::optional<T>> : std::true_type {};

// False only for an item that stands for "nothing" (a null pointer or handle).
template <class T>
bool IsPresent(const T& item) {
    if constexpr (std::is_pointer_v<T> || IsNullableWrapper<T>::value)
        return static_cast<bool>(item);
    else
        return true;
}

template <class K>
std::string KeyText(const K& key) {
    if constexpr (requires(std::ostream& os) { os << key; }) {
        std::ostringstream os;
        os << key;
        return os.str();
    } else {
        return "?";
    }
}

}  // namespace utils_array_detail

class UtilsArray {
public:
    // 0, 1, ..., len - 1; empty for len <= 0.
    static std::vector<int> GetSortIntArray(int len) {
        std::vector<int> out;
        for (int i = 0; i < len; ++i) out.push_back(i);
        return out;
    }

    // Shuffles in place (uniform: every order equally likely) and returns the list.
    template <class L>
    static L& getRandomFromArray(L& arr) {
        auto first = std::begin(arr);
        auto n = std::distance(first, std::end(arr));
        for (auto i = n - 1; i > 0; --i) {
            auto j = UtilsRandom::Range(0, static_cast<int>(i) + 1);
            using std::swap;
            swap(*std::next(first, i), *std::next(first, j));
        }
        return arr;
    }

    // The first `len` items (all of them when the list is shorter).
    template <class L>
    static auto InciseArray(const L& arr, int len) {
        std::vector<utils_array_detail::Item<L>> out;
        const auto* list = utils_array_detail::AsPtr(arr);
        if (!list) return out;
        for (const auto& item : *list) {
            if (static_cast<int>(out.size()) >= len) break;
            out.push_back(item);
        }
        return out;
    }

    // Items startIndex..endIndex, both inclusive and clamped to the list.
    template <class L>
    static auto GetItemsFromsList(const L& list, int startIndex, int endIndex) {
        std::vector<utils_array_detail::Item<L>> out;
        const auto* l = utils_array_detail::AsPtr(list);
        const int count = GetCount(list);
        if (!l || count == 0 || endIndex < 0 || startIndex >= count || endIndex < startIndex) return out;
        startIndex = std::max(startIndex, 0);
        endIndex = std::min(endIndex, count - 1);
        auto it = std::next(std::begin(*l), startIndex);
        for (int i = startIndex; i <= endIndex; ++i, ++it) out.push_back(*it);
        return out;
    }

    // Page `page` (from 0) of `pageCount` items each.
    template <class L>
    static auto GetPageItemsFromList(const L& list, int page, int pageCount) {
        if (pageCount <= 0 || page < 0) return std::vector<utils_array_detail::Item<L>>{};
        return GetItemsFromsList(list, page * pageCount, page * pageCount + pageCount - 1);
    }

    // The map's values in map order.
    template <class M>
    static auto DicToList(const M& dic) {
        std::vector<typename utils_array_detail::Container<M>::mapped_type> out;
        if (const auto* d = utils_array_detail::AsPtr(dic))
            for (const auto& [key, value] : *d) out.push_back(value);
        return out;
    }

    template <class L>
    static auto ArrayToList(const L& arr) {
        std::vector<utils_array_detail::Item<L>> out;
        if (const auto* a = utils_array_detail::AsPtr(arr)) out.assign(std::begin(*a), std::end(*a));
        return out;
    }

    // list1, then the present items of list2 not already in the result; empty
    // when either list is missing.
    template <class L1, class L2>
    static auto CombineList(const L1& list1, const L2& list2) {
        std::vector<utils_array_detail::Item<L1>> out;
        const auto* a = utils_array_detail::AsPtr(list1);
        const auto* b = utils_array_detail::AsPtr(list2);
        if (!a || !b) return out;
        out.assign(std::begin(*a), std::end(*a));
        for (const auto& item : *b)
            if (utils_array_detail::IsPresent(item) && std::find(out.begin(), out.end(), item) == out.end())
                out.push_back(item);
        return out;
    }

    // Items for which `condition(item)` holds; all of them for an empty condition.
    template <class L, class Pred>
    static auto GetListFromListByCondition(const L& _list, const Pred& condition) {
        std::vector<utils_array_detail::Item<L>> out;
        const auto* l = utils_array_detail::AsPtr(_list);
        if (!l) return out;
        for (const auto& item : *l)
            if (!HasCondition(condition) || condition(item)) out.push_back(item);
        return out;
    }

    // Values for which `condition(value)` (or `condition(key, value)`) holds.
    template <class M, class Pred>
    static auto GetListFromDicByCondition(const M& dic, const Pred& condition) {
        std::vector<typename utils_array_detail::Container<M>::mapped_type> out;
        const auto* d = utils_array_detail::AsPtr(dic);
        if (!d) return out;
        for (const auto& [key, value] : *d) {
            bool take = true;
            if (HasCondition(condition)) {
                if constexpr (std::is_invocable_v<const Pred&, decltype(key), decltype(value)>)
                    take = condition(key, value);
                else
                    take = condition(value);
            }
            if (take) out.push_back(value);
        }
        return out;
    }

    // doThing(item) or doThing(item, index) for every item in order.
    template <class L, class Fn>
    static void ListDoSomeThing(L&& list, const Fn& doThing) {
        auto* l = utils_array_detail::AsPtr(list);
        if (!l || !HasCondition(doThing)) return;
        int index = 0;
        for (auto& item : *l) {
            if constexpr (std::is_invocable_v<const Fn&, decltype(item), int>)
                doThing(item, index);
            else
                doThing(item);
            ++index;
        }
    }
    template <class L, class Fn>
    static void ArrayDoSomeThing(L&& arr, const Fn& doThing) {
        ListDoSomeThing(std::forward<L>(arr), doThing);
    }
    // doThing(key, value) or doThing(value) for every entry in map order.
    template <class M, class Fn>
    static void DicDoSomeThing(M&& dic, const Fn& doThing) {
        auto* d = utils_array_detail::AsPtr(dic);
        if (!d || !HasCondition(doThing)) return;
        for (auto& [key, value] : *d) {
            if constexpr (std::is_invocable_v<const Fn&, decltype(key), decltype(value)>)
                doThing(key, value);
            else
                doThing(value);
        }
    }

    template <class L>
    static int GetCount(const L& list) {
        const auto* l = utils_array_detail::AsPtr(list);
        return l ? static_cast<int>(std::distance(std::begin(*l), std::end(*l))) : 0;
    }

    // True when the list is missing or `index` is outside it.
    template <class L>
    static bool IsArrayOutIndex(const L& arr, int index, bool isShowError = true) {
        if (!utils_array_detail::AsPtr(arr)) {
            if (isShowError) engine::Log::Error("arr == null");
            return true;
        }
        const int count = GetCount(arr);
        if (index < 0 || index >= count) {
            if (isShowError)
                engine::Log::Error("index < 0 || index >= arr.Length,index=" + std::to_string(index) +
                                   ",arr.Length=" + std::to_string(count));
            return true;
        }
        return false;
    }

    // The item at `index`, or the item type's default.
    template <class L>
    static auto GetIndexFromArray(const L& arr, int index, bool isShowError = true) {
        using T = utils_array_detail::Item<L>;
        const auto* l = utils_array_detail::AsPtr(arr);
        if (!l || index < 0 || index >= GetCount(arr)) {
            IsArrayOutIndex(arr, index, isShowError);  // for its error line
            return T{};
        }
        return T(*std::next(std::begin(*l), index));
    }

    // The value under `key`, or the value type's default.
    template <class M, class K>
    static auto GetKey(const M& dictionary, const K& key, bool isShowError = true) {
        using V = typename utils_array_detail::Container<M>::mapped_type;
        const auto* d = utils_array_detail::AsPtr(dictionary);
        if (!d) {
            if (isShowError) engine::Log::Error("dictionary is null");
            return V{};
        }
        if constexpr (std::is_pointer_v<K>) {
            if (!key) {
                if (isShowError) engine::Log::Error("key is null");
                return V{};
            }
        }
        auto it = d->find(key);
        if (it == d->end()) {
            if (isShowError) engine::Log::Error("key is not in the dictionary,key=" + utils_array_detail::KeyText(key));
            return V{};
        }
        return V(it->second);
    }

    // The value under `key` as text; the empty text when anything is missing.
    template <class M, class K>
    static std::string GetHashTableValue(const M& hash, const K& key) {
        const auto* h = utils_array_detail::AsPtr(hash);
        if (!h) return {};
        auto it = h->find(key);
        if (it == h->end() || !utils_array_detail::IsPresent(it->second)) return {};
        if constexpr (std::is_convertible_v<decltype(it->second), std::string>)
            return std::string(it->second);
        else
            return utils_array_detail::KeyText(it->second);
    }

    // Adds `ele` unless the list holds it already; true when added.
    template <class L, class T>
        requires(!utils_array_detail::MapLike<L>)
    static bool AddElemte(L& list, const T& ele) {
        if (std::find(std::begin(list), std::end(list), ele) != std::end(list)) return false;
        list.push_back(ele);
        return true;
    }
    // Adds under `key` unless the key is missing or present; true when added.
    template <utils_array_detail::MapLike M, class K, class V>
    static bool AddElemte(M& dic, const K& key, V&& ele) {
        if (!utils_array_detail::IsPresent(key) || dic.find(key) != dic.end()) return false;
        dic.emplace(key, std::forward<V>(ele));
        return true;
    }

    // Removes the first `ele`; true when it was there.
    template <class L, class T>
        requires(!utils_array_detail::MapLike<L>)
    static bool RemoveElement(L& list, const T& ele) {
        auto it = std::find(std::begin(list), std::end(list), ele);
        if (it == std::end(list)) return false;
        list.erase(it);
        return true;
    }
    // Removes the map key; true when it was there.
    template <utils_array_detail::MapLike M, class K>
    static bool RemoveElement(M& dic, const K& key) {
        auto it = dic.find(key);
        if (it == dic.end()) return false;
        dic.erase(it);
        return true;
    }

private:
    // A condition or action that can be empty (std::function, Callback, pointer).
    template <class F>
    static bool HasCondition(const F& f) {
        if constexpr (std::is_constructible_v<bool, const F&> && !std::is_class_v<F>)
            return static_cast<bool>(f);
        else if constexpr (requires { static_cast<bool>(f); f.operator bool(); })
            return static_cast<bool>(f);
        else
            return true;
    }
};
