#!/usr/bin/env python3
"""Plays the two drag games through live mode, as an outside program would:
every drag and tap is aimed at what the dump shows (window-pixel
rectangles, texture names, label texts), and every check reads a dump.

    play_drag_games.py PROGRAM RESOURCES SCENARIO

Scenarios: fruit-drags, fruit-taps, fruit-edges, puzzle, finger.
"""
import math
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from play_fruit_book import Playroom  # noqa: E402

GRID = "AllUI/Windows/mainScene/listObj/Scroll View/Grid/"
FRUIT = "AllUI/Windows/planeDragWindow/"
PUZZLE = "AllUI/Windows/NumberPuzzleWindow/content/"
DRAG_STEPS = 6  # the runner's drag: a press, six moves, the release
# The design area is 720 units high and the ad banner's band 90 more: at
# 810 pixels one unit is one pixel, so distances in units are exact.
OPTIONS = ("--window", "1280x810")


class Failed(Exception):
    pass


def check(ok, what):
    if not ok:
        raise Failed(what)


def centre(obj):
    r = obj["rect"]
    return (r["x"] + r["w"] / 2.0, r["y"] + r["h"] / 2.0)


def objects(dump, prefix):
    """Active objects with a rectangle directly under `prefix`."""
    return [o for o in dump["objects"]
            if o["path"].startswith(prefix) and "/" not in o["path"][len(prefix):]
            and o["active"] and "rect" in o]


def find(dump, path):
    for o in dump["objects"]:
        if o["path"] == path:
            return o
    return None


def component(obj, kind):
    for c in obj["components"]:
        if c["kind"] == kind:
            return c
    return {}


def lround(x):
    return int(math.copysign(math.floor(abs(x) + 0.5), x))


def release_point(start, target):
    """Where to release a drag from `start` so that the piece's centre ends
    at `target`: a piece follows from where the drag began (the first of the
    six moves), so it lags behind the pointer by that first step."""
    out = []
    for s, t in zip(start, target):
        want = int(round(t - s))
        guess = round(want * DRAG_STEPS / (DRAG_STEPS - 1))
        for d in range(guess - 4, guess + 5):
            if d - lround(d / DRAG_STEPS) == want:
                out.append(int(s) + d)
                break
        else:
            raise Failed("no release point for %r -> %r" % (start, target))
    return out


class Game:
    def __init__(self, app):
        self.app = app

    def dump(self):
        return self.app.dump()

    def tap(self, obj):
        x, y = centre(obj)
        self.app.must("tap-xy %d %d" % (x, y))

    def drag_to(self, obj, target):
        """Drags the piece `obj` so that its centre ends at `target`."""
        to = release_point(centre(obj), target)
        self.app.must('drag "%s" %d %d' % (obj["path"], to[0], to[1]))
        self.app.must("wait 0.35")  # a glide takes 0.2 s

    def open_from_menu(self, name, window):
        """Taps the menu tile whose label reads `name`, scrolling the menu right until it shows."""
        # The list's visible part, as it stands before any scrolling (the
        # scroll view's own object moves as the list scrolls).
        view = find(self.dump(), GRID[:-len("/Grid/")])["rect"]
        for _ in range(8):
            menu = self.dump()
            for tile in objects(menu, GRID):
                label = find(menu, tile["path"] + "/txt")
                x = centre(tile)[0]
                inside = view["x"] + 40 <= x <= view["x"] + view["w"] - 40  # its centre well in view
                if label and component(label, "Label").get("text") == name and inside:
                    self.tap(tile)
                    self.app.must("wait 0.5")
                    self.app.must("expect-window " + window)
                    return
            # Drag the list to the left, as a child does, from the rightmost tile in view.
            seen = [t for t in objects(menu, GRID) if view["x"] <= centre(t)[0] <= view["x"] + view["w"]]
            tile = max(seen, key=lambda t: centre(t)[0])
            x, y = centre(tile)
            self.app.must('drag "%s" %d %d' % (tile["path"], max(view["x"] + 10, x - 300), y))
            self.app.must("wait 1")
        raise Failed("no menu tile " + name)


def check_scale(obj):
    """One design unit is one window pixel (the distances below are in units)."""
    width = component(obj, "Texture").get("width")
    check(width == obj["rect"]["w"], "one unit a pixel: %r units on %r" % (width, obj["rect"]))


# ---- fruit dragging ----

def fruits_and_shadows(dump):
    fruits = objects(dump, FRUIT + "board/drags/")
    shadows = objects(dump, FRUIT + "board/drops/")
    return fruits, shadows


