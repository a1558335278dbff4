#!/usr/bin/env python3
"""An outside driver playing Acorn Playroom through live mode.

Starts the program with `--script - --seed 7`, reads a dump, taps the first
game of the menu by its rectangle, waits for the answer, and checks that the
fruit list opened. Standard library only; any language that can start a
process and read lines can drive the app the same way.

    play_fruit_book.py PROGRAM RESOURCES
"""
import json
import os
import select
import subprocess
import sys
import tempfile

ANSWER_TIMEOUT = 120  # seconds; a safety bound, not a measurement


class Playroom:
    """One running program; `send` writes a command and returns its answer."""

    def __init__(self, program, resources, workdir, seed=7, options=()):
        self.workdir = workdir
        self.count = 0
        self.proc = subprocess.Popen(
            [program, "--headless", "--virtual-time", "--seed", str(seed),
             "--clock", "2026-03-01 09:00:00",
             "--data-dir", os.path.join(workdir, "data"), "--resources", resources,
             "--script", "-", *options],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE,
            stderr=open(os.path.join(workdir, "log.txt"), "wb"), cwd=workdir)
        self.out = self.proc.stdout.fileno()
        self.pending = b""

    def write(self, line):
        self.proc.stdin.write((line + "\n").encode("utf-8"))
        self.proc.stdin.flush()
        self.count += 1  # blank and comment lines would not count
        return self.count

    def answer(self):
        # Our own line buffer: select() on a buffered reader would miss answers
        # that an earlier readline already pulled in.
        while b"\n" not in self.pending:
            ready, _, _ = select.select([self.out], [], [], ANSWER_TIMEOUT)
            if not ready:
                raise RuntimeError("no answer from the program")
            chunk = os.read(self.out, 65536)
            if not chunk:
                raise RuntimeError("the program ended; its log is in " + self.workdir)
            self.pending += chunk
        line, _, self.pending = self.pending.partition(b"\n")
        return line.decode("utf-8")

    def send(self, line):
        """Runs one command; returns the answer once the command has completed."""
        n = self.write(line)
        got = self.answer()
        if not (got == "ok %d" % n or got.startswith("error %d: " % n)):
            raise RuntimeError("answer %r to command %d %r" % (got, n, line))
        return got

    def must(self, line):
        got = self.send(line)
        if not got.startswith("ok "):
            raise RuntimeError("%s -> %s" % (line, got))

    def dump(self):
        path = os.path.join(self.workdir, "dump.json")
        self.must('dump "%s"' % path)  # answered after the file is closed
        with open(path, encoding="utf-8") as f:
            return json.load(f)

    def close(self):
        self.proc.stdin.close()  # the end of the input ends the run
        return self.proc.wait(timeout=ANSWER_TIMEOUT)


def first_menu_game(dump):
    """The game tile a child sees first: leftmost in the menu's grid."""
    grid = "AllUI/Windows/mainScene/listObj/Scroll View/Grid/"
    tiles = [o for o in dump["objects"]
             if o["path"].startswith(grid) and "/" not in o["path"][len(grid):]
             and o["active"] and "rect" in o
             and any(c["kind"] == "BoxCollider" for c in o["components"])]
    if not tiles:
        raise RuntimeError("no game tile in the dump")
    return min(tiles, key=lambda o: (o["rect"]["x"], o["rect"]["y"]))


def main(program, resources):
    failures = []

    def check(ok, what):
        if not ok:
            failures.append(what)

    with tempfile.TemporaryDirectory(prefix="acorn-driver-") as workdir:
        app = Playroom(program, resources, workdir)
        app.must("wait 0.6")  # the loading screen has gone
        menu = app.dump()
        check(menu["seed"] == 7, "the dump names the seed")
        check(menu["windows"] == ["MainScenesWindow"], "only the menu is open: %r" % menu["windows"])

        tile = first_menu_game(menu)
        r = tile["rect"]
        app.must("tap-xy %d %d" % (r["x"] + r["w"] // 2, r["y"] + r["h"] // 2))
        app.must("wait 0.5")  # the window's opening tween
        fruits = app.dump()
        check(fruits["windows"][-1:] == ["FruitWindow"], "the fruit list opened: %r" % fruits["windows"])
        app.must("expect-window FruitWindow")

        # A failed check is answered, and the run goes on.
        got = app.send("expect-window NoSuchWindow")
        check(got.startswith("error "), "a failed check is an error answer: %r" % got)

        # A thousand commands sent at once come back answered in order.
        first = app.count + 1
        for _ in range(1000):
            app.write("frames 1")
        answers = [app.answer() for _ in range(1000)]
        check(answers == ["ok %d" % (first + i) for i in range(1000)], "1000 answers in order")

        code = app.close()
        check(code == 3, "a run with a failed command ends with code 3, got %d" % code)

    for f in failures:
        print("FAILED: " + f, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    # Absolute: the program runs in its own folder.
    sys.exit(main(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])))
