/*
 * Fills a grid with clones of one template item and recycles them through a pool. SetData runs
 * Clean, which pools the bound objects, then binds each element through addItem or, for a long
 * list, hands the data to StartWindow; refresh then numbers, shows and places the items. In
 * windowed mode Rebind does the binding, when the view moves and after addItem or removeItem, and
 * relies on _items_go and boundIndex_ being parallel. Item clicks arrive in OnClickItem, which
 * updates the selection before ClickItemEvent runs.
 */
#include "ui/components/list/CgListView.h"

#include <algorithm>

#include "assets/AssetManager.h"
#include "assets/ObjectCloner.h"
#include "toolkit/Panel.h"
#include "ui/window/Window.h"

namespace {

template <class T>
T* OnChildOrBelow(engine::GameObject* root, std::string_view path, bool includeInactive) {
    engine::GameObject* child = root ? root->Find(path) : nullptr;
    return child ? child->GetComponentInChildren<T>(includeInactive) : nullptr;
}

}  // namespace

void CgListView::setURL(const std::string& _url) {
    url = _url;
    setDisplay(AssetManager::LoadGameObject(_url));
}

void CgListView::setDisplay(engine::GameObject* dis) {
    // A load that yields no live object leaves the display, view, grid and template as they were,
    // although setURL has already stored the new url.
    if (!engine::IsLive(dis)) return;
    setDisplayMethod(dis);
    toolkit::ScrollView* sv = OnChildOrBelow<toolkit::ScrollView>(dis, "Scroll View", false);
    if (!sv) sv = dis->GetComponentInChildren<toolkit::ScrollView>();
    _view = sv;
    toolkit::Grid* grid = nullptr;
    if (sv) {
        grid = OnChildOrBelow<toolkit::Grid>(&sv->gameObject(), "Grid", true);
        if (!grid) grid = sv->gameObject().GetComponentInChildren<toolkit::Grid>(true);
    } else {
        grid = dis->GetComponentInChildren<toolkit::Grid>(true);
    }
    _grid = grid;
    CgListItem* item = OnChildOrBelow<CgListItem>(dis, "Item", true);
    if (!item) item = dis->GetComponentInChildren<CgListItem>(true);
    _item = item;
    // Clones are made from this object, so it stays inactive and TakeItemObject activates each
    // clone itself.
    if (item) item->gameObject().SetActive(false);
}

void CgListView::SetComponent(engine::GameObject* dis, toolkit::ScrollView* sv, toolkit::Grid* grid,
                              CgListItem* item) {
    setDisplayMethod(dis);
    _view = sv;
    _grid = grid;
    _item = item;
    if (engine::IsLive(item)) item->gameObject().SetActive(false);
}

void CgListView::setParent(Window* par, bool isSetParentToWindow) {
    engine::GameObject* root = display();
    if (!root || !engine::IsLive(par)) return;
    if (isSetParentToWindow && par->conePanel) {
        root->SetParent(&par->conePanel->gameObject(), false);
        root->transform().SetLocalScale(glm::vec3(1));
    }
    if (_view) {
        toolkit::Panel* panel = _view->panel();
        if (!panel) panel = _view->gameObject().GetComponent<toolkit::Panel>();
        par->addPanel(panel);
    }
}

void CgListView::setParent(Window* par, float _x, float _y, bool isSetParentToWindow) {
    engine::GameObject* root = display();
    if (!root || !engine::IsLive(par)) return;
    setParent(par, isSetParentToWindow);
    setPosition(_x, _y);
}

void CgListView::setPosition(float x, float y) {
    engine::GameObject* root = display();
    if (!root) return;
    _position = {x, y};
    root->transform().SetLocalPosition({x, y, 0});
}

std::optional<CgListView::Bound> CgListView::TakeItemObject() {
    // Entries whose object has been destroyed are dropped on the way. The template is needed only
    // once the pool has run out.
    while (!removeItems_go.empty()) {
        Bound b = removeItems_go.front();
        removeItems_go.pop_front();
        if (b.go) return b;
    }
    if (!_item) return std::nullopt;
    engine::GameObject* go = ObjectCloner::Clone(&_item->gameObject());
    if (!go) return std::nullopt;
    go->SetName(std::to_string(i++));
    engine::GameObject* parent = _grid ? &_grid->gameObject() : display();
    if (!parent) parent = &_item->gameObject();
    go->SetParent(parent, false);
    go->SetActive(true);
    auto& t = go->transform();
    t.SetLocalScale(glm::vec3(1));
    glm::vec3 p = t.localPosition();
    t.SetLocalPosition({p.x, p.y, 0});
    return Bound{go, go->GetComponent<CgListItem>()};
}

