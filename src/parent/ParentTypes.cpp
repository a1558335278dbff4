/*
 * Registers the component types once per process, lower layers first; ParentCenterItem comes last,
 * with its template field "com" read as a reference, and later calls return at once.
 */
#include "parent/ParentTypes.h"

#include "parent/ParentCenterItem.h"
#include "services/ServicesTypes.h"
#include "toolkit/ComponentRegistry.h"
#include "toolkit/TemplateFields.h"
#include "ui/components/UIComponentTypes.h"

void ParentTypes::Register() {
    static bool done = false;
    if (done) return;
    done = true;
    UIComponentTypes::Register();
    RegisterServicesTypes();
    toolkit::ComponentRegistry::Register<ParentCenterItem>(
        "ParentCenterItem", [](ParentCenterItem& i, toolkit::TemplateFields& f) { f.ReadRef("com", i.com); },
        "CgListItem");
}
