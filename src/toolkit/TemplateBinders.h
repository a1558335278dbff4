#pragma once
// What several kinds' template binders share: the pivot names, and the
// fields every tween reads. Each kind's own binder is its static
// BindTemplateFields, beside its class; RegisterToolkitComponents
// (BuiltinBinders.cpp) registers them by type name.
#include <initializer_list>
#include <utility>

#include "toolkit/TemplateFields.h"
#include "toolkit/Tweener.h"
#include "toolkit/Widget.h"

namespace toolkit {

inline const std::initializer_list<std::pair<const char*, Pivot>> kPivotNames = {
    {"TopLeft", Pivot::TopLeft}, {"Top", Pivot::Top},       {"TopRight", Pivot::TopRight},
    {"Left", Pivot::Left},       {"Center", Pivot::Center}, {"Right", Pivot::Right},
    {"BottomLeft", Pivot::BottomLeft}, {"Bottom", Pivot::Bottom}, {"BottomRight", Pivot::BottomRight}};

// Method, style, duration, delay and the rest of Tweener (Tweener.cpp).
void BindTweenerFields(Tweener& t, TemplateFields& f);

// Every tween reads its start and end values the same way.
template <class T>
void BindTweenFromTo(T& t, TemplateFields& f) {
    BindTweenerFields(t, f);
    f.Read("from", t.from);
    f.Read("to", t.to);
}

}  // namespace toolkit
