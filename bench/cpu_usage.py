#!/usr/bin/env python3
"""CPU share of one core while the menu sits idle and while it scrolls
(the menu's arrows tapped back and forth), measured from outside the
process through /proc/PID/stat, windowed under an Xvfb of our own with
the dummy sound device. Medians of several runs; one line per figure with
its target.

    cpu_usage.py BUILD_DIR [auto|software|gl ...]   (default: software gl)
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from xvfb_display import start_xvfb

build = sys.argv[1]
renderers = sys.argv[2:] or ["software", "gl"]
app = os.path.join(build, "bin", "acorn-playroom")
# A morning: the menu, not the bedtime cover, whatever the hour of the run.
DAYTIME = ["--clock", "2026-03-01 09:00:00"]

runs = int(os.environ.get("BENCH_CPU_RUNS", "3"))
seconds = float(os.environ.get("BENCH_CPU_SECONDS", "10"))
settle = 3.0  # the menu is up and its opening tweens are over
arrows = "AllUI/Windows/mainScene/mainParent/%sBtn"
targets = {"idle": 0.7, "scrolling": 3.0}


def cpu_seconds(pid, task=None):
    """CPU seconds so far, from the scheduler's nanosecond count (utime and
    stime come in 10 ms ticks: too coarse for a fraction of a per cent)."""
    if task is not None:
        with open(f"/proc/{pid}/task/{task}/schedstat") as f:
            return int(f.read().split()[0]) / 1e9
    total = 0
    for t in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{t}/schedstat") as f:
                total += int(f.read().split()[0])
        except FileNotFoundError:
            pass  # a thread that ended meanwhile
    return total / 1e9


def script_for(kind, folder):
    lines = ["wait %.1f" % settle]
    if kind == "scrolling":
        # Two steps right, two back: the list never rests against its end.
        # Taps come after the buttons' half-second cool-down.
        steps = int(seconds / 0.6) + 4
        for i in range(steps):
            lines += ["tap " + arrows % ("right" if (i // 2) % 2 == 0 else "left"), "wait 0.6"]
    else:
        lines.append("wait %.1f" % (seconds + 2))
    lines.append("quit")
    path = os.path.join(folder, kind + ".txt")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
    return path


def share(env, data, renderer, kind):
    """Per cent of one core over `seconds`, once the menu has settled."""
    script = script_for(kind, data)
    p = subprocess.Popen([app, "--renderer", renderer, "--data-dir", data, "--script", script] + DAYTIME,
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    try:
        time.sleep(settle + 0.3)
        c0, m0, t0 = cpu_seconds(p.pid), cpu_seconds(p.pid, p.pid), time.perf_counter()
        time.sleep(seconds)
        c1, m1, t1 = cpu_seconds(p.pid), cpu_seconds(p.pid, p.pid), time.perf_counter()
        p.wait(timeout=120)
    finally:
        if p.poll() is None:
            p.kill()
            p.wait()
    # The whole process, and its main thread alone (the rest is the sound thread).
    return (c1 - c0) / (t1 - t0) * 100.0, (m1 - m0) / (t1 - t0) * 100.0


def baseline_share(env):
    """Per cent of one core of the bare SDL program playing the menu's music
    through SDL_mixer with the app's buffer, its window up at 30 frames a
    second: the floor under the idle figure. None when it cannot run."""
    bare = os.path.join(build, "bin", "bench_baseline_sdl")
    music = os.path.join(build, "share", "acorn-playroom", "resources", "music", "bgm_farm.flac")
    if not (os.path.exists(bare) and os.path.exists(music)):
        return None
    p = subprocess.Popen([bare, "--music", music, "--stay", str(settle + seconds + 2)],
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    try:
        time.sleep(settle + 0.3)
        c0, t0 = cpu_seconds(p.pid), time.perf_counter()
        time.sleep(seconds)
        c1, t1 = cpu_seconds(p.pid), time.perf_counter()
    finally:
        p.kill()
        p.wait()
    return (c1 - c0) / (t1 - t0) * 100.0


def main():
    print("== CPU on the menu, windowed under Xvfb: idle and scrolling (" + ", ".join(renderers) + ")")
    xp, display = start_xvfb("1920x1080x24")
    if not xp:
        print("Xvfb not found: CPU figures skipped")
        return
    data = tempfile.mkdtemp(prefix="acorn-cpu-bench-")
    try:
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
        env.pop("SDL_VIDEODRIVER", None)
        floors = [baseline_share(env) for _ in range(runs)]
        if None not in floors:
            name = "  bare SDL program playing the menu music, idle (median)"
            print(f"{name:<58} {statistics.median(floors):>9.2f} %   (runs: {', '.join('%.2f' % x for x in floors)})")
        for renderer in renderers:
            for kind in ("idle", "scrolling"):
                # Interleaved with nothing else: one program at a time.
                pairs = [share(env, data, renderer, kind) for _ in range(runs)]
                values = [whole for whole, _ in pairs]
                v = statistics.median(values)
                main_thread = statistics.median(m for _, m in pairs)
                target = targets[kind]
                name = f"{kind} on the menu, --renderer {renderer} (median of {runs}, {seconds:.0f} s)"
                print(f"{name:<58} {v:>9.2f} %   target <= {target} % {'ok' if v <= target else 'OVER'}"
                      f"  (runs: {', '.join('%.2f' % x for x in values)}; main thread {main_thread:.2f} %)")
    finally:
        xp.terminate()
        xp.wait()
        shutil.rmtree(data, ignore_errors=True)


main()
