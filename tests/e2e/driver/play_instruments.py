#!/usr/bin/env python3
"""Plays the piano and the xylophone through live mode, as a child would.

For each instrument: scrolls the menu to its tile and opens it, checks that
the background music stopped, strikes every key (each sounds its own note
and flashes), plays each of the five songs to the result window by tapping
the key that carries the marker (found in the dump, as a child finds it on
screen), with one wrong key on the way that sounds but does not advance,
plays three fingers at once and a slide across four keys, and closes the
window, after which the music plays again.

    play_instruments.py PROGRAM RESOURCES
"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from play_fruit_book import Playroom  # noqa: E402

MENU_GRID = "AllUI/Windows/mainScene/listObj/Scroll View/Grid/"
INSTRUMENTS = [
    # (menu caption, window class, template root, clip names of keys 1..8)
    ("弹钢琴", "PianoWindow", "PianoWindow", ["piano/%d" % n for n in range(1, 9)]),
    ("敲木琴", "XyPianoWindow", "XyPianoWindow", ["xyPiano/se/%d" % n for n in range(1, 9)]),
]


def objects(dump):
    return {o["path"]: o for o in dump["objects"]}


def component(obj, kind):
    for c in obj.get("components", []):
        if c.get("kind") == kind:
            return c
    return None


def centre(obj):
    r = obj["rect"]
    return r["x"] + r["w"] // 2, r["y"] + r["h"] // 2


def playing_clips(dump):
    """Clips playing on the sound manager's effect sources, by file path."""
    clips = []
    for o in dump["objects"]:
        if o["path"] != "SoundManger":
            continue
        for c in o["components"]:
            if c.get("kind") == "AudioSource" and c.get("playing"):
                clips.append(c.get("clip", ""))
    return clips


def music_playing(dump):
    for o in dump["objects"]:
        if o["path"] == "SoundManger":
            for c in o["components"]:
                if c.get("kind") == "AudioSource" and c.get("loop") and c.get("playing"):
                    return True
    return False


class Instrument:
    def __init__(self, app, root):
        self.app = app
        self.keys = "AllUI/Windows/%s/svKey/Scroll View/Grid/" % root
        self.songs = "AllUI/Windows/%s/sv/Scroll View/Grid/" % root

    def key_path(self, i):
        return self.keys + str(i)

    def marked_key(self, dump):
        """The key whose marker a child sees, or None."""
        objs = objects(dump)
        for i in range(8):
            fx = objs.get(self.key_path(i) + "/fx")
            if fx and fx["active"] and component(fx, "Sprite") and not component(fx, "Sprite").get("hidden"):
                return i
        return None


def dismiss_interstitial(app):
    """Closes the house interstitial when a window's closing brought one up."""
    ad = objects(app.dump()).get("AllUI/Ads/HouseInterstitial")
    if ad and ad["active"]:
        app.must("wait 3.1")  # its close button comes after a few seconds
        app.must("tap AllUI/Ads/HouseInterstitial/Card/Close")
        app.must("wait 0.4")


def open_from_menu(app, caption, check):
    for _ in range(12):
        dump = app.dump()
        objs = objects(dump)
        tile = None
        for path, o in objs.items():
            if path.startswith(MENU_GRID) and path.endswith("/txt"):
                label = component(o, "Label")
                if label and label.get("text") == caption:
                    tile = objs.get(path[: -len("/txt")])
        if tile is None:
            raise RuntimeError("no menu tile " + caption)
        x, y = centre(tile)
        if 120 <= x <= 1160:
            app.must("tap-xy %d %d" % (x, y))
            app.must("wait 0.6")
            return
        # Scroll the list by dragging a tile that is on screen to the left.
        visible = [o for p, o in objs.items() if p.startswith(MENU_GRID) and "/" not in p[len(MENU_GRID):]
                   and o["active"] and "rect" in o and 200 <= centre(o)[0] <= 1100]
        if not visible:
            raise RuntimeError("no visible menu tile to drag")
        vx, vy = centre(visible[-1])
        app.must('drag "%s" %d %d' % (visible[-1]["path"], max(0, vx - 700), vy))
        app.must("wait 1")
    check(False, "the tile %s never came on screen" % caption)