void CgListView::Bind(const Bound& b, std::any data, bool useClick) {
    CgListItem* item = b.item.Get();
    if (!item) return;
    // Must come first: its DoInit empties the select callbacks, so the list's own callback has to
    // be added after it.
    item->SetListView(this, std::move(data), useClick);
    if (useClick) {
        // Item objects can outlive the list, so the callback tests the watch before it uses the
        // list.
        item->AddSelectEvent([this, alive = alive_.Watch()](engine::GameObject* clicked) {
            if (alive) OnClickItem(clicked);
        });
    }
    item->OnInitUI = OnItemInit;
    item->OnDisplayData = OnItemDisplay;
    item->InitUI();
}

engine::GameObject* CgListView::addItem(std::any data, bool useClick) {
    if (windowed_) {
        data_.push_back(std::move(data));
        Rebind();
        // The last element is one of the corners Rebind keeps bound, so a new element normally has
        // an object to return even when it lies out of view.
        return getItemGo(Length() - 1);
    }
    std::optional<Bound> b = TakeItemObject();
    if (!b) return nullptr;
    Bind(*b, std::move(data), useClick);
    // A pooled object is still inactive here and its Index is not set yet. refresh() does both, so
    // it has to follow.
    _items_go.push_back(*b);
    return b->go.Get();
}

const CgListView::Bound* CgListView::BoundAt(int index) const {
    if (index < 0 || index >= Length()) return nullptr;
    if (!windowed_) return &_items_go[static_cast<std::size_t>(index)];
    // boundIndex_ is ascending, and a position in it is also the position in _items_go. With {0,
    // 4, 40, 41, 42, 299}, index 41 is found at position 3, while index 100 lands on 299, does not
    // match and gives nothing.
    auto it = std::lower_bound(boundIndex_.begin(), boundIndex_.end(), index);
    if (it == boundIndex_.end() || *it != index) return nullptr;
    return &_items_go[static_cast<std::size_t>(it - boundIndex_.begin())];
}

bool CgListView::WindowFits(std::size_t count) const {
    // 200 elements are still all bound; 201 is the first count that can be windowed. Clipping and
    // positive cell sizes are required because Rebind works out the wanted cells from the clip
    // rectangle.
    if (count <= static_cast<std::size_t>(kBindAllUpTo) || !_view || !_grid || !_item) return false;
    const toolkit::Panel* panel = _view->panel();
    return panel && panel->hasClipping() && _grid->cellWidth > 0 && _grid->cellHeight > 0;
}

void CgListView::StartWindow(std::vector<std::any> data, bool useClick) {
    // SetData has just run Clean, so _items_go and boundIndex_ both start empty and in step.
    windowed_ = true;
    windowUseClick_ = useClick;
    data_ = std::move(data);
    // The grid places each bound item at the cell of its element.
    _grid->cellOf = [this, alive = alive_.Watch()](const engine::GameObject& go) {
        return alive ? getIndex(&go) : -1;
    };
    // The subscription is kept from one filling to the next. Adding it again for the same view
    // would run Rebind several times per move.
    if (movedView_.Get() != _view.Get()) {
        if (toolkit::ScrollView* old = movedView_.Get()) old->onMoved.Remove(movedId_);
        movedView_ = _view;
        movedId_ = _view->onMoved.Add([this, alive = alive_.Watch()] {
            if (alive) Rebind();
        });
    }
    Rebind();
}

void CgListView::StopWindow() {
    if (!windowed_) return;
    windowed_ = false;
    data_.clear();
    data_.shrink_to_fit();
    boundIndex_.clear();
    if (_grid) _grid->cellOf = nullptr;
}

