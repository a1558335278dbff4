/*
 * Turns an object into a clickable, selectable cell of a list. SetListView records the owner, runs
 * DoInit to bind the click and drag targets, then passes the data through Attach to displayData. A
 * click or SetSelected ends in OnItemClick, which runs the callbacks in SelectedEvent; the list
 * changes its selection from one of those. The list recycles its objects, so DoInit has to stand
 * being run again on an item that is already bound.
 */
#include "ui/components/list/CgListItem.h"

#include <algorithm>

#include "toolkit/Widget.h"
#include "ui/components/list/CgListView.h"
#include "ui/widget/CgButton.h"
#include "ui/widget/UtilsWidget.h"

// owner_ is a plain pointer that can outlast the list, so it is handed out only while the watch
// still holds.
CgListView* CgListItem::ListOwner() const { return ownerAlive_ ? owner_ : nullptr; }

bool CgListItem::IsSelected() const {
    CgListView* list = ListOwner();
    if (!list) return false;
    // The selection holds data indices, so Index must be up to date before this is asked.
    const auto& sel = list->CurrentSelectedIndexs();
    return std::find(sel.begin(), sel.end(), Index) != sel.end();
}

void CgListItem::Awake() {
    if (bound_) {
        DisplayObject = &gameObject();
        return;
    }
    CgNewUIMono::Awake();
}

void CgListItem::SetListView(CgListView* list, std::any _data, bool useClick) {
    DisplayObject = &gameObject();
    bound_ = true;
    useDefaultClick = useClick;
    if (list && list->View() && dragScrollView) dragScrollView->scrollView = list->View();
    owner_ = list;
    ownerAlive_ = list ? list->AliveToken() : engine::LifetimeWatch();
    IsCanInit = true;
    DoInit();
    Attach(std::move(_data));
}

void CgListItem::Init() {
    DisplayObject = &gameObject();
    bound_ = true;
    IsCanInit = true;
    DoInit();
}

bool CgListItem::DoInit() {
    if (!IsCanInit) return false;
    if (useDefaultClick && DisplayObject) {
        if (!DragCollider) {
            DragCollider = gameObject().GetComponent<engine::BoxCollider>();
            // An existing collider wins; only an object without one gets a click target built from
            // its widget.
            if (!DragCollider) {
                if (auto* widget = gameObject().GetComponent<toolkit::Widget>())
                    DragCollider = UtilsWidget::WidgetToButton(widget, useUIButton);
            }
        }
        if (clickButton_ && clickCollider_ == DragCollider) {
            // Bound before to this collider: the handler is the same, only the cool-down may differ.
            clickButton_->SetCdSecond(ClickCdTime);
        } else if (DragCollider) {
            engine::Handle<CgListItem> self(this);
            UtilsWidget::SetOnClick(
                DragCollider.Get(),
                [self](engine::GameObject* go) {
                    if (self) self->OnItemClick(go);
                },
                UtilsWidget::EventType::Set, true, ClickCdTime);
            // Remembered so that the next binding finds the same collider and takes the short path
            // above instead of setting the handler again.
            clickCollider_ = DragCollider;
            clickButton_ = DragCollider->gameObject().GetComponent<CgButton>();
        }
    }
    if (CanDragListView && DragCollider &&
        !(dragScrollView && &dragScrollView->gameObject() == &DragCollider->gameObject()))
        dragScrollView = DragCollider->gameObject().GetOrAddComponent<toolkit::DragScrollView>();
    // A recycled item must not carry select callbacks over from its last binding. Whoever binds it
    // adds its own after this, as CgListView::Bind does.
    SelectedEvent.clear();
    return true;
}

void CgListItem::InitUI() {
    SetActive(BeselectedObj.Get(), false);
    OnInitUI(this);
}

void CgListItem::Attach(std::any _data) {
    Data = std::move(_data);
    displayData(Data);
}

void CgListItem::displayData(const std::any& _data) { OnDisplayData(this, _data); }

void CgListItem::BeSeleceted(bool flag, const std::any& /*param*/) { SetActive(BeselectedObj.Get(), flag); }

void CgListItem::AddUIComponent(const std::string& nam, engine::Object* obj) {
    if (nam.empty()) return;
    _components[nam] = engine::Handle<engine::Object>(obj);
}

void CgListItem::AddSelectEvent(Callback<engine::GameObject*> callBack) {
    if (!callBack) return;
    if (std::any_of(SelectedEvent.begin(), SelectedEvent.end(), [&](const auto& c) { return c.SameAs(callBack); }))
        return;
    SelectedEvent.push_back(std::move(callBack));
}

void CgListItem::RemoveSelectEvent(const Callback<engine::GameObject*>& callBack) {
    std::erase_if(SelectedEvent, [&](const auto& c) { return c.SameAs(callBack); });
}

void CgListItem::SetSelected() { OnItemClick(&gameObject()); }

void CgListItem::OnItemClick(engine::GameObject* /*go*/) {
    // Last added first, on a copy: a callback may change the list.
    std::vector<Callback<engine::GameObject*>> callbacks = SelectedEvent;
    // Only the stored list is purged here; the copy may still hold empty callbacks, hence the test
    // before each call.
    std::erase_if(SelectedEvent, [](const auto& c) { return !c; });
    engine::Handle<CgListItem> self(this);
    for (auto it = callbacks.rbegin(); it != callbacks.rend(); ++it) {
        // A callback may have destroyed this item. The handle and the copy are locals, so the loop
        // can notice it and stop before it touches a member.
        if (!self) return;
        if (*it) (*it)(&gameObject());
    }
}
