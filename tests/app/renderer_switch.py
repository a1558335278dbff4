#!/usr/bin/env python3
"""The default renderer choice, away from the start path, under an Xvfb this
test starts itself: the window starts on the software renderer while a child
process checks the accelerated one.

- told to keep it (a test hook, since Mesa here rasterises in software), the
  window switches to the GL renderer mid-run and shows the same picture
  (within 2 levels per channel) as just before the switch;
- a check that hangs is stopped at its timeout, one that dies is noticed:
  the run stays on the software renderer, says why, and leaves no child.

Exits 77 (skipped) without Xvfb, ImageMagick's convert, or GL on the server.

    renderer_switch.py PROGRAM RESOURCES
"""
import os
import queue
import shutil
import subprocess
import sys
import tempfile
import threading
import time

from xvfb_display import start_xvfb

STEP_TIMEOUT = 30  # seconds for any one expected line; a safety bound, not a measurement
program, resources = sys.argv[1], sys.argv[2]
# A morning: the menu, not the bedtime cover, whatever the hour of the run.
DAYTIME = ["--clock", "2026-03-01 09:00:00"]

READY = "menu ready: the loading screen is hidden"


class LiveRun:
    """The program driven by a live script; its log and answers read as they come."""

    def __init__(self, display, data, hooks):
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy", **hooks)
        # Mesa's GL driver leaves a few allocations at exit that are not ours.
        env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
        env.pop("SDL_VIDEODRIVER", None)
        self.p = subprocess.Popen([program, "--script", "-", "--resources", resources, "--data-dir", data] + DAYTIME,
                                  env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                  text=True, bufsize=1)
        self.lines = queue.Queue()
        self.log = []
        for stream, kind in ((self.p.stdout, "out"), (self.p.stderr, "log")):
            threading.Thread(target=self._read, args=(stream, kind), daemon=True).start()
        self.commands = 0

    def _read(self, stream, kind):
        for line in stream:
            self.lines.put((kind, line.rstrip("\n")))
        self.lines.put((kind, None))

    def wait_for(self, kind, predicate, what):
        deadline = time.monotonic() + STEP_TIMEOUT
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                self.fail(f"no {what} within {STEP_TIMEOUT} s")
            try:
                k, line = self.lines.get(timeout=left)
            except queue.Empty:
                continue
            if k == "log" and line is not None:
                self.log.append(line)
            if line is None and k == kind:
                self.fail(f"the program ended before {what}")
            if k == kind and line is not None and predicate(line):
                return line

    def command(self, text):
        self.commands += 1
        self.p.stdin.write(text + "\n")
        self.p.stdin.flush()
        n = self.commands
        answer = self.wait_for("out", lambda l: l.startswith(f"ok {n}") or l.startswith(f"error {n}"),
                               f"answer to '{text}'")
        if not answer.startswith("ok"):
            self.fail(f"'{text}': {answer}")

    def finish(self):
        self.p.stdin.close()
        try:
            code = self.p.wait(timeout=STEP_TIMEOUT)
        except subprocess.TimeoutExpired:
            self.fail("the program did not end when its script did")
        while not self.lines.empty():
            k, line = self.lines.get()
            if k == "log" and line is not None:
                self.log.append(line)
        if code != 0:
            self.fail(f"exit code {code}")

    def fail(self, message):
        if self.p.poll() is None:
            self.p.kill()
            self.p.wait()
        raise SystemExit(message + "\n" + "\n".join(self.log[-30:]))


def renderer_lines(run):
    return [l for l in run.log if "renderer: " in l]


def pixels(png):
    return subprocess.run(["convert", png, "-depth", "8", "rgba:-"], capture_output=True, check=True).stdout


def children_of(pid):
    try:
        with open(f"/proc/{pid}/task/{pid}/children") as f:
            return f.read().split()
    except OSError:
        return []


def switch_keeps_the_picture(display, work):
    gate = os.path.join(work, "gate")
    run = LiveRun(display, os.path.join(work, "switch"),
                  {"ACORN_RENDERER_PROBE_TEST": "keep", "ACORN_RENDERER_PROBE_GATE": gate,
                   "ACORN_RENDERER_PROBE_TIMEOUT_MS": "60000"})
    run.wait_for("log", lambda l: "renderer software for now" in l, "the first renderer line")
    run.wait_for("log", lambda l: READY in l, "the settled menu")
    run.command("wait 0.5")
    before, after = os.path.join(work, "before.png"), os.path.join(work, "after.png")
    run.command("screenshot " + before)
    if renderer_lines(run):
        run.fail(f"the renderer was chosen before the check answered: {renderer_lines(run)}")
    open(gate, "w").close()  # the check may answer now
    line = run.wait_for("log", lambda l: "renderer: " in l, "the switch")
    if "renderer: opengl, switched to it" not in line:
        if "no accelerated renderer" in line:
            run.finish()
            print(f"no GL on this X server: switch skipped ({line})")
            sys.exit(77)
        run.fail(f"expected a switch to the GL renderer, got: {line}")
    run.command("wait 0.3")
    run.command("screenshot " + after)
    run.finish()
    a, b = pixels(before), pixels(after)
    if len(a) != len(b):
        raise SystemExit(f"the screenshots differ in size: {len(a)} and {len(b)} bytes")
    black = sum(1 for i in range(0, len(a), 4) if a[i:i + 3] == b"\0\0\0")
    if black * 4 > len(a) // 2:
        raise SystemExit(f"the menu was not on screen before the switch: half of {before} is black")
    worst = max((abs(x - y) for x, y in zip(a, b)), default=0)
    if worst > 2:
        raise SystemExit(f"the picture changed with the renderer: {worst} levels at worst (see {before}, {after})")
    print(f"switched mid-run: {line}; the picture differs by {worst} levels at most")


def failed_check_stays_on_software(display, work, hook, words):
    run = LiveRun(display, os.path.join(work, hook),
                  {"ACORN_RENDERER_PROBE_TEST": hook, "ACORN_RENDERER_PROBE_TIMEOUT_MS": "400"})
    line = run.wait_for("log", lambda l: "renderer: " in l, f"the renderer line ({hook})")
    if "renderer: software" not in line or any(w not in line for w in words):
        run.fail(f"a check that does '{hook}': expected software and {words}, got: {line}")
    run.command("frames 2")
    left = children_of(run.p.pid)
    if left:
        run.fail(f"a check that does '{hook}' left child processes {left}")
    run.finish()
    print(f"check that does '{hook}': {line}")


def main():
    if not shutil.which("Xvfb") or not shutil.which("convert"):
        print("Xvfb or convert not found: skipped")
        sys.exit(77)
    xp, display = start_xvfb()
    work = tempfile.mkdtemp(prefix="acorn-switch-")
    ok = False
    try:
        failed_check_stays_on_software(display, work, "hang", ["did not answer within 400 ms", "stopped"])
        failed_check_stays_on_software(display, work, "die", ["ended without an answer", "exit code 1"])
        switch_keeps_the_picture(display, work)
        ok = True
    finally:
        xp.terminate()
        xp.wait()
        if ok:
            shutil.rmtree(work, ignore_errors=True)


main()