def shadow_of(fruit, shadows):
    tex = component(fruit, "Texture").get("texture")
    for s in shadows:
        if component(s, "Texture").get("texture") == tex:
            return s
    raise Failed("no silhouette for " + fruit["path"])


def free_fruits(dump):
    """The fruits not yet on their silhouettes (placed ones no longer drag)."""
    fruits, shadows = fruits_and_shadows(dump)
    return [f for f in fruits if centre(f) != centre(shadow_of(f, shadows))], shadows


def play_fruit_board(game, by_taps):
    dump = game.dump()
    fruits, shadows = fruits_and_shadows(dump)
    check(len(fruits) == 3 and len(shadows) == 3, "three fruits and three silhouettes")
    textures = {component(f, "Texture")["texture"] for f in fruits}
    check(len(textures) == 3, "three different fruits")
    check(all(component(s, "Texture").get("color") == "#333333ff" for s in shadows), "dark silhouettes")
    for fruit in fruits:
        shadow = shadow_of(fruit, shadows)
        if by_taps:
            game.tap(fruit)
            game.tap(shadow)
            game.app.must("wait 0.35")
        else:
            game.drag_to(fruit, centre(shadow))
    return textures


def play_fruit_game(game, by_taps):
    game.open_from_menu("拖水果", "FruitDragWindow")
    for board in range(8):
        game.app.must("expect-window FruitDragWindow")
        play_fruit_board(game, by_taps)
        game.app.must("wait 0.3")
    game.app.must("wait 0.5")
    game.app.must("expect-window EndWindow")
    end = game.dump()
    stars = find(end, "AllUI/Windows/endwindow/obj_Parent/sp_star")
    check(stars and component(stars, "Sprite").get("sprite") == "RatingStars5", "five stars")


def scenario_fruit_drags(app):
    game = Game(app)
    play_fruit_game(game, by_taps=False)
    # Again: a fresh first board.
    game.tap(find(game.dump(), "AllUI/Windows/endwindow/obj_Parent/btn_again"))
    app.must("wait 0.5")
    app.must("expect-window FruitDragWindow")
    app.must("expect-no-window EndWindow")
    fresh, _ = free_fruits(game.dump())
    check(len(fresh) == 3, "replay deals a fresh board")
    play_fruit_board(game, by_taps=False)
    # Back to the menu from the close button.
    game.tap(find(game.dump(), FRUIT + "closeBtn"))
    app.must("wait 0.6")
    app.must("expect-no-window FruitDragWindow")
    app.must("expect-window MainScenesWindow")


def scenario_fruit_taps(app):
    game = Game(app)
    play_fruit_game(game, by_taps=True)
    game.tap(find(game.dump(), "AllUI/Windows/endwindow/obj_Parent/btn_return"))
    app.must("wait 0.6")
    app.must("expect-no-window FruitDragWindow")
    app.must("expect-window MainScenesWindow")


def scenario_fruit_edges(app):
    game = Game(app)
    game.open_from_menu("拖水果", "FruitDragWindow")
    dump = game.dump()
    fruits, shadows = fruits_and_shadows(dump)
    check_scale(fruits[0])
    a, b = fruits[0], fruits[1]
    sa, sb = shadow_of(a, shadows), shadow_of(b, shadows)
    # 50 units from its silhouette: it stays there.
    x, y = centre(sa)
    game.drag_to(a, (x - 50, y))
    now = find(game.dump(), a["path"])
    check(centre(now) == (x - 50, y), "at 50 it stays where it was released: %r" % (centre(now),))
    # 49: it glides onto the silhouette (taken away first: a drag needs a
    # few pixels before it starts).
    game.drag_to(now, (640, 600))
    game.drag_to(find(game.dump(), a["path"]), (x - 49, y))
    now = find(game.dump(), a["path"])
    check(centre(now) == (x, y), "at 49 it snaps: %r" % (centre(now),))
    # On another fruit's silhouette: it stays where it was dropped.
    game.drag_to(b, centre(sa))
    check(centre(find(game.dump(), b["path"])) == centre(sa), "on another's silhouette it stays")
    # A placed fruit cannot be dragged again.
    game.app.must('drag "%s" 200 600' % a["path"])
    game.app.must("wait 0.35")
    check(centre(find(game.dump(), a["path"])) == (x, y), "a placed fruit stays")
    # The other one still can: onto its own silhouette.
    game.drag_to(find(game.dump(), b["path"]), centre(sb))
    check(centre(find(game.dump(), b["path"])) == centre(sb), "and still fits its own")


# ---- number puzzle ----

