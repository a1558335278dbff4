#!/usr/bin/env python3
"""Whole-process figures: start-up time and memory of the program, measured
side by side with a bare SDL program. Windowed figures are watched from
outside the program under Xvfb (bench_frame_watch polls the screen): exec to
the first frame showing the loading screen and to the first frame of the
settled menu, for the software and the accelerated renderer, with the
memory, threads and fruit-book cycle growth of each. Prints one line per
figure with its target. Usage: whole_process.py BUILD_DIR"""
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from xvfb_display import start_xvfb

build = sys.argv[1]
app = os.path.join(build, "bin", "acorn-playroom")
# A morning: the menu, not the bedtime cover, whatever the hour of the run.
DAYTIME = ["--clock", "2026-03-01 09:00:00"]

baseline = os.path.join(build, "bin", "bench_baseline_sdl")
runs = int(os.environ.get("BENCH_RUNS", "15"))
READY_LINE = "menu ready: the loading screen is hidden"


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


def watch_run(watch, cmd, env, deadline):
    """One start watched from outside: the frame watcher's figures."""
    for _ in range(3):  # a busy X server now and then refuses the connection
        done = subprocess.run([watch, "--deadline", str(deadline), "--line", READY_LINE, "--"] + cmd,
                              env=env, capture_output=True, text=True)
        if done.returncode != 2:
            break
        time.sleep(0.5)
    if done.returncode != 0:
        raise SystemExit(f"frame watch failed: {done.stderr.strip()}")
    out = done.stdout
    vals = dict(line.split() for line in out.splitlines() if line.strip())
    return {k: float(v) for k, v in vals.items()}


def renderer_flag():
    """The option that forces the accelerated renderer ("auto" picks it on builds without one)."""
    usage = subprocess.run([app, "--help"], capture_output=True, text=True).stdout
    return "gl" if re.search(r"--renderer [^\n]*\bgl\b", usage) else "auto"


def windowed(watch, data):
    xp, display = start_xvfb()
    if not xp:
        raise SystemExit("Xvfb did not start")
    try:
        # Both programs open the same (dummy) audio device: probing for a
        # sound card that a test machine lacks would only add noise.
        xenv = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
        xenv.pop("SDL_VIDEODRIVER", None)
        # The default (auto) too: it starts on the software renderer while a child process checks the GL one.
        renderers = [("software", "software"), ("gl", renderer_flag()), ("auto", "auto")]
        figures = {name: [] for name, _ in renderers}
        bare = []
        # Interleaved, so that a busy moment of the machine hits every program alike.
        for _ in range(runs):
            bare.append(watch_run(watch, [baseline, "--stay", "1.2"], xenv, 0.8)["first_frame_s"])
            for name, flag in renderers:
                fresh = tempfile.mkdtemp(dir=data)  # a new user's first start
                figures[name].append(watch_run(watch, [app, "--renderer", flag, "--data-dir", fresh] + DAYTIME, xenv, 1.6))
        tb = statistics.median(bare)
        print(f"{'  bare SDL program: exec to its first frame on screen (median)':<58} {tb * 1000:>9.1f} ms")
        for name, flag in renderers:
            runs_of = figures[name]
            med = lambda key: statistics.median(r[key] for r in runs_of)
            first, settled = med("first_frame_s"), med("settled_s")
            late = statistics.median(r["line_s"] - r["settled_s"] for r in runs_of)
            label = f"--renderer {flag}"
            report(f"{label}: exec to the loading screen on screen (median)", first * 1000,
                   f"<= 2 x bare SDL ({2 * tb * 1000:.0f} ms)", "ms", first <= 2 * tb)
            report(f"{label}: exec to the settled menu on screen (median)", settled * 1000, "<= 450 ms", "ms",
                   settled <= 0.45)
            # The watcher sees a picture up to one poll (a few ms) after it is
            # shown, and reads the line when it comes: a line a poll early is
            # still on time.
            report(f"{label}: 'menu ready' line after that frame (median)", late * 1000, "-5 to 40 ms (one poll)",
                   "ms", -0.005 <= late <= 0.040)
            report(f"{label}: resident memory on the menu (median)", med("rss_kb") / 1024, "(no target)", "MB", True)
            report(f"{label}: threads on the menu (median)", med("threads"), "(no target)", "", True)
            if name != "auto":  # auto draws with one of the two above
                cycles_of(name, flag, xenv, data)
    finally:
        xp.terminate()
        xp.wait()


def cycles_of(name, flag, env, data):
    """Memory over 20 fruit-book cycles in one windowed run with this renderer."""
    cycles = os.path.join(build, "bin", "bench_shell_cycles")
    if not os.path.exists(cycles):
        print("bench_shell_cycles not built: cycle figures skipped")
        return
    out = subprocess.run([cycles, "--renderer", flag, "--data-dir", tempfile.mkdtemp(dir=data)], env=env,
                         capture_output=True, text=True, check=True).stdout
    vals = dict(re.findall(r"^(\w+) ([-\d.]+)$", out, re.M))
    label = f"--renderer {flag}"
    for key, what in (("growth_mb", "resident"), ("heap_growth_mb", "heap in use")):
        if key in vals:
            v = float(vals[key])
            report(f"{label}: fruit-book cycles 2 -> 20, {what} growth", v, "< 1 MB", "MB", v < 1)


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
    watch = os.path.join(build, "bin", "bench_frame_watch")
    if xvfb and os.path.exists(watch):
        windowed(watch, data)
    else:
        print("Xvfb or bench_frame_watch not found: windowed figures skipped")
finally:
    shutil.rmtree(data, ignore_errors=True)
