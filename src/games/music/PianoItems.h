#pragma once
// The items of the piano windows' two lists. They only keep the list from
// scrolling under a finger: their parts are looked up and filled by the
// window's item callbacks (PianoPlayWindow).
#include "ui/components/list/CgListItem.h"

// One key: a face sprite on itself, "lab" (caption), "fx" (next-note
// marker with a position tween), "fx2" (the press flash).
class PianoKeyItem : public CgListItem {
public:
    PianoKeyItem() { CanDragListView = false; }
};

// One song button: "sp" (the button), "beselected" (chosen mark), "name".
class PianoSongItem : public CgListItem {
public:
    PianoSongItem() { CanDragListView = false; }
};
