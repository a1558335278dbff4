#pragma once
// Binds an ordered list of data values to item widgets cloned from one
// template item ("Item", kept inactive) inside a scroll view ("Scroll View")
// and a grid ("Grid"). Items are recycled between fillings: a refill
// creates objects only when it needs more than any filling before. The
// owning window sets OnItemInit (look up sub-widgets) and OnItemDisplay
// (fill them); clicks update the selection (one or several) and then run
// ClickItemEvent with the item's index.
//
// A long list (more than kBindAllUpTo elements) in a clipping scroll view
// with a grid keeps objects only for the cells in and next to the view, and
// for the block's corner cells (so the scroll view measures the whole
// block); scrolling rebinds them. Indices stay data indices: Length is the
// number of elements and GetItem gives nothing for an element out of view.
//
//   list = std::make_unique<CgListView>();
//   list->setDisplay(listObj);
//   list->setParent(this, true);              // this: the window
//   list->OnItemDisplay = [](CgListItem* item, const std::any& d) { ... };
//   list->SetData(records);
//
// The list does not own its objects: they live with its root object.
#include <any>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "toolkit/Grid.h"
#include "toolkit/ScrollView.h"
#include "ui/base/CgDisplay.h"
#include "ui/components/list/CgListItem.h"
#include "util/Callback.h"

class Window;

class CgListView : public CgDisplay {
    // An item object with its CgListItem (looked up once).
    struct Bound {
        engine::Handle<engine::GameObject> go;
        engine::Handle<CgListItem> item;
    };

public:
    enum class SelectedType { One = 0, More = 1 };
    using MouseHandle = Callback<int>;

    CgListView() = default;

    Callback<CgListItem*> OnItemInit;
    Callback<CgListItem*, const std::any&> OnItemDisplay;
    SelectedType selectedType = SelectedType::One;
    int selecteCount = -1;
    MouseHandle ClickItemEvent;
    bool IsCanSelected = true;
    int i = 0;  // number given to the next cloned item

    // --- setting up ---
    void setURL(const std::string& _url) override;
    // Finds the scroll view, grid and template item under `dis`.
    void setDisplay(engine::GameObject* dis) override;
    virtual void SetComponent(engine::GameObject* dis, toolkit::ScrollView* sv, toolkit::Grid* grid,
                              CgListItem* item);
    // With the flag, the root object goes under the window's panel object
    // (local position kept, scale 1); the scroll view's panel is listed
    // with the window so it draws in the window's depth range.
    void setParent(Window* par, bool isSetParentToWindow = true);
    void setParent(Window* par, float _x, float _y, bool isSetParentToWindow = true);
    void setPosition(float x, float y);

    // --- data ---
    // One item per element; nothing for no list. Elements that are nothing
    // (null pointers or handles, empty optionals) are skipped.
    template <class T>
    void SetData(const std::vector<T>* list, bool clearSelected = false, bool useClick = true);
    template <class T>
    void SetData(const std::vector<T>& list, bool clearSelected = false, bool useClick = true) {
        SetData(&list, clearSelected, useClick);
    }
    // One more item bound to `data`; nothing without a template item.
    engine::GameObject* addItem(std::any data = {}, bool useClick = true);
    void removeItem(int index);
    void Clean(bool _refresh = true);
    void refresh(bool clearSelected = false);

    static constexpr int kBindAllUpTo = 200;

