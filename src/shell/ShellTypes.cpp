/*
 * Teaches the component registry how to build the shell's template components. Each entry pairs
 * the name used by a template with a reader that moves the template's fields into the C++ members,
 * and its last argument matches the class's C++ base. The inst() methods of the shell's windows
 * call Register() before loading a template, so these types are known by then.
 */
#include "shell/ShellTypes.h"

#include "shell/about/AboutUsWindow.h"
#include "shell/menu/MainSceneGameItem.h"
#include "shell/menu/MainScenesWindow.h"
#include "toolkit/ComponentRegistry.h"
#include "toolkit/Label.h"
#include "toolkit/TemplateFields.h"
#include "toolkit/Toggle.h"
#include "toolkit/Tweener.h"
#include "ui/components/UIComponentTypes.h"

void ShellTypes::Register() {
    // The flag lasts for the whole process and is set before the work starts, so repeated or
    // nested calls return at once.
    static bool done = false;
    if (done) return;
    done = true;
    // The shell's templates use the feedback components (click sounds, arrows).
    UIComponentTypes::Register();
    using toolkit::ComponentRegistry;
    using toolkit::TemplateFields;


    ComponentRegistry::Register<MainScenesWindow>(
        "MainScenesWindow",
        [](MainScenesWindow& w, TemplateFields& f) {
            f.ReadRef("listObj", w.listObj);
            f.ReadRef("setBtn", w.setBtn);
            f.ReadRef("bgmToggle", w.bgmToggle);
            f.ReadRef("seBtn", w.seBtn);
            f.ReadRef("bgmBtn", w.bgmBtn);
            f.ReadRef("setCloseBtn", w.setCloseBtn);
            f.ReadRef("mainParent", w.mainParent);
            f.ReadRef("leftBtn", w.leftBtn);
            f.ReadRef("rightBtn", w.rightBtn);
            // These are plain values rather than references: the page size, the choice between one
            // list and paging, and the seconds between attention animations.
            f.Read("pagePerCount", w.pagePerCount);
            f.Read("isOneList", w.isOneList);
            f.Read("playCd", w.playCd);
        },
        "Window");

    ComponentRegistry::Register<MainSceneGameItem>(
        "MainSceneGameItem",
        [](MainSceneGameItem& item, TemplateFields& f) {
            f.ReadRef("self", item.self);
            f.ReadRef("icon", item.icon);
            f.ReadRef("txt", item.txt);
            f.ReadRef("tween", item.tween);
        },
        "CgListItem");

    ComponentRegistry::Register<AboutUsWindow>(
        "AboutUsWindow",
        [](AboutUsWindow& w, TemplateFields& f) {
            f.ReadRef("btnBarCode", w.btnBarCode);
            f.ReadRef("btnCopy", w.btnCopy);
        },
        "Window");
}
