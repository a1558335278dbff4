#pragma once
// A map that keeps its keys in insertion order (the order rows stand in a
// table file) with hashed lookup. Erasing is linear; tables rarely erase.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void clear() {
        items_.clear();
        index_.clear();
    }
    void reserve(std::size_t n) {
        items_.reserve(n);
        index_.reserve(n);
    }

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

    bool contains(const K& key) const { return index_.find(key) != index_.end(); }

    // Null when the key is absent.
    V* find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &items_[it->second].second;
    }
    const V* find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &items_[it->second].second;
    }

    // Adds at the end unless the key is present; true when added. The value
    // already stored stays when it is not.
    bool try_emplace(const K& key, V value) {
        if (contains(key)) return false;
        index_.emplace(key, items_.size());
        items_.emplace_back(key, std::move(value));
        return true;
    }
    // Replaces the value in place, or adds at the end.
    void insert_or_assign(const K& key, V value) {
        if (V* v = find(key)) {
            *v = std::move(value);
        } else {
            try_emplace(key, std::move(value));
        }
    }
    V& operator[](const K& key) {
        if (V* v = find(key)) return *v;
        try_emplace(key, V{});
        return items_.back().second;
    }

    bool erase(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        const std::size_t at = it->second;
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
        index_.erase(it);
        for (auto& [k, i] : index_)
            if (i > at) --i;
        return true;
    }

    std::vector<K> keys() const {
        std::vector<K> out;
        out.reserve(items_.size());
        for (const auto& item : items_) out.push_back(item.first);
        return out;
    }

private:
    std::vector<value_type> items_;
    std::unordered_map<K, std::size_t> index_;
};
