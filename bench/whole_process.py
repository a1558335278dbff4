#!/usr/bin/env python3
"""Whole-process figures: start-up time and peak memory of the program,
measured side by side with a bare SDL program. Prints one line per figure
with its target. Usage: whole_process.py BUILD_DIR"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

build = sys.argv[1]
app = os.path.join(build, "bin", "acorn-playroom")
baseline = os.path.join(build, "bin", "bench_baseline_sdl")
runs = int(os.environ.get("BENCH_RUNS", "15"))


def run(cmd, env=None):
    """Wall seconds and peak resident kilobytes of one run."""
    t0 = time.perf_counter()
    p = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    _, status, usage = os.wait4(p.pid, 0)
    dt = time.perf_counter() - t0
    if os.waitstatus_to_exitcode(status) != 0:
        raise SystemExit(f"failed: {' '.join(cmd)} (exit {os.waitstatus_to_exitcode(status)})")
    return dt, usage.ru_maxrss


def median_of(cmd, env=None):
    times, peaks = [], []
    for _ in range(runs):
        t, m = run(cmd, env)
        times.append(t)
        peaks.append(m)
    return statistics.median(times), max(peaks)


def report(name, value, target, unit, ok):
    print(f"{name:<58} {value:>9.1f} {unit:<3} target {target} {'ok' if ok else 'OVER'}")


data = tempfile.mkdtemp(prefix="acorn-bench-")
try:
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    head = [app, "--headless", "--virtual-time", "--frames", "1", "--data-dir", data]
    t, rss = median_of(head, env)
    report("headless start to first completed frame (median)", t * 1000, "<= 40 ms", "ms", t <= 0.040)
    report("peak resident memory of that headless start", rss / 1024, "<= 30 MB", "MB", rss <= 30 * 1024)
    tb, _ = median_of([baseline, "--headless"], env)
    print(f"{'  (bare SDL program, dummy driver, font: median)':<58} {tb * 1000:>9.1f} ms")

    xvfb = shutil.which("Xvfb")
    if xvfb:
        display = ":%d" % (90 + os.getpid() % 100)
        xp = subprocess.Popen([xvfb, display, "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            time.sleep(1.0)
            # Both programs open the same (dummy) audio device: probing for a
            # sound card that a test machine lacks would only add noise.
            xenv = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
            xenv.pop("SDL_VIDEODRIVER", None)
            win = [app, "--frames", "1", "--renderer", "software", "--data-dir", data]
            ta, wrss = median_of(win, xenv)
            tb, _ = median_of([baseline], xenv)
            report("windowed start to first presented frame (median, Xvfb)", ta * 1000,
                   f"<= 1.5 x bare SDL ({tb * 1000:.1f} ms)", "ms", ta <= 1.5 * tb)
            report("peak resident memory of the windowed start", wrss / 1024, "(no target)", "MB", True)
        finally:
            xp.terminate()
            xp.wait()
    else:
        print("Xvfb not found: windowed figures skipped")
finally:
    shutil.rmtree(data, ignore_errors=True)
