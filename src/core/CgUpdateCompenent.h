#pragma once
// A tick dispatcher: calls registered callbacks every frame and every fixed
// step, grouped under owner keys so that an owner removes all of its
// callbacks at once.
//
//   auto* ticker = CgUpdateCompenent::CreateGlobal("ParentCenterManager");
//   ticker->AddFixedUpdate(BindMethod<&ParentCenter::Check>(this), "check");
//
// A pass calls OnUpdate (OnFixedUpdate), then each key's list in key order.
// Changing lists and keys from inside a callback is safe; the rule is written
// once, in TickLists.h. Destroying the dispatcher ends the pass in progress.
#include <string>

#include "core/TickLists.h"
#include "engine/Component.h"
#include "util/Callback.h"

class CgUpdateCompenent : public engine::Component {
public:
    CgUpdateCompenent();

    // A new scene object `name` carrying a new dispatcher.
    static CgUpdateCompenent* Create(std::string name);
    // The same, kept across scene loads.
    static CgUpdateCompenent* CreateGlobal(std::string name);

    Callback<> OnUpdate;
    Callback<> OnFixedUpdate;
    TickLists allUpdateEvents;
    TickLists allFixedUpdateEvents;

    void AddUpdate(Callback<> update, const TickKey& key) { allUpdateEvents.Add(std::move(update), key); }
    void AddFixedUpdate(Callback<> update, const TickKey& key) { allFixedUpdateEvents.Add(std::move(update), key); }
    void RemoveUpdate(const Callback<>& update, const TickKey& key) { allUpdateEvents.Remove(update, key); }
    void RemoveFixedUpdate(const Callback<>& update, const TickKey& key) { allFixedUpdateEvents.Remove(update, key); }
    void RemoveAllUpdate(const TickKey& key) { allUpdateEvents.RemoveAll(key); }
    void RemoveAllFixedUpdate(const TickKey& key) { allFixedUpdateEvents.RemoveAll(key); }
    void ClearUpdate() { allUpdateEvents.Clear(); }
    void ClearFixedUpdate() { allFixedUpdateEvents.Clear(); }
    void InitUpdate(const TickKey& key) { allUpdateEvents.Init(key); }
    void InitFixedUpdate(const TickKey& key) { allFixedUpdateEvents.Init(key); }

protected:
    void Update() override;
    void FixedUpdate() override;

private:
    void Pass(const Callback<>& single, TickLists& lists);
};
