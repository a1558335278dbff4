/*
 * Holds handles to the parts of the shape chess window and fills them by path from its template.
 * The derived window calls FindComponent at the start of init, before it attaches clicks, lists
 * and callbacks, since those read the handles. The paths must follow the template's hierarchy
 * exactly, so a renamed or moved child needs its string changed here too.
 */
#pragma once
// Children of the shape chess window's template "UI/MoudleUI/sharpchesswindow".
#include "engine/Handle.h"
#include "toolkit/Grid.h"
#include "toolkit/Label.h"
#include "toolkit/Texture.h"
#include "toolkit/Toggle.h"
#include "toolkit/Tweener.h"
#include "toolkit/Widget.h"
#include "ui/window/Window.h"

class SharpChessWindowAutoProduceCode : public Window {
public:
    static constexpr const char* UIPath = "UI/MoudleUI/sharpchesswindow";

    engine::Handle<toolkit::Widget> btn_Close;
    engine::Handle<toolkit::Widget> btn_p1;
    engine::Handle<toolkit::Widget> btn_p2;
    engine::Handle<toolkit::Widget> btn_change;
    engine::Handle<toolkit::Widget> btn_closeSetIcon;
    engine::Handle<toolkit::Tweener> tw_content;
    engine::Handle<toolkit::Tweener> tw_iconset;
    // These two objects become the displays of the CgListView instances that the window creates in
    // init.
    engine::Handle<engine::GameObject> list_chessZone_obj;
    engine::Handle<engine::GameObject> list_icons_obj;
    engine::Handle<toolkit::Grid> grid_chessZone;
    engine::Handle<toolkit::Grid> grid_icons;
    engine::Handle<engine::GameObject> item_chessZone;
    engine::Handle<engine::GameObject> item_icons;
    engine::Handle<toolkit::Texture> tex_p1Icon;
    engine::Handle<toolkit::Texture> tex_p2Icon;
    // Turn markers: FlashPlayIcon shows one and hides the other.
    engine::Handle<engine::GameObject> go_ing1;
    engine::Handle<engine::GameObject> go_ing2;
    engine::Handle<engine::GameObject> go_SetIcon;
    // The computer player's switch and player 2's name under the picture.
    engine::Handle<toolkit::Toggle> tog_ai;
    engine::Handle<toolkit::Label> lab_p2Name;

    void initAutoPanel() override { isAutoAddPanel = true; }
    void FindComponent() {
        BindChild(btn_Close, "btn_Close");
        BindChild(btn_p1, "tw_content/players/btn_p1");
        BindChild(btn_p2, "tw_content/players/btn_p2");
        BindChild(btn_change, "tw_content/players/btn_change");
        // The chooser hangs under go_SetIcon, beside tw_content rather than inside it, so it can
        // be shown and animated apart from the board. Its close button sits under tw_iconset and
        // shrinks with it.
        BindChild(btn_closeSetIcon, "go_SetIcon/tw_iconset/btn_closeSetIcon");
        BindChild(tw_content, "tw_content");
        BindChild(tw_iconset, "go_SetIcon/tw_iconset");
        BindChild(list_chessZone_obj, "tw_content/list_chessZone");
        BindChild(list_icons_obj, "go_SetIcon/tw_iconset/list_icons");
        BindChild(grid_chessZone, "tw_content/list_chessZone/grid_chessZone");
        BindChild(grid_icons, "go_SetIcon/tw_iconset/list_icons/grid_icons");
        BindChild(item_chessZone, "tw_content/list_chessZone/item_chessZone");
        BindChild(item_icons, "go_SetIcon/tw_iconset/list_icons/item_icons");
        BindChild(tex_p1Icon, "tw_content/players/btn_p1/tex_p1Icon");
        BindChild(tex_p2Icon, "tw_content/players/btn_p2/tex_p2Icon");
        BindChild(go_ing1, "tw_content/players/btn_p1/go_ing1");
        BindChild(go_ing2, "tw_content/players/btn_p2/go_ing2");
        BindChild(go_SetIcon, "go_SetIcon");
        BindChild(tog_ai, "tw_content/players/tog_ai");
        // The child is called lab_name in the template, unlike its handle, and the path tells
        // whose name it is.
        BindChild(lab_p2Name, "tw_content/players/btn_p2/lab_name");
    }
};
