#pragma once
// A choice among option texts: a click opens a drawn list of the options
// below (or above) the widget, on top of everything; a click on an option
// selects it, a press anywhere else closes the list. `onChange` is raised
// after the value changed; `textLabel` shows the value.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "toolkit/Color.h"
#include "toolkit/Notification.h"
#include "toolkit/UIEventHandler.h"

namespace toolkit {

class TemplateFields;
class Atlas;
class Font;
class Label;
class Sprite;

class PopupList : public engine::Component, public UIEventHandler {
public:
    // Reads this kind's fields of an object template.
    static void BindTemplateFields(PopupList& popupList, TemplateFields& fields);

    enum class Position { Auto, Above, Below };

    PopupList();

    std::vector<std::string> items;
    std::shared_ptr<Atlas> atlas;
    std::string backgroundSprite, highlightSprite;
    std::shared_ptr<Font> font;
    int fontSize = 24;
    Color textColor = colors::black;
    Color backgroundColor = colors::white;
    Color highlightColor{0.85f, 0.9f, 1.0f, 1.0f};
    Position position = Position::Auto;
    glm::vec2 padding{12, 8};
    engine::Handle<Label> textLabel;
    Notification<PopupList&> onChange;

    const std::string& value() const { return value_; }
    // Any text may be set; an option or not.
    void SetValue(std::string v, bool notify = true);
    // Position of the value among the items, -1 when it is none of them.
    int index() const;
    void AddItem(std::string item) { items.push_back(std::move(item)); }
    void Clear() { items.clear(); }

    bool isOpen() const { return static_cast<bool>(drop_); }
    void Show();
    void Close();
    // The drawn list while open (for tests and automation).
    engine::GameObject* dropObject() const { return drop_.Get(); }

    void OnClick() override;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    Sprite* AddSprite(engine::GameObject& go, const std::string& name, const Color& c, int depth);

    std::string value_;
    engine::Handle<engine::GameObject> drop_;
};

}  // namespace toolkit