def play(app, caption, window, root, clips, check):
    inst = Instrument(app, root)
    open_from_menu(app, caption, check)
    app.must("expect-window " + window)
    dump = app.dump()
    check(not music_playing(dump), "%s: the background music stopped" % window)

    # Free play: each key sounds its own note and flashes.
    for i in range(8):
        app.must('tap "%s"' % inst.key_path(i))
        dump = app.dump()
        objs = objects(dump)
        flash = objs.get(inst.key_path(i) + "/fx2")
        check(flash is not None and flash["active"], "%s: key %d flashes" % (window, i + 1))
        check(any(c.endswith(clips[i]) for c in playing_clips(dump)),
              "%s: key %d plays %s, playing %r" % (window, i + 1, clips[i], playing_clips(dump)))
    app.must("wait 2.5")

    # The five songs, each to the result window.
    for song in range(5):
        app.must('tap "%s%d/sp"' % (inst.songs, song))
        dump = app.dump()
        first = inst.marked_key(dump)
        check(first is not None, "%s: song %d marks its first note" % (window, song + 1))
        if first is None:
            continue
        wrong = (first + 1) % 8
        app.must('tap "%s"' % inst.key_path(wrong))
        check(inst.marked_key(app.dump()) == first, "%s: a wrong key leaves the mark" % window)
        taps = 0
        while taps < 100:
            dump = app.dump()
            if "EndWindow" in dump["windows"]:
                break
            key = inst.marked_key(dump)
            if key is None:
                check(False, "%s: song %d lost its marker" % (window, song + 1))
                break
            app.must('tap "%s"' % inst.key_path(key))
            taps += 1
        app.must("expect-window EndWindow")
        app.must("wait 0.6")
        app.must('tap "AllUI/Windows/endwindow/obj_Parent/btn_again"')
        app.must("wait 0.6")
        dismiss_interstitial(app)
        dump = app.dump()
        check(inst.marked_key(dump) == first, "%s: replay starts song %d again" % (window, song + 1))
        app.must('tap "%s%d/sp"' % (inst.songs, song))  # back to free play
        app.must("wait 0.3")

    # Whole-hand play: a chord of three fingers, then a slide over four keys.
    app.must("wait 2.5")
    for f, k in ((1, 0), (2, 2), (3, 4)):
        app.must('finger-down %d "%s"' % (f, inst.key_path(k)))
    app.must("frames 1")
    sounding = playing_clips(app.dump())
    for k in (0, 2, 4):
        check(sum(c.endswith(clips[k]) for c in sounding) == 1, "%s: the chord sounds key %d once" % (window, k + 1))
    for f in (1, 2, 3):
        app.must("finger-up %d" % f)
    app.must("wait 2.5")
    app.must('finger-down 4 "%s"' % inst.key_path(3))
    app.must("frames 1")
    app.must('finger-move 4 "%s"' % inst.key_path(6))
    app.must("frames 1")
    app.must("finger-up 4")
    sounding = playing_clips(app.dump())
    for k in (3, 4, 5, 6):
        check(any(c.endswith(clips[k]) for c in sounding), "%s: the slide sounds key %d" % (window, k + 1))

    app.must('tap "AllUI/Windows/%s/Panel/Sprite/btnClose"' % root)
    app.must("wait 0.6")
    dismiss_interstitial(app)
    app.must("expect-no-window " + window)
    check(music_playing(app.dump()), "%s: the music plays again after closing" % window)


def main(program, resources):
    failures = []

    def check(ok, what):
        if not ok:
            failures.append(what)

    with tempfile.TemporaryDirectory(prefix="acorn-instruments-") as workdir:
        app = Playroom(program, resources, workdir)
        app.must("wait 0.6")
        for caption, window, root, clips in INSTRUMENTS:
            play(app, caption, window, root, clips, check)
        code = app.close()
        check(code == 0, "the run ends cleanly, code %d" % code)
    for f in failures:
        print("FAILED:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
