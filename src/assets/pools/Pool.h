#pragma once
// A general pool of plain objects by class name (no game uses it).
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

class Pool {
public:
    static Pool& inst();

    // Queues `obj` under its class name `cla`.
    template <class T>
    void returnPool(std::shared_ptr<T> obj, const std::string& cla) {
        if (obj) ht[cla].push_back(Entry{std::move(obj), typeid(T)});
    }
    // A queued T of the class when there is one, else a new T(parameter...).
    template <class T, class... Args>
    std::shared_ptr<T> getObject(const std::string& cla, Args&&... parameter) {
        auto group = ht.find(cla);
        if (group != ht.end()) {
            for (auto it = group->second.begin(); it != group->second.end(); ++it) {
                if (it->type != std::type_index(typeid(T))) continue;
                auto obj = std::static_pointer_cast<T>(std::move(it->obj));
                group->second.erase(it);
                return obj;
            }
        }
        return std::make_shared<T>(std::forward<Args>(parameter)...);
    }
    std::size_t Count(const std::string& cla) const {
        auto group = ht.find(cla);
        return group == ht.end() ? 0 : group->second.size();
    }

private:
    struct Entry {
        std::shared_ptr<void> obj;
        std::type_index type;
    };
    std::map<std::string, std::deque<Entry>> ht;
};
