#!/usr/bin/env python3
"""An outside driver playing the middle number and link the numbers through
live mode, from what each dump shows, as a child would: it reads the two
numbers of the hint and taps the button showing the one between them
(round after round, until a question with 1 in the gap has come up); it
taps the blue dot, the one marked next.

    play_number_games.py PROGRAM RESOURCES
"""
import json
import os
import select
import subprocess
import sys
import tempfile

ANSWER_TIMEOUT = 120  # seconds; a safety bound, not a measurement
SEED = 7
MAX_ROUNDS = 20
MENU = "AllUI/Windows/mainScene/"
MIDDLE = "AllUI/Windows/MiddleNumberWindow/content/"
LINK = "AllUI/Windows/LinkNumberWindow/content/"
BLUE = "#2187f5ff"


class Playroom:
    def __init__(self, program, resources, workdir):
        self.workdir = workdir
        self.count = 0
        self.proc = subprocess.Popen(
            [program, "--headless", "--virtual-time", "--seed", str(SEED), "--clock", "2026-03-01 09:00:00",
             "--data-dir", os.path.join(workdir, "data"), "--resources", resources, "--script", "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE,
            stderr=open(os.path.join(workdir, "log.txt"), "wb"), cwd=workdir)

    def must(self, line):
        self.proc.stdin.write((line + "\n").encode("utf-8"))
        self.proc.stdin.flush()
        self.count += 1
        ready, _, _ = select.select([self.proc.stdout], [], [], ANSWER_TIMEOUT)
        if not ready:
            raise RuntimeError("no answer from the program to " + line)
        got = self.proc.stdout.readline().decode("utf-8").rstrip("\n")
        if got != "ok %d" % self.count:
            raise RuntimeError("%s -> %r (log: %s)" % (line, got, self.workdir))

    def look(self):
        path = os.path.join(self.workdir, "dump.json")
        self.must('dump "%s"' % path)
        with open(path, encoding="utf-8") as f:
            return Screen(json.load(f))

    def tap(self, obj):
        r = obj["rect"]
        self.must("tap-xy %d %d" % (r["x"] + r["w"] // 2, r["y"] + r["h"] // 2))

    def close(self):
        self.proc.stdin.close()
        return self.proc.wait(timeout=ANSWER_TIMEOUT)


class Screen:
    """What one dump shows: active objects by path, their labels' texts."""

    def __init__(self, dump):
        self.windows = dump["windows"]
        self.objects = {o["path"]: o for o in dump["objects"] if o["active"]}

    def get(self, path):
        return self.objects.get(path)

    def text(self, path):
        o = self.get(path)
        for c in (o or {}).get("components", []):
            if "text" in c:
                return c["text"]
        return None

    def color(self, path):
        for c in (self.get(path) or {}).get("components", []):
            if c.get("kind") == "Sprite":
                return c.get("color")
        return None

    def dots(self):
        """Label number -> dot object, for the dots on the link picture."""
        out = {}
        for path, o in self.objects.items():
            parent, _, name = path.rpartition("/")
            if parent == LINK + "game/points" and name.startswith("point") and self.text(path + "/txt"):
                out[int(self.text(path + "/txt"))] = o
        return out

    def blue_dot(self):
        for n, o in self.dots().items():
            if self.color(o["path"]) == BLUE:
                return n, o
        return None, None

    def lines(self):
        return sum(1 for p in self.objects if p.startswith(LINK + "game/lines/line"))


def open_game(app, name):
    """Pages the menu until the tile named `name` is on screen, then taps it."""
    for _ in range(8):
        s = app.look()
        tile = next((p.rpartition("/")[0] for p in s.objects
                     if p.startswith(MENU + "listObj/") and p.endswith("/txt") and s.text(p) == name), None)
        if tile is None:
            raise RuntimeError("no menu tile " + name)
        r = s.get(tile)["rect"]
        if 100 < r["x"] + r["w"] / 2 < 1180:
            app.tap(s.get(tile))
            app.must("wait 0.6")
            return
        app.tap(s.get(MENU + "mainParent/" + ("rightBtn" if r["x"] > 640 else "leftBtn")))
        app.must("wait 0.8")
    raise RuntimeError("the menu never showed " + name)


def answer_middle(app, right=True):
    s = app.look()
    middle = int(s.text(MIDDLE + "text_1")) + 1
    for k in (1, 2, 3):
        shown = int(s.text(MIDDLE + "anw%d/lab%d" % (k, k)))
        if (shown == middle) == right:
            app.tap(s.get(MIDDLE + "anw%d" % k))
            return middle
    raise RuntimeError("no %s answer for %d" % ("right" if right else "wrong", middle))


def play_middle(app, check):
    open_game(app, "中间数")
    s = app.look()
    check(s.windows[-1:] == ["MiddleNumberWindow"], "the middle number opened: %r" % s.windows)
    first = s.text(MIDDLE + "text_1")
    answer_middle(app, right=False)
    app.must("wait 1.7")
    check(app.look().text(MIDDLE + "text_1") == first, "a wrong answer keeps the question")
    # Rounds of eight until a question has 1 in the gap (a fixed seed makes
    # the count fixed; the bound only guards against a broken draw).
    hints = set()
    for played in range(1, MAX_ROUNDS + 1):
        for _ in range(8):
            s = app.look()
            hints.add((s.text(MIDDLE + "text_1"), s.text(MIDDLE + "text_2")))
            answer_middle(app)
            app.must("wait 2.1")
        s = app.look()
        check(s.windows[-1:] == ["EndWindow"], "eight right answers bring the result: %r" % s.windows)
        again = ("0", "2") not in hints or played == 1
        app.tap(s.get("AllUI/Windows/endwindow/obj_Parent/" + ("btn_again" if again else "btn_return")))
        app.must("wait 0.6")
        if not again:
            break
    check(("0", "2") in hints, "for 1 the hint reads 0 and 2")
    check(not any(int(a) + 2 != int(b) for a, b in hints), "every hint is two apart: %r" % sorted(hints))
    check(app.look().windows == ["MainScenesWindow"], "return goes back to the menu")


def play_link(app, check):
    open_game(app, "数字连线")
    s = app.look()
    check(len(s.dots()) == 4 and s.blue_dot()[0] == 1, "four dots, 1 marked")
    app.tap(s.dots()[1])
    app.must("wait 0.3")
    s = app.look()
    app.tap(s.dots()[3])  # while 2 is marked
    app.must("wait 0.3")
    s = app.look()
    check(s.blue_dot()[0] == 2 and s.lines() == 0, "tapping 3 while 2 is marked does nothing")
    for arrow, dots in (("btn_left", 11), ("btn_right", 4), ("btn_right", 7), ("btn_left", 4)):
        app.tap(s.get(LINK + arrow))
        app.must("wait 0.6")
        s = app.look()
        check(len(s.dots()) == dots and s.lines() == 0, "%s shows the picture of %d dots" % (arrow, dots))
    linked = 0
    while True:
        n, dot = s.blue_dot()
        if dot is None:
            break
        app.tap(dot)
        app.must("frames 3")
        linked += 1
        s = app.look()
    check(linked == 4 and s.lines() == 3, "every dot linked, three lines: %d, %d" % (linked, s.lines()))
    app.must("wait 3.2")
    s = app.look()
    check(s.windows[-1:] == ["CommonNextWindow"], "the continue window: %r" % s.windows)
    app.tap(s.get("AllUI/Windows/CommonNextWindow/obj_Parent/btn_again"))
    app.must("wait 0.6")
    s = app.look()
    check(len(s.dots()) == 7 and s.blue_dot()[0] == 1, "the next picture, 1 marked")
    app.tap(s.get(LINK + "closeBtn"))
    app.must("wait 0.6")
    check(app.look().windows == ["MainScenesWindow"], "the close button goes back to the menu")


def main(program, resources):
    failures = []

    def check(ok, what):
        if not ok:
            failures.append(what)

    with tempfile.TemporaryDirectory(prefix="acorn-numbers-") as workdir:
        app = Playroom(program, resources, workdir)
        app.must("wait 0.6")
        play_middle(app, check)
        play_link(app, check)
        code = app.close()
        check(code == 0, "the run ends with code 0, got %d" % code)

    for f in failures:
        print("FAILED: " + f, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2]))