def puzzle_parts(dump):
    pieces, slots = [], []
    for k in range(4):
        holder = "Texture" if k == 0 else "Texture (%d)" % k
        pieces.append(find(dump, PUZZLE + "%s/n%d" % (holder, k + 1)))
        slots.append(find(dump, PUZZLE + "d%do/d%d" % (k + 1, k + 1)))
    return pieces, slots


def number_of(obj):
    return int(component(obj, "Texture")["texture"].split("/")[-1])


def scenario_puzzle(app):
    game = Game(app)
    game.open_from_menu("数字拼图", "NumberPuzzleWindow")
    for board in range(4):
        dump = game.dump()
        pieces, slots = puzzle_parts(dump)
        numbers = sorted(number_of(p) for p in pieces)
        check(numbers == sorted(number_of(s) for s in slots), "slots and pieces show the same numbers")
        check(numbers == list(range(numbers[0], numbers[0] + 4)), "four consecutive numbers: %r" % numbers)
        if board == 0:
            check_scale(pieces[0])
            check(numbers == [1, 2, 3, 4], "board 1 holds 1 to 4")
            # 101 units from its slot: it glides back to where it started.
            piece = pieces[0]
            slot = next(s for s in slots if number_of(s) == number_of(piece))
            sx, sy = centre(slot)
            game.drag_to(piece, (sx, sy - 101))
            back = find(game.dump(), piece["path"])
            check(centre(back) == centre(piece), "101 units away glides back: %r" % (centre(back),))
            # 100 units away fits.
            game.drag_to(back, (sx, sy - 100))
            check(centre(find(game.dump(), piece["path"])) == (sx, sy), "100 units away fits")
        for piece in pieces:
            now = find(game.dump(), piece["path"])
            slot = next(s for s in slots if number_of(s) == number_of(piece))
            if centre(now) != centre(slot):
                game.drag_to(now, centre(slot))
        app.must("wait 0.3")
    app.must("wait 0.5")
    app.must("expect-window EndWindow")
    game.tap(find(game.dump(), "AllUI/Windows/endwindow/obj_Parent/btn_again"))
    app.must("wait 0.5")
    pieces, _ = puzzle_parts(game.dump())
    check(sorted(number_of(p) for p in pieces) == [1, 2, 3, 4], "replay begins at 1 again")


# ---- the guiding finger ----

def finger_shown(dump):
    hand = find(dump, FRUIT + "UICourse/tweenFinger/hand")
    course = find(dump, FRUIT + "UICourse")
    return bool(hand and hand["active"] and course and course["active"])


def scenario_finger(program, resources, workdir):
    app = Playroom(program, resources, workdir, options=OPTIONS)
    app.must("wait 0.6")
    game = Game(app)
    game.open_from_menu("拖水果", "FruitDragWindow")
    app.must("wait 0.2")
    check(finger_shown(game.dump()), "the finger shows on a first run")
    fruits, shadows = fruits_and_shadows(game.dump())
    game.drag_to(fruits[0], centre(shadow_of(fruits[0], shadows)))
    check(not finger_shown(game.dump()), "gone after the first placement")
    app.must("wait 3")
    check(not finger_shown(game.dump()), "and does not come back")
    check(app.close() == 0, "the first run ends cleanly")
    again = Playroom(program, resources, workdir, options=OPTIONS)  # the same data folder: a restart
    again.must("wait 0.6")
    game = Game(again)
    game.open_from_menu("拖水果", "FruitDragWindow")
    for _ in range(3):
        check(not finger_shown(game.dump()), "no finger after a restart")
        again.must("wait 1")
    check(again.close() == 0, "the second run ends cleanly")


SCENARIOS = {
    "fruit-drags": scenario_fruit_drags,
    "fruit-taps": scenario_fruit_taps,
    "fruit-edges": scenario_fruit_edges,
    "puzzle": scenario_puzzle,
}


def main(program, resources, scenario):
    with tempfile.TemporaryDirectory(prefix="acorn-drag-") as workdir:
        try:
            if scenario == "finger":
                scenario_finger(program, resources, workdir)
                return 0
            app = Playroom(program, resources, workdir, options=OPTIONS)
            app.must("wait 0.6")
            SCENARIOS[scenario](app)
            check(app.close() == 0, "the run ends cleanly")
        except (Failed, RuntimeError) as e:
            print("FAILED (%s): %s; the log is in %s" % (scenario, e, workdir), file=sys.stderr)
            with open(os.path.join(workdir, "log.txt"), encoding="utf-8", errors="replace") as log:
                sys.stderr.write(log.read()[-3000:])
            return 1
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 4 or (sys.argv[3] not in SCENARIOS and sys.argv[3] != "finger"):
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(*sys.argv[1:]))
