#pragma once
// The lazy single instance of a plain manager:
//   class BgmManager : public SingerObject<BgmManager> { ... };
//   BgmManager::inst().Play(...);
// Made with T's parameterless constructor on first read and kept for the
// whole run (never destroyed, never reset), so a manager holds scene objects
// only through handles. Main thread only.
template <class T>
class SingerObject {
public:
    static T& inst() {
        static T* instance = new T();
        return *instance;
    }

protected:
    SingerObject() = default;
    ~SingerObject() = default;
};
