#pragma once
// The lazy single instance of a plain manager:
//   class BgmManager : public SingerObject<BgmManager> { ... };
//   BgmManager::inst().Play(...);
// Made with T's parameterless constructor on first read in an engine run,
// kept by that run and destroyed with it (engine/RunInstances.h), so each
// run starts from a fresh manager. A manager holds scene objects only
// through handles. Main thread only.
#include "engine/RunInstances.h"

template <class T>
class SingerObject {
public:
    static T& inst() { return engine::RunInstance<T>(); }

protected:
    SingerObject() = default;
    ~SingerObject() = default;
};
