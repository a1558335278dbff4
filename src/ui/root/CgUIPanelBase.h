#pragma once
// Base of the panel managers: each looks after one UI layer object (its
// `parent`, found by the path GetParentName()) and the depth of the panel
// on it. A manager is a single instance of its own class (`inst`), and it
// belongs to one engine run: reading `inst` in a new run builds a fresh one,
// so nothing of a finished run (queued boxes, stacked windows) leaks into it.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/RunInstances.h"
#include "util/Callback.h"

class CgUIPanelBase {
public:
    explicit CgUIPanelBase(std::string className);
    virtual ~CgUIPanelBase();
    CgUIPanelBase(const CgUIPanelBase&) = delete;
    CgUIPanelBase& operator=(const CgUIPanelBase&) = delete;

    Callback<> OnShow;
    Callback<> OnHide;

    // The layer object: found at GetParentName() on first read, else a new
    // empty object named after the class (kept across scene loads), so it is
    // never nothing while an engine runs.
    virtual engine::GameObject* parent();
    // Ignored for nothing.
    virtual void SetParentObject(engine::GameObject* go);
    virtual std::string GetParentName() const { return {}; }
    virtual void StopFromGame() {}
    virtual void refresh() {}
    // -1 without a layer object or a panel on it.
    virtual int depth();
    // Sets the layer panel's depth and refreshes; nothing without a panel.
    virtual void SetDepth(int d);

    static void SetActive(engine::Component* com, bool flag);
    static void SetActive(engine::GameObject* go, bool flag);

    const std::string& className() const { return className_; }

protected:
    // The single instance of T for the running engine (engine/RunInstances.h).
    template <class T>
    static T& Instance() {
        return engine::RunInstance<T>();
    }
    // The older form; the run keeps the instance, the slot is not used.
    template <class T>
    static T& Instance(std::unique_ptr<T>& /*slot*/) {
        return Instance<T>();
    }

    engine::Handle<engine::GameObject> _parent;

private:
    std::string className_;
};
