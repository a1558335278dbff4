#!/usr/bin/env python3
"""Plays the number-answer games through live mode, solving every question
from the dump as a child would: counting the candies or the fingers on
screen (less the fingers marked as taken away), reading the question, and
tapping the button that shows the answer by its rectangle.

    play_counting_games.py PROGRAM RESOURCES

Scenarios: each game from the menu to the result window, replay, to the end
again, return; a wrong answer twice (the buzzer each time, the question
kept) and a candy tapped twice (counted once); the subtraction 8 - 5 (a
hand of five with two fingers marked, a hand of three all marked); a run
with the voice setting on Cantonese. Standard library only.
"""
import json
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import play_fruit_book  # noqa: E402  (its Playroom speaks live mode)

MARK_AND_SLIDE = 2.2  # a mark stays 1.5 s, the next question slides in 0.4 s

GAMES = {  # menu name: window class, template root
    "数糖果": ("ShuCandyWindow", "ShuCandyWindow"),
    "数手指": ("ShuFingerWindow", "ShuFingerWindow"),
    "学加法": ("AddWindow", "AddWindow"),
    "学减法": ("SubWindow", "SubWindow"),
}
BUZZER = "sound/error1"
PRAISE = {"cn": "voice/praise/nizhenbang", "yue": "voice/praise/nizhenbang_yue"}


class Failure(Exception):
    pass


