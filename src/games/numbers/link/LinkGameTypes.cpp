/*
 * Registers the two component types by name, with the reader that fills the game's fields from its
 * template.
 */
#include "games/numbers/link/LinkGameTypes.h"

#include "games/numbers/link/LinkPoint.h"
#include "games/numbers/link/LinkPointGame.h"
#include "toolkit/ComponentRegistry.h"
#include "toolkit/TemplateFields.h"

void RegisterLinkGameTypes() {
    // The flag is set before registering, so every later call returns at once.
    static bool done = false;
    if (done) return;
    done = true;
    using toolkit::ComponentRegistry;
    using toolkit::TemplateFields;
    // Reads no fields: the point finds its own sprite and label in DoInit.
    ComponentRegistry::Register<LinkPoint>("LinkPoint", [](LinkPoint&, TemplateFields&) {});
    ComponentRegistry::Register<LinkPointGame>("LinkPointGame", [](LinkPointGame& g, TemplateFields& f) {
        f.ReadRef("source", g.source);
        f.ReadRef("pointParent", g.pointParent);
        f.ReadRef("lineSource", g.lineSource);
        f.ReadRef("lineParent", g.lineParent);
        f.ReadRef("Img", g.Img);
        f.ReadRef("curTarget", g.curTarget);
        f.ReadRef("curNum", g.curNum);
        f.Read("showImgSecond", g.showImgSecond);
        f.Read("showImgAlphaSecond", g.showImgAlphaSecond);
    });
}