void CgListView::Rebind() {
    // The subscription to the view outlives windowed mode, so a move can still arrive here after
    // StopWindow.
    if (!windowed_ || !_view || !_grid) return;
    const int count = static_cast<int>(data_.size());
    // The view's clip rectangle in the grid's space.
    const toolkit::Panel* panel = _view->panel();
    const glm::vec4 clip = panel ? panel->finalClipRegion() : glm::vec4(0);
    const glm::mat4 toGrid = _grid->transform().worldToLocalMatrix() * _view->transform().localToWorldMatrix();
    glm::vec2 lo(1e30f), hi(-1e30f);
    // The clip holds its centre in x, y and its size in z, w: (0, -50, 400, 600) has corners at x
    // -200 and 200, y -350 and 250. All four are transformed, since a rotation between view and
    // grid can make any of them the extreme one.
    for (float sx : {-0.5f, 0.5f})
        for (float sy : {-0.5f, 0.5f}) {
            const glm::vec2 c(toGrid * glm::vec4(clip.x + sx * clip.z, clip.y + sy * clip.w, 0, 1));
            lo = glm::min(lo, c);
            hi = glm::max(hi, c);
        }
    const auto [first, last] = _grid->CellsWithin({lo, hi}, count);
    std::vector<int> wanted;
    for (int k = first; k <= last; ++k) wanted.push_back(k);
    // The block's corners, so the scroll view's bounds span every cell.
    const int perLine = _grid->maxPerLine > 0 ? std::min(_grid->maxPerLine, count) : count;
    // With 300 elements, 5 per line and cells 40 to 59 in view, this adds 0, 4 and 299.
    for (int corner : {0, perLine - 1, count - 1})
        if (corner >= 0 && (corner < first || corner > last)) wanted.push_back(corner);
    // The binary search below needs sorted indices, and boundIndex_ takes over this order. Corners
    // can coincide: without a line limit, perLine - 1 and count - 1 are the same cell, which must
    // not be bound twice.
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());

    // Let go of what is no longer wanted, then bind what is missing.
    std::vector<Bound> kept;
    std::vector<int> keptIndex;
    for (std::size_t k = 0; k < _items_go.size(); ++k) {
        // An entry whose object was destroyed is neither kept nor pooled, so its element, if still
        // wanted, gets another object below.
        if (!_items_go[k].go) continue;
        if (std::binary_search(wanted.begin(), wanted.end(), boundIndex_[k])) {
            kept.push_back(_items_go[k]);
            keptIndex.push_back(boundIndex_[k]);
        } else {
            _items_go[k].go->SetActive(false);
            removeItems_go.push_back(_items_go[k]);
        }
    }
    _items_go.clear();
    boundIndex_.clear();
    std::size_t next = 0;
    for (int index : wanted) {
        // Kept and wanted indices both ascend and every kept one is wanted, so a single cursor is
        // enough. A kept item is not bound again and stays as it is.
        if (next < keptIndex.size() && keptIndex[next] == index) {
            _items_go.push_back(kept[next]);
            boundIndex_.push_back(index);
            ++next;
            continue;
        }
        std::optional<Bound> b = TakeItemObject();
        if (!b) break;
        b->go->SetActive(true);
        _items_go.push_back(*b);
        boundIndex_.push_back(index);
        CgListItem* item = b->item.Get();
        // Set before Bind, because the callbacks that Bind runs may read Index.
        if (item) item->Index = index;
        Bind(*b, data_[static_cast<std::size_t>(index)], windowUseClick_);
        // InitUI, run by Bind, hides the marker, so a selected element scrolling back into view
        // has to show it again.
        if (item && item->IsSelected()) item->BeSeleceted(true);
    }
    // The grid is told the number of elements, not of bound objects.
    _grid->cellCount = count;
    _grid->Reposition();
}

void CgListView::Unselect(int index) {
    auto it = std::find(currentSelecteds.begin(), currentSelecteds.end(), index);
    if (it != currentSelecteds.end()) currentSelecteds.erase(it);
}

void CgListView::PoolAt(std::size_t pos, const Bound& entry) {
    engine::GameObject* go = entry.go.Get();
    if (!go) return;
    // An object pooled twice would later be given to two elements.
    bool pooled =
        std::any_of(removeItems_go.begin(), removeItems_go.end(), [go](const Bound& b) { return b.go.Get() == go; });
    if (!pooled) {
        // Objects go in at their old position so that a refill hands them out in the same order.
        // With items A, B, C and X already pooled, Clean leaves A, B, C, X, and element 0 gets A
        // again.
        auto at = pos < removeItems_go.size() ? removeItems_go.begin() + static_cast<std::ptrdiff_t>(pos)
                                              : removeItems_go.end();
        removeItems_go.insert(at, entry);
    }
    go->SetActive(false);
}

void CgListView::removeItem(int index) {
    if (index < 0 || index >= Length()) return;
    if (windowed_) {
        data_.erase(data_.begin() + index);
        Unselect(index);
        // Bound items past it now show the element after theirs.
        for (std::size_t k = 0; k < _items_go.size(); ++k) {
            // Items before the removed element keep their binding. With {0, 4, 40, 41, 42, 299}
            // bound and 41 removed, the objects of 41, 42 and 299 return to the pool, and Rebind
            // then binds 41 to what used to be element 42.
            if (boundIndex_[k] < index) continue;
            if (_items_go[k].go) _items_go[k].go->SetActive(false);
            removeItems_go.push_back(_items_go[k]);
            boundIndex_[k] = -1;
        }
        // Runs backwards so that an erase does not shift the positions still to be visited.
        for (std::size_t k = _items_go.size(); k-- > 0;)
            if (boundIndex_[k] < 0) {
                _items_go.erase(_items_go.begin() + static_cast<std::ptrdiff_t>(k));
                boundIndex_.erase(boundIndex_.begin() + static_cast<std::ptrdiff_t>(k));
            }
        Rebind();
        return;
    }
    PoolAt(static_cast<std::size_t>(index), _items_go[static_cast<std::size_t>(index)]);
    Unselect(index);
    // The items behind it move up by one here, but their Index is only renewed by refresh().
    _items_go.erase(_items_go.begin() + index);
}