class Playroom(play_fruit_book.Playroom):
    """One running program (the fruit book driver's), tapping objects by their rectangles."""

    def tap(self, obj):
        r = obj["rect"]
        self.must("tap-xy %d %d" % (r["x"] + r["w"] // 2, r["y"] + r["h"] // 2))


def dismiss_ad(app):
    """Closes the interstitial ad if one covers the screen, as a parent would
    once its close button is up; returns the dump of what lies beneath."""
    dump = app.dump()
    ad = by_path(dump).get("AllUI/Ads/HouseInterstitial")
    if not (ad and ad.get("active")):
        return dump
    app.must("wait 3.1")
    app.must("tap AllUI/Ads/HouseInterstitial/Card/Close")
    app.must("wait 0.4")
    app.must("expect-no-window HouseInterstitial")
    return app.dump()


def component(obj, kind):
    for c in obj.get("components", []):
        if c.get("kind") == kind:
            return c
    return None


def seen(obj):
    """Active, on screen, and not hidden from the child."""
    return obj.get("active") and "rect" in obj and not any(c.get("hidden") for c in obj.get("components", []))


def by_path(dump):
    return {o["path"]: o for o in dump["objects"]}


def open_from_menu(app, name):
    """Taps the menu's arrows until the game's tile lies wholly between them, then the tile."""
    grid = "AllUI/Windows/mainScene/listObj/Scroll View/Grid/"
    for _ in range(12):
        objects = by_path(dismiss_ad(app))
        left = objects["AllUI/Windows/mainScene/mainParent/leftBtn"]
        right = objects["AllUI/Windows/mainScene/mainParent/rightBtn"]
        tiles = [objects[path[: -len("/txt")]] for path, o in objects.items()
                 if path.startswith(grid) and path.endswith("/txt")
                 and (component(o, "Label") or {}).get("text") == name]
        if not tiles:
            raise Failure("no tile named %s" % name)
        r = tiles[0]["rect"]
        if r["x"] < left["rect"]["x"] + left["rect"]["w"]:
            app.tap(left)
        elif r["x"] + r["w"] > right["rect"]["x"]:
            app.tap(right)
        else:
            app.tap(tiles[0])
            app.must("wait 0.6")
            app.must("expect-window " + GAMES[name][0])
            return
        app.must("wait 0.7")
    raise Failure("the tile %s never came into view" % name)


class Question:
    """What a child sees of the question on top."""

    def __init__(self, dump, root):
        self.dump = dump
        content = "AllUI/Windows/%s/content/" % root
        objects = by_path(dump)
        top = dump["windows"][-1]
        if top not in [w for w, _ in GAMES.values()]:
            raise Failure("no number game on top: %r" % dump["windows"])
        self.text = ""
        self.buttons = []  # (number shown, button object)
        self.candies = []
        self.fingers = 0
        self.marks = 0
        self.hands = {}  # hand picture path: [fingers, marks]
        for b in (1, 2, 3):
            button = objects[content + "anw%d" % b]
            label = component(objects[content + "anw%d/lab%d" % (b, b)], "Label")
            self.buttons.append((label.get("text"), button))
        for path, o in objects.items():
            if not path.startswith(content) or not seen(o):
                continue
            rel = path[len(content):]
            parent = rel.rsplit("/", 1)[0]
            label, sprite, texture = component(o, "Label"), component(o, "Sprite"), component(o, "Texture")
            if rel == "question" and label:
                self.text = label.get("text", "")
            if parent in ("candy/Grid", "candy2/Grid") and sprite and sprite.get("atlas") == "Candy":
                self.candies.append(o)
            if texture and texture.get("texture", "").startswith("finger/"):
                n = int(texture["texture"].split("/")[1])
                self.fingers += n
                self.hands.setdefault(rel, [0, 0])[0] = n
            if sprite and sprite.get("sprite") == "cuo" and rel.startswith("finger/"):
                self.marks += 1
                self.hands.setdefault(parent, [0, 0])[1] += 1
        if root in ("ShuCandyWindow", "AddWindow"):
            self.answer = len(self.candies)
        else:
            self.answer = self.fingers - self.marks  # marked fingers are taken away
        if self.text:
            a, op, rest = self.text.partition("+") if "+" in self.text else self.text.partition("-")
            read = int(a) + int(rest[:-2]) if op == "+" else int(a) - int(rest[:-2])
            if read != self.answer:
                raise Failure("the picture shows %d, the text reads %r" % (self.answer, self.text))

    def button(self, right):
        for shown, b in self.buttons:
            if (shown == str(self.answer)) == right:
                return b
        raise Failure("buttons %r for the answer %d" % ([s for s, _ in self.buttons], self.answer))

    def same_as(self, other):
        return (self.answer, self.text, [s for s, _ in self.buttons]) == \
               (other.answer, other.text, [s for s, _ in other.buttons])

    def hand_list(self):
        return [tuple(self.hands[k]) for k in sorted(self.hands)]


def sounds(dump):
    return [s.get("clip") for s in dump.get("sounds", [])]


def answer(app, root, right=True):
    q = Question(dismiss_ad(app), root)
    app.tap(q.button(right))
    return q


def play_to_end(app, root, check):
    for n in range(8):
        answer(app, root)
        app.must("wait %s" % MARK_AND_SLIDE)
    dump = app.dump()
    check(dump["windows"][-1] == "EndWindow", "%s: the result window after eight answers: %r" % (root, dump["windows"]))
    check(PRAISE["cn"] in sounds(dump), "%s: the praise plays: %r" % (root, sounds(dump)))
    return dump


def every_game(app, check):
    for name, (window, root) in GAMES.items():
        open_from_menu(app, name)
        play_to_end(app, root, check)
        app.must('tap "AllUI/Windows/endwindow/obj_Parent/btn_again"')
        app.must("wait 0.6")
        app.must("expect-no-window EndWindow")
        play_to_end(app, root, check)
        app.must('tap "AllUI/Windows/endwindow/obj_Parent/btn_return"')
        app.must("wait 0.6")
        dump = dismiss_ad(app)
        check(dump["windows"] == ["MainScenesWindow"], "%s: back on the menu: %r" % (root, dump["windows"]))
        # The menu scrolls back for the next game from where it is.


def wrong_twice_and_a_candy_twice(app, check):
    open_from_menu(app, "数糖果")
    root = "ShuCandyWindow"
    first = answer(app, root, right=False)
    app.must("frames 1")
    check(BUZZER in sounds(app.dump()), "the buzzer after a wrong answer")
    app.must("wait 2")
    again = answer(app, root, right=False)
    check(again.same_as(first), "the question stays after a wrong answer")
    app.must("frames 1")
    check(BUZZER in sounds(app.dump()), "the buzzer after the second wrong answer")
    app.must("wait 2")
    q = Question(app.dump(), root)
    check(q.same_as(first), "the question stays after the second wrong answer")
    candy = q.candies[0]
    app.tap(candy)
    app.must("frames 1")
    dump = app.dump()
    check("number/se/cn/1" in sounds(dump), "the first candy is counted aloud: %r" % sounds(dump))
    app.must('expect-text "%s/text" 1' % candy["path"])
    app.must("wait 1.5")
    app.tap(candy)
    app.must("frames 1")
    check(not any(s.startswith("number/se/") for s in sounds(app.dump())), "a candy tapped again says nothing")
    app.must("wait 0.6")
    app.must('expect-text "%s/text" 1' % candy["path"])
    answer(app, root)
    app.must("wait %s" % MARK_AND_SLIDE)
    app.must('tap "AllUI/Windows/ShuCandyWindow/content/closeBtn"')
    app.must("wait 0.6")


def eight_minus_five(app, check):
    root = "SubWindow"
    open_from_menu(app, "学减法")
    for _ in range(40 * 8):  # a bounded search: about one question in 63 is 8 - 5
        q = Question(dismiss_ad(app), root)
        if q.text == "8-5=?":
            check(q.hand_list() == [(5, 2), (3, 3)], "8 - 5 shows 5 with 2 marked and 3 all marked: %r" % q.hand_list())
            return
        app.tap(q.button(True))
        app.must("wait %s" % MARK_AND_SLIDE)
        if app.dump()["windows"][-1] == "EndWindow":
            app.must('tap "AllUI/Windows/endwindow/obj_Parent/btn_again"')
            app.must("wait 0.6")
    check(False, "8 - 5 never came")


def cantonese(program, resources, workdir, check):
    """The shipped resources with the setup's voice language set to Cantonese."""
    copy = os.path.join(workdir, "resources")
    shutil.copytree(resources, copy)
    setup_path = os.path.join(copy, "setup.txt")
    with open(setup_path, encoding="utf-8") as f:
        setup = json.load(f)
    setup["voice_type"] = 3  # YUE
    with open(setup_path, "w", encoding="utf-8") as f:
        json.dump(setup, f, ensure_ascii=False)
    app = Playroom(program, copy, workdir, seed=5)
    try:
        app.must("wait 0.6")
        root = "AddWindow"
        open_from_menu(app, "学加法")
        q = Question(dismiss_ad(app), root)
        app.tap(q.candies[0])
        app.must("frames 1")
        check("number/se/yue/1" in sounds(app.dump()), "a candy counted in Cantonese")
        app.must("wait 1.5")
        q = answer(app, root)
        app.must("frames 1")
        said = sounds(app.dump())
        check("number/se/yue/%d" % q.answer in said and not any(s.startswith("number/se/cn/") for s in said),
              "the answer said in Cantonese only: %r" % said)
        app.must("wait %s" % MARK_AND_SLIDE)
        for _ in range(7):
            answer(app, root)
            app.must("wait %s" % MARK_AND_SLIDE)
        dump = app.dump()
        check(dump["windows"][-1] == "EndWindow", "the result window")
        check(PRAISE["yue"] in sounds(dump), "the praise in Cantonese: %r" % sounds(dump))
    finally:
        app.close()


def main(program, resources):
    failures = []

    def check(ok, what):
        if not ok:
            failures.append(what)

    with tempfile.TemporaryDirectory(prefix="acorn-numbers-") as workdir:
        for scenario in (every_game, wrong_twice_and_a_candy_twice, eight_minus_five):
            folder = os.path.join(workdir, scenario.__name__)
            os.makedirs(folder)
            app = Playroom(program, resources, folder, seed=3)
            try:
                app.must("wait 0.6")
                scenario(app, check)
            except (Failure, RuntimeError) as e:
                failures.append("%s: %s" % (scenario.__name__, e))
            finally:
                code = app.close()
                check(code == 0, "%s: the run ended with code %d" % (scenario.__name__, code))
        try:
            folder = os.path.join(workdir, "cantonese")
            os.makedirs(folder)
            cantonese(program, resources, folder, check)
        except (Failure, RuntimeError) as e:
            failures.append("cantonese: %s" % e)
    for f in failures:
        print("FAILED:", f)
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
