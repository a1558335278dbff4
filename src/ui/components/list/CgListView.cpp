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

engine::GameObject* CgListView::addItem(std::any data, bool useClick) {
    engine::GameObject* go = nullptr;
    CgListItem* item = nullptr;
    while (!go && !removeItems_go.empty()) {
        go = removeItems_go.front().go.Get();
        item = removeItems_go.front().item.Get();
        removeItems_go.pop_front();
    }
    if (!go) {
        if (!_item) return nullptr;
        go = ObjectCloner::Clone(&_item->gameObject());
        if (!go) return nullptr;
        go->SetName(std::to_string(i++));
        engine::GameObject* parent = _grid ? &_grid->gameObject() : display();
        if (!parent) parent = &_item->gameObject();
        go->SetParent(parent, false);
        go->SetActive(true);
        auto& t = go->transform();
        t.SetLocalScale(glm::vec3(1));
        glm::vec3 p = t.localPosition();
        t.SetLocalPosition({p.x, p.y, 0});
        item = go->GetComponent<CgListItem>();
    }
    if (item) {
        item->SetListView(this, std::move(data), useClick);
        if (useClick) {
            item->AddSelectEvent([this, alive = alive_.Watch()](engine::GameObject* clicked) {
                if (alive) OnClickItem(clicked);
            });
        }
        item->OnInitUI = OnItemInit;
        item->OnDisplayData = OnItemDisplay;
        item->InitUI();
    }
    _items_go.push_back({go, item});
    return go;
}

void CgListView::Unselect(int index) {
    auto it = std::find(currentSelecteds.begin(), currentSelecteds.end(), index);
    if (it != currentSelecteds.end()) currentSelecteds.erase(it);
}

void CgListView::PoolAt(std::size_t pos, const Bound& entry) {
    engine::GameObject* go = entry.go.Get();
    if (!go) return;
    bool pooled =
        std::any_of(removeItems_go.begin(), removeItems_go.end(), [go](const Bound& b) { return b.go.Get() == go; });
    if (!pooled) {
        auto at = pos < removeItems_go.size() ? removeItems_go.begin() + static_cast<std::ptrdiff_t>(pos)
                                              : removeItems_go.end();
        removeItems_go.insert(at, entry);
    }
    go->SetActive(false);
}

void CgListView::removeItem(int index) {
    if (index < 0 || index >= Length()) return;
    PoolAt(static_cast<std::size_t>(index), _items_go[static_cast<std::size_t>(index)]);
    Unselect(index);
    _items_go.erase(_items_go.begin() + index);
}

void CgListView::Clean(bool _refresh) {
    for (std::size_t p = 0; p < _items_go.size(); ++p) {
        PoolAt(p, _items_go[p]);
        Unselect(static_cast<int>(p));
    }
    _items_go.clear();
    if (_refresh) refresh(true);
}

void CgListView::refresh(bool clearSelected) {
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
    if (clearSelected) currentSelecteds.clear();
}

engine::GameObject* CgListView::getItemGo(int index) const {
    if (index < 0 || index >= Length()) return nullptr;
    return _items_go[static_cast<std::size_t>(index)].go.Get();
}

int CgListView::getIndex(const engine::GameObject* itemDisplay) const {
    if (!itemDisplay) return -1;
    for (std::size_t k = 0; k < _items_go.size(); ++k)
        if (_items_go[k].go.Get() == itemDisplay) return static_cast<int>(k);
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
    if (CgListItem* item = GetItem(index)) item->SetSelected();
}

void CgListView::UnSelected(const std::any& param) {
    std::vector<int> selected = currentSelecteds;
    for (int index : selected)
        if (CgListItem* item = GetItem(index)) item->BeSeleceted(false, param);
    currentSelecteds.clear();
}

void CgListView::OnClickItem(engine::GameObject* go) {
    if (!IsCanSelected || !engine::IsLive(go)) return;
    if (selectedType == SelectedType::One) {
        CgListItem* current = CurrentIndex() >= 0 ? GetItem(CurrentIndex()) : nullptr;
        if (current) {
            current->BeSeleceted(false);
        } else {
            for (int k = Length() - 1; k >= 0; --k)
                if (CgListItem* item = GetItem(k)) item->BeSeleceted(false);
        }
        currentSelecteds.clear();
    }
    int index = getIndex(go);
    currentSelecteds.push_back(index);
    if (CgListItem* item = GetItem(index)) item->BeSeleceted(true);
    ClickItemEvent(index);
}
