#pragma once
// The single instances of one engine run, by type: each is made on first
// read, kept by the run and destroyed with it, newest first, so every run
// starts from fresh instances and nothing of a finished run leaks into the
// next. Layers above read them through their own `inst()`:
//
//   SettingManager& s = engine::RunInstance<SettingManager>();
//
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class RunInstances {
public:
    RunInstances() = default;
    ~RunInstances() { Clear(); }
    RunInstances(const RunInstances&) = delete;
    RunInstances& operator=(const RunInstances&) = delete;

    // The instance of T, made with `make()` when there is none yet.
    template <class T, class Make>
    T& Get(Make&& make) {
        if (T* t = Find<T>()) return *t;
        std::unique_ptr<T> made = make();
        T* raw = made.get();
        // Pushed after construction: instances a constructor reads come first
        // and so are destroyed after it.
        slots_.push_back({std::type_index(typeid(T)), Owned(made.release(), [](void* p) { delete static_cast<T*>(p); })});
        return *raw;
    }

    template <class T>
    T* Find() const {
        for (const auto& s : slots_)
            if (s.type == std::type_index(typeid(T))) return static_cast<T*>(s.object.get());
        return nullptr;
    }

    // Destroys every instance, newest first; one made by a destructor meanwhile
    // is destroyed too.
    void Clear() {
        while (!slots_.empty()) {
            Owned last = std::move(slots_.back().object);
            slots_.pop_back();
            last.reset();
        }
    }

    std::size_t Count() const { return slots_.size(); }

private:
    using Owned = std::unique_ptr<void, void (*)(void*)>;
    struct Slot {
        std::type_index type;
        Owned object;
    };
    std::vector<Slot> slots_;
};

// The running engine's instances, or with no engine running a store kept for
// the rest of the process (plain logic tests).
RunInstances& CurrentRunInstances();
// The id of the running engine's run (new for every engine), 0 when none runs.
std::uint64_t CurrentRunId();

// The single instance of T of the current run, made with `make()` (a class
// with a private constructor passes its own), or with T's parameterless
// constructor. Fast on repeated reads within one run.
template <class T, class Make>
T& RunInstance(Make&& make) {
    static std::uint64_t cachedRun = 0;
    static T* cached = nullptr;
    const std::uint64_t run = CurrentRunId();
    if (run != 0 && run == cachedRun) return *cached;
    T& t = CurrentRunInstances().Get<T>(std::forward<Make>(make));
    cachedRun = run;
    cached = &t;
    return t;
}

template <class T>
T& RunInstance() {
    return RunInstance<T>([] { return std::make_unique<T>(); });
}

}  // namespace engine
