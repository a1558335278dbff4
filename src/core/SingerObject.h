#pragma once
// The lazy single instance of a plain manager:
//   class BgmManager : public SingerObject<BgmManager> { ... };
//   BgmManager::inst().Play(...);
// Made with T's parameterless constructor on first read in an engine run,
// kept by that run and destroyed with it (engine/RunInstances.h), so each
// run starts from a fresh manager. A manager holds scene objects only
// through handles. Main thread only.
#include <memory>

#include "engine/RunInstances.h"

template <class T>
class SingerObject {
public:
    // Made here, so a manager may keep its constructor private and befriend
    // SingerObject<T>.
    static T& inst() {
        return engine::RunInstance<T>([] { return std::unique_ptr<T>(new T()); });
    }

protected:
    SingerObject() = default;
    ~SingerObject() = default;
};