void CgListView::Clean(bool _refresh) {
    if (windowed_) {
        for (const Bound& b : _items_go) {
            if (b.go) b.go->SetActive(false);
            removeItems_go.push_back(b);
        }
        currentSelecteds.clear();
        StopWindow();
    }
    // After the windowed branch these objects are already in the pool, so PoolAt adds nothing for
    // them.
    for (std::size_t p = 0; p < _items_go.size(); ++p) {
        PoolAt(p, _items_go[p]);
        Unselect(static_cast<int>(p));
    }
    _items_go.clear();
    if (_refresh) refresh(true);
}

void CgListView::refresh(bool clearSelected) {
    if (windowed_) {
        // Cleared before Rebind, which shows the marker on newly bound items that are still
        // selected.
        if (clearSelected) currentSelecteds.clear();
        for (std::size_t p = 0; p < _items_go.size(); ++p) {
            if (CgListItem* item = _items_go[p].item.Get()) {
                item->Index = boundIndex_[p];
                item->displayData(item->Data);
            }
        }
        if (_view) _view->ResetPosition();  // a move rebinds; an unmoved view is rebound here
        Rebind();
        return;
    }
    // Once entries without an object are gone, a position in _items_go equals the item's index and
    // the loop below can use each object untested.
    for (std::size_t k = _items_go.size(); k-- > 0;)
        if (!_items_go[k].go) _items_go.erase(_items_go.begin() + static_cast<std::ptrdiff_t>(k));
    for (std::size_t p = 0; p < _items_go.size(); ++p) {
        engine::GameObject* go = _items_go[p].go.Get();
        go->SetActive(true);
        if (CgListItem* item = _items_go[p].item.Get()) {
            item->Index = static_cast<int>(p);
            item->displayData(item->Data);
        }
    }
    if (_grid) _grid->Reposition();
    if (_view) _view->ResetPosition();
    // This empties only the list of indices; UnSelected() is the call that also hides the markers.
    if (clearSelected) currentSelecteds.clear();
}

engine::GameObject* CgListView::getItemGo(int index) const {
    const Bound* b = BoundAt(index);
    return b ? b->go.Get() : nullptr;
}

int CgListView::getIndex(const engine::GameObject* itemDisplay) const {
    if (!itemDisplay) return -1;
    for (std::size_t k = 0; k < _items_go.size(); ++k)
        if (_items_go[k].go.Get() == itemDisplay) return windowed_ ? boundIndex_[k] : static_cast<int>(k);
    // Pooled objects and objects of other lists end up here.
    return -1;
}

std::vector<engine::GameObject*> CgListView::Items_go() const {
    std::vector<engine::GameObject*> out;
    for (const Bound& b : _items_go)
        if (b.go) out.push_back(b.go.Get());
    return out;
}

std::vector<engine::GameObject*> CgListView::RemoveItems_go() const {
    std::vector<engine::GameObject*> out;
    for (const Bound& b : removeItems_go)
        if (b.go) out.push_back(b.go.Get());
    return out;
}

void CgListView::SetSelected(int index) {
    // Goes through the item's select callbacks, so the selection changes only if the item was
    // bound with useClick. An element without a bound object is ignored.
    if (CgListItem* item = GetItem(index)) item->SetSelected();
}

void CgListView::UnSelected(const std::any& param) {
    // Works on a copy, since an overridden BeSeleceted may change the selection. Elements out of
    // view have no marker to hide but are deselected all the same.
    std::vector<int> selected = currentSelecteds;
    for (int index : selected)
        if (CgListItem* item = GetItem(index)) item->BeSeleceted(false, param);
    currentSelecteds.clear();
}

void CgListView::OnClickItem(engine::GameObject* go) {
    // With IsCanSelected off, ClickItemEvent does not run either.
    if (!IsCanSelected || !engine::IsLive(go)) return;
    if (selectedType == SelectedType::One) {
        // The selected element may have no object because it was scrolled out of view; current is
        // then null, as it is when nothing is selected.
        CgListItem* current = CurrentIndex() >= 0 ? GetItem(CurrentIndex()) : nullptr;
        if (current) {
            current->BeSeleceted(false);
        } else {
            // Every bound item (a long list binds only some).
            for (std::size_t k = _items_go.size(); k-- > 0;)
                if (CgListItem* item = _items_go[k].item.Get()) item->BeSeleceted(false);
        }
        currentSelecteds.clear();
    }
    int index = getIndex(go);
    currentSelecteds.push_back(index);
    if (CgListItem* item = GetItem(index)) item->BeSeleceted(true);
    // Comes last: the handler already sees the new selection, and no member is used after it,
    // should it refill the list.
    ClickItemEvent(index);
}
