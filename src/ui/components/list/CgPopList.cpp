/*
 * Wraps a popup-list widget behind plain strings and an index; until setDisplay finds a PopupList
 * on a live object, the writers do nothing and the readers return an empty result or -1.
 */
#include "ui/components/list/CgPopList.h"

#include <memory>

void CgPopList::setDisplay(engine::GameObject* dis) {
    if (!engine::IsLive(dis)) return;
    CgDisplay::setDisplay(dis);
    self = dis->GetComponent<toolkit::PopupList>();
    if (!self) return;
    // The popup outlives no wrapper that forgets it: the token ends the subscription's effect.
    self->onChange.Add([this, alive = alive_.Watch()](toolkit::PopupList&) {
        if (alive) OnChange();
    });
}

void CgPopList::init(const std::vector<std::string>& list) {
    if (self) self->items = list;
}

void CgPopList::addItem(const std::string& item) {
    if (self) self->AddItem(item);
}

std::vector<std::string> CgPopList::List() const { return self ? self->items : std::vector<std::string>{}; }

int CgPopList::index() const {
    // An empty option list gives -1 here, whatever position the widget itself would report.
    if (!self || self->items.empty()) return -1;
    return self->index();
}

std::string CgPopList::value() const { return self ? self->value() : std::string(); }
