#pragma once
// The tween kinds: position, scale, rotation (euler degrees, so 0 to 360
// turns once), alpha (of the object's widget or panel), colour, width and
// height (of its widget). Each has `from`, `to`, a `value` and Begin() that
// starts it from the current value.
#include <glm/glm.hpp>

#include "toolkit/Color.h"
#include "toolkit/Tweener.h"

namespace toolkit {

class TemplateFields;
class Widget;
class Panel;

class TweenPosition : public Tweener {
public:
    // Reads this kind's fields of an object template.
    static void BindTemplateFields(TweenPosition& tweenPosition, TemplateFields& fields);

    glm::vec3 from{0}, to{0};
    bool worldSpace = false;
    glm::vec3 value() const;
    // An anchored widget is moved with its anchors.
    void SetValue(const glm::vec3& v);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    static TweenPosition* Begin(engine::GameObject& go, float duration, const glm::vec3& pos, bool worldSpace = false);

protected:
    void OnUpdate(float f, bool finished) override;
};

class TweenScale : public Tweener {
public:
    glm::vec3 from{1}, to{1};
    glm::vec3 value() const;
    void SetValue(const glm::vec3& v);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    static TweenScale* Begin(engine::GameObject& go, float duration, const glm::vec3& scale);

protected:
    void OnUpdate(float f, bool finished) override;
};

class TweenRotation : public Tweener {
public:
    // Reads this kind's fields of an object template.
    static void BindTemplateFields(TweenRotation& tweenRotation, TemplateFields& fields);

    glm::vec3 from{0}, to{0};  // euler degrees
    bool quaternionLerp = false;
    glm::vec3 value() const;
    void SetValue(const glm::vec3& degrees);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    static TweenRotation* Begin(engine::GameObject& go, float duration, const glm::vec3& degrees);

protected:
    void OnUpdate(float f, bool finished) override;
};

class TweenAlpha : public Tweener {
public:
    float from = 1, to = 1;
    float value() const;
    void SetValue(float a);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    static TweenAlpha* Begin(engine::GameObject& go, float duration, float alpha);

protected:
    void OnUpdate(float f, bool finished) override;
};

class TweenColor : public Tweener {
public:
    Color from = colors::white, to = colors::white;
    Color value() const;
    void SetValue(const Color& c);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    static TweenColor* Begin(engine::GameObject& go, float duration, const Color& color);

protected:
    void OnUpdate(float f, bool finished) override;
};

class TweenWidth : public Tweener {
public:
    int from = 100, to = 100;
    int value() const;
    void SetValue(int w);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    static TweenWidth* Begin(engine::GameObject& go, float duration, int width);

protected:
    void OnUpdate(float f, bool finished) override;
};

class TweenHeight : public Tweener {
public:
    int from = 100, to = 100;
    int value() const;
    void SetValue(int h);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    static TweenHeight* Begin(engine::GameObject& go, float duration, int height);

protected:
    void OnUpdate(float f, bool finished) override;
};

}  // namespace toolkit
