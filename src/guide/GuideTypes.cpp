/*
 * Registers the overlay component with a reader that fills its handles and tip spacing from named
 * template fields, once per process.
 */
#include "guide/GuideTypes.h"

#include "guide/UICourse.h"
#include "toolkit/ComponentRegistry.h"
#include "toolkit/TemplateFields.h"
#include "ui/components/UIComponentTypes.h"

void GuideTypes::Register() {
    static bool done = false;
    if (done) return;
    done = true;
    UIComponentTypes::Register();
    toolkit::ComponentRegistry::Register<UICourse>("UICourse", [](UICourse& c, toolkit::TemplateFields& f) {
        // The strings are the template's keys, so renaming a member must leave them unchanged.
        f.ReadRef("panel", c.panel);
        f.ReadRef("cube", c.cube);
        f.ReadRef("tweenFinger", c.tweenFinger);
        f.ReadRef("clickFinger", c.clickFinger);
        f.ReadRef("tip", c.tip);
        f.ReadRef("allBg", c.allBg);
        f.ReadRef("skip", c.skip);
        f.Read("space", c.space);
    });
}