    // --- access ---
    int Length() const { return windowed_ ? static_cast<int>(data_.size()) : static_cast<int>(_items_go.size()); }
    // Whether only the cells near the view have objects (a long list).
    bool Windowed() const { return windowed_; }
    template <class T = CgListItem>
    T* GetItem(int index) const {
        const Bound* bound = BoundAt(index);
        if (!bound || !bound->go) return nullptr;
        const Bound& b = *bound;
        if constexpr (std::is_same_v<T, CgListItem>)
            return b.item.Get();
        else if constexpr (std::is_base_of_v<CgListItem, T>)
            // A game's item class is the item looked up when it was bound.
            return dynamic_cast<T*>(b.item.Get());
        else
            return b.go->GetComponent<T>();
    }
    template <class T = CgListItem>
    std::vector<T*> GetItems() const {
        std::vector<T*> out;
        for (int k = 0; k < Length(); ++k)
            if (T* t = GetItem<T>(k)) out.push_back(t);
        return out;
    }
    engine::GameObject* getItemGo(int index) const;
    int getIndex(const engine::GameObject* itemDisplay) const;
    toolkit::ScrollView* View() const { return _view.Get(); }
    toolkit::Grid* Grid() const { return _grid.Get(); }
    std::vector<engine::GameObject*> Items_go() const;
    std::vector<engine::GameObject*> RemoveItems_go() const;
    CgListItem* TemplateItem() const { return _item.Get(); }

    // --- selection ---
    const std::vector<int>& CurrentSelectedIndexs() const { return currentSelecteds; }
    void SetCurrentSelectedIndexs(std::vector<int> indexs) { currentSelecteds = std::move(indexs); }
    int CurrentIndex() const { return currentSelecteds.empty() ? -1 : currentSelecteds.front(); }
    int SelecteCount() const { return selectedType == SelectedType::One ? 1 : selecteCount; }
    // As a click on that item (without the cool-down).
    void SetSelected(int index);
    void UnSelected(const std::any& param = {});

    // Tests false once the list is gone; items check it before calling back.
    engine::LifetimeWatch AliveToken() const { return alive_.Watch(); }

private:
    template <class T>
    static bool IsNothing(const T& v);
    // The bound item at data index `index`, or nothing.
    const Bound* BoundAt(int index) const;
    // An unbound item object: from the pool, else a new clone.
    std::optional<Bound> TakeItemObject();
    void Bind(const Bound& b, std::any data, bool useClick);
    // Windowed: binds the cells near the view, lets the rest go.
    bool WindowFits(std::size_t count) const;
    void StartWindow(std::vector<std::any> data, bool useClick);
    void StopWindow();
    void Rebind();
    void OnClickItem(engine::GameObject* go);
    void PoolAt(std::size_t pos, const Bound& entry);
    void Unselect(int index);

    std::vector<Bound> _items_go;
    std::deque<Bound> removeItems_go;  // taken from the front on every bind
    engine::Handle<toolkit::ScrollView> _view;
    engine::Handle<toolkit::Grid> _grid;
    engine::Handle<CgListItem> _item;
    std::vector<int> currentSelecteds;
    // Windowed only: every element, the data index of each bound item
    // (parallel to _items_go, ascending), and the subscription to the view.
    bool windowed_ = false;
    bool windowUseClick_ = true;
    std::vector<std::any> data_;
    std::vector<int> boundIndex_;
    std::uint64_t movedId_ = 0;
    engine::Handle<toolkit::ScrollView> movedView_;
    engine::LifetimeOwner alive_;
};

template <class T>
bool CgListView::IsNothing(const T& v) {
    if constexpr (std::is_pointer_v<T>)
        return v == nullptr;
    else if constexpr (requires { v.Get(); static_cast<bool>(v); })
        return !static_cast<bool>(v);
    else if constexpr (requires { v.has_value(); })
        return !v.has_value();
    else
        return false;
}

template <class T>
void CgListView::SetData(const std::vector<T>* list, bool clearSelected, bool useClick) {
    if (_grid) _grid->hideInactive = true;
    if (!list) return;
    Clean(false);
    std::vector<std::any> elements;
    elements.reserve(list->size());
    for (const T& element : *list) {
        if constexpr (!std::is_same_v<T, int>) {
            if (IsNothing(element)) continue;
        }
        elements.emplace_back(element);
    }
    if (WindowFits(elements.size())) {
        StartWindow(std::move(elements), useClick);
    } else {
        for (std::any& element : elements) addItem(std::move(element), useClick);
    }
    refresh(clearSelected);
}
