#!/usr/bin/env python3
"""Which renderer a window gets, under an Xvfb this test starts itself
(Mesa's GL there rasterises in software): `auto` drops the GL renderer for
the software one, `gl` keeps it, `software` never tries it; the log says
which and why. Exits 77 (skipped) without Xvfb.

    renderer_choice.py PROGRAM RESOURCES
"""
import os
import shutil
import subprocess
import sys
import tempfile
import threading

from xvfb_display import start_xvfb

RUN_TIMEOUT = 60  # seconds; a safety bound, not a measurement
program, resources = sys.argv[1], sys.argv[2]


def renderer_line(display, work, choice):
    """The run's one "renderer:" line. Auto starts on the software renderer and
    decides once a child process has checked the GL one, so the run lasts
    (a live script, ended by closing its input) until the line is there."""
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
    # Mesa's GL driver leaves a few allocations at exit that are not ours.
    env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
    env.pop("SDL_VIDEODRIVER", None)
    p = subprocess.Popen([program, "--renderer", choice, "--script", "-", "--resources", resources,
                          "--data-dir", os.path.join(work, choice)],
                         env=env, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    watchdog = threading.Timer(RUN_TIMEOUT, p.kill)
    watchdog.start()
    log = []
    try:
        for line in p.stderr:
            log.append(line)
            if "renderer: " in line:
                break
        p.stdin.close()
        log.extend(p.stderr)
        code = p.wait()
    finally:
        watchdog.cancel()
    if code != 0:
        raise SystemExit(f"--renderer {choice} exited with {code}:\n{''.join(log)}")
    lines = [l.rstrip("\n") for l in log if "renderer: " in l]
    if len(lines) != 1:
        raise SystemExit(f"--renderer {choice}: expected one renderer line, got {lines}\n{''.join(log)}")
    return lines[0]


def expect(choice, line, *words):
    missing = [w for w in words if w not in line]
    if missing:
        raise SystemExit(f"--renderer {choice}: {missing} not in the log line: {line}")
    print(f"--renderer {choice}: {line}")


def main():
    if not shutil.which("Xvfb"):
        print("Xvfb not found: skipped")
        sys.exit(77)
    xp, display = start_xvfb()
    work = tempfile.mkdtemp(prefix="acorn-renderer-")
    try:
        auto = renderer_line(display, work, "auto")
        if "rasterises in software" in auto:
            # Mesa's GL is there, in software: auto drops it, gl keeps it.
            expect("auto", auto, "renderer: software", "the GL driver")
            expect("gl", renderer_line(display, work, "gl"), "renderer: opengl", "forced by --renderer gl")
        else:
            # No GL at all on this X server: both fall back, and say so.
            expect("auto", auto, "renderer: software", "no accelerated renderer")
            expect("gl", renderer_line(display, work, "gl"), "renderer: software", "no accelerated renderer")
        expect("software", renderer_line(display, work, "software"), "renderer: software",
               "asked for by --renderer software")
    finally:
        xp.terminate()
        xp.wait()
        shutil.rmtree(work, ignore_errors=True)


main()
