/*
 * Tells the component registry how to fill the ad and promotion components from an object
 * template. Each registration pairs a component name with a function that copies named template
 * fields into the members of a new component.
 */
#include "services/ServicesTypes.h"

#include "services/ads/HouseAdViews.h"
#include "services/promo/InterpolateNewComponent.h"
#include "toolkit/ComponentRegistry.h"
#include "toolkit/Label.h"
#include "toolkit/TemplateFields.h"
#include "toolkit/Texture.h"
#include "toolkit/Widget.h"
#include "ui/UITypes.h"

void RegisterServicesTypes() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a nested call made during registration would return at once
    // instead of recursing.
    done = true;
    UITypes::Register();
    using toolkit::ComponentRegistry;
    using toolkit::TemplateFields;
    ComponentRegistry::Register<HouseAdView>("HouseAdView", [](HouseAdView& v, TemplateFields& f) {
        // Read takes plain values such as kind and pos, ReadRef takes links to other objects or
        // components; the quoted names have to match those used in the templates.
        f.Read("kind", v.kind);
        f.ReadRef("picture", v.picture);
        f.ReadRef("house", v.house);
        f.ReadRef("title", v.title);
        f.ReadRef("closeBtn", v.closeBtn);
        f.ReadRef("countdown", v.countdown);
        f.ReadRef("tapArea", v.tapArea);
    });
    ComponentRegistry::Register<InterpolateNewComponent>(
        "InterpolateNewComponent", [](InterpolateNewComponent& c, TemplateFields& f) {
            f.ReadRef("title", c.title);
            f.ReadRef("rawImg", c.rawImg);
            f.ReadRef("state1", c.state1);
            f.ReadRef("state2", c.state2);
            f.ReadRef("adIcon", c.adIcon);
            f.Read("pos", c.pos);
            f.ReadRef("btnInstall", c.btnInstall);
        });
}
