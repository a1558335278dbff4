/*
 * Registers the drag components by name; only the follow component has a field reader, which fills
 * IsActive and IsCenter from the template.
 */
#include "ui/components/drag/DragTypes.h"

#include "toolkit/ComponentRegistry.h"
#include "toolkit/TemplateFields.h"
#include "ui/components/drag/CgUIDragFollowComponent.h"
#include "ui/components/drag/CgUIDragNeedComponent.h"

void RegisterDragTypes() {
    using toolkit::ComponentRegistry;
    using toolkit::TemplateFields;
    // Templates refer to these strings, so changing one here means changing the templates too.
    ComponentRegistry::Register<CgUIDragComponent>("CgUIDragComponent");
    ComponentRegistry::Register<CgUIDragFollowComponent>(
        "CgUIDragFollowComponent", [](CgUIDragFollowComponent& c, TemplateFields& f) {
            f.Read("IsActive", c.IsActive);
            f.Read("IsCenter", c.IsCenter);
        });
    ComponentRegistry::Register<CgUIDragNeedComponent>("CgUIDragNeedComponent");
}
