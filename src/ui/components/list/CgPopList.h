#pragma once
// A text-list face for a popup-list widget: option texts in, the chosen
// text and its position out, OnChange after each change.
#include <memory>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "toolkit/PopupList.h"
#include "ui/base/CgDisplay.h"
#include "util/Callback.h"

class CgPopList : public CgDisplay {
public:
    using ChangeHandle = Callback<>;

    engine::Handle<toolkit::PopupList> self;
    ChangeHandle OnChange;

    // Wraps `dis` (disposing of an object wrapped before) and follows its
    // popup's changes; nothing for nothing.
    void setDisplay(engine::GameObject* dis) override;
    void init(const std::vector<std::string>& list);
    void addItem(const std::string& item);
    // Empty without a popup.
    std::vector<std::string> List() const;
    // -1 without options or a popup.
    int index() const;
    // "" without a popup.
    std::string value() const;
    int Count() const { return static_cast<int>(List().size()); }

private:
    engine::LifetimeOwner alive_;
};
