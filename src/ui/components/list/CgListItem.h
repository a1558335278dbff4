#pragma once
// The component on every item of a list view. The list binds it to a data
// value, calls the owner's init callback (look up the item's sub-widgets,
// register them by name) and display callback (fill them), forwards its
// clicks (with a cool-down) and drags (to the list's scroll view), and
// shows the selection marker. Game items derive from it and override
// displayData, BeSeleceted or DoInit.
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/BoxCollider.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "toolkit/DragScrollView.h"
#include "ui/base/CgNewUIMono.h"
#include "util/Callback.h"

class CgButton;
class CgListView;

class CgListItem : public CgNewUIMono {
public:
    Callback<CgListItem*, const std::any&> OnDisplayData;
    Callback<CgListItem*> OnInitUI;
    engine::Handle<engine::GameObject> BeselectedObj;  // the selection marker
    float ClickCdTime = 0.5f;
    int Index = 0;
    std::any Data;
    engine::Handle<engine::BoxCollider> DragCollider;
    std::vector<Callback<engine::GameObject*>> SelectedEvent;
    engine::Handle<toolkit::DragScrollView> dragScrollView;
    bool useDefaultClick = false;
    bool useUIButton = true;
    bool IsCanInit = false;
    bool CanDragListView = true;

    // The owning list; nothing when there is none (or it is gone).
    CgListView* ListOwner() const;
    bool IsSelected() const;

    // Binds the item to a list (see CgListView::addItem).
    void SetListView(CgListView* list, std::any _data, bool useClick);
    // For items used outside a list: allows initialisation and runs it.
    void Init();
    // Runs only once the item was bound (or Init called): click target,
    // click handler, drag forwarding, select callbacks emptied.
    bool DoInit() override;

    virtual void InitUI();
    virtual void Attach(std::any _data);
    virtual void displayData(const std::any& _data);
    // Shows or hides the selection marker; `param` is for subclasses.
    virtual void BeSeleceted(bool flag, const std::any& param = {});
    void Refresh() { displayData(Data); }

    // Sub-widgets by name, for the owner's callbacks.
    void AddUIComponent(const std::string& nam, engine::Object* obj);
    template <class T>
    T* GetUIComponent(const std::string& nam) const {
        auto it = _components.find(nam);
        if (it == _components.end()) {
            engine::Log::Error("key is not in the dictionary,key=" + nam);
            return nullptr;
        }
        return dynamic_cast<T*>(it->second.Get());
    }

    // Each only once.
    void AddSelectEvent(Callback<engine::GameObject*> callBack);
    void RemoveSelectEvent(const Callback<engine::GameObject*>& callBack);
    void ClearSelectEvent() { SelectedEvent.clear(); }
    // Runs the select callbacks as a click would (no cool-down).
    void SetSelected();
    void SetIndex(int i) { Index = i; }

protected:
    // An item bound while its object was inactive wakes up later: its
    // binding must not run again then (it would drop the list's handler).
    void Awake() override;

private:
    friend class CgListView;
    bool bound_ = false;
    void OnItemClick(engine::GameObject* go);

    CgListView* owner_ = nullptr;
    engine::Handle<engine::BoxCollider> clickCollider_;  // where the click handler was bound
    engine::Handle<CgButton> clickButton_;
    engine::LifetimeWatch ownerAlive_;
    std::map<std::string, engine::Handle<engine::Object>> _components;
};
