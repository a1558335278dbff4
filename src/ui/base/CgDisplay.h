#pragma once
// Base of plain objects that wrap one scene object made from a template
// (the list view, the popup list, the input mask): the wrapped object, its
// parent, its position in world, local and screen terms, and the depth of
// its content panel. The wrapper does not own the object: Dispose destroys
// it through the asset manager; otherwise it lives with its parent.
#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "toolkit/Panel.h"

class CgDisplay {
public:
    CgDisplay() = default;
    virtual ~CgDisplay() = default;
    CgDisplay(const CgDisplay&) = delete;
    CgDisplay& operator=(const CgDisplay&) = delete;

    float width = 0, height = 0;  // stored only
    std::string url;              // the template path of the wrapped object
    engine::Handle<toolkit::Panel> conePanel;

    virtual engine::GameObject* getDisplayMethod() const { return _display.Get(); }
    virtual void setDisplayMethod(engine::GameObject* go) { _display = go; }
    // Stores the path; the base loads nothing.
    virtual void setURL(const std::string& _url) { url = _url; }
    // Disposes of an object already wrapped, then wraps `dis`.
    virtual void setDisplay(engine::GameObject* dis);
    // Integer form of writing `position`.
    virtual void setPosition(int x, int y);
    // Destroys the wrapped object (through the asset manager); the
    // reference stays stored (and then tests false).
    virtual void Dispose();

    engine::GameObject* display() const { return getDisplayMethod(); }
    void SetDisplayObject(engine::GameObject* go) { setDisplayMethod(go); }

    // Moves the wrapped object under `obj`; with `reset` its local scale,
    // rotation and position are put back as they were.
    void setParent(engine::GameObject* obj, bool reset);
    engine::GameObject* parent() const;

    glm::vec2 position() const;
    void SetPosition(glm::vec2 p);
    glm::vec2 localPosition() const;
    void SetLocalPosition(glm::vec2 p);
    int x() const { return static_cast<int>(position().x); }
    int y() const { return static_cast<int>(position().y); }
    // Through the toolkit's current camera; zero without one.
    glm::vec2 position_screen() const;
    void SetPosition_screen(glm::vec2 p);
    int x_screen() const { return static_cast<int>(position_screen().x); }
    int y_screen() const { return static_cast<int>(position_screen().y); }

    // The UI root's scale, computed once (unit without a root).
    glm::vec3 Rootscale();
    void SetRootscale(const glm::vec3& s) { _root_scale = s; }

    // Under the content panel's object first, then under the wrapped object.
    engine::GameObject* GetChildByName(std::string_view _name) const;
    // -1 without a content panel.
    int depth() const;
    void SetDepth(int d);

protected:
    glm::vec2 _position{0};
    engine::Handle<engine::GameObject> _display;
    glm::vec3 _root_scale{0};
    engine::Handle<engine::GameObject> _parent;
};
