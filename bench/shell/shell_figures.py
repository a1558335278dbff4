#!/usr/bin/env python3
"""Whole-process figures of the shell, windowed under Xvfb with the software
renderer: start to the menu ready, idle CPU on the menu, peak memory with the
menu up, and memory over 20 openings of the fruit book. One line per figure
with its target. Usage: shell_figures.py BUILD_DIR"""
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

build = sys.argv[1]
app = os.path.join(build, "bin", "acorn-playroom")
# A morning: the menu, not the bedtime cover, whatever the hour of the run.
DAYTIME = ["--clock", "2026-03-01 09:00:00"]

cycles = os.path.join(build, "bin", "bench_shell_cycles")
ready_line = "menu ready: the loading screen is hidden"
tick = os.sysconf("SC_CLK_TCK")


def report(name, value, target, unit, ok):
    print(f"{name:<58} {value:>9.1f} {unit:<3} target {target} {'ok' if ok else 'OVER'}")


def proc_status(pid, key):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(key + ":"):
                return int(line.split()[1])  # kB
    return 0


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / tick  # utime + stime


def write_script(folder, name, lines):
    path = os.path.join(folder, name)
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
    return path


def start_to_ready(env, data):
    """Seconds from spawning the program to the main state's start line."""
    script = write_script(data, "ready.txt", ["wait 0.7", "quit"])
    t0 = time.perf_counter()
    p = subprocess.Popen([app, "--renderer", "software", "--data-dir", data, "--script", script] + DAYTIME,
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env)
    ready = None
    for raw in p.stderr:
        if ready is None and ready_line in raw.decode("utf-8", "replace"):
            ready = time.perf_counter() - t0
    p.wait()
    if ready is None:
        raise SystemExit("the menu never became ready")
    return ready


def idle(env, data, seconds=20.0, settle=4.0):
    """CPU share of one core while the menu sits idle, and the peak memory."""
    script = write_script(data, "idle.txt", [f"wait {settle + seconds + 2}", "quit"])
    p = subprocess.Popen([app, "--renderer", "software", "--data-dir", data, "--script", script] + DAYTIME,
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    time.sleep(settle)
    c0, t0 = cpu_seconds(p.pid), time.perf_counter()
    time.sleep(seconds)
    c1, t1 = cpu_seconds(p.pid), time.perf_counter()
    peak = proc_status(p.pid, "VmHWM")
    p.wait()
    return (c1 - c0) / (t1 - t0) * 100.0, peak / 1024.0


def main():
    xvfb = shutil.which("Xvfb")
    if not xvfb:
        print("Xvfb not found: shell figures skipped")
        return
    display = ":%d" % (150 + os.getpid() % 100)
    xp = subprocess.Popen([xvfb, display, "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    data = tempfile.mkdtemp(prefix="acorn-shell-bench-")
    try:
        time.sleep(1.0)
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
        env.pop("SDL_VIDEODRIVER", None)
        runs = [start_to_ready(env, data) for _ in range(5)]
        t = statistics.median(runs)
        report("windowed start to the menu ready (median of 5, Xvfb)", t * 1000, "<= 580 ms", "ms", t <= 0.58)
        cpu, peak = idle(env, data)
        report("idle on the menu, windowed (share of one core, 20 s)", cpu, "<= 2 %", "%", cpu <= 2.0)
        report("peak resident memory with the menu up", peak, "<= 50 MB", "MB", peak <= 50)
        if os.path.exists(cycles):
            out = subprocess.run([cycles, "--data-dir", data], env=env, capture_output=True, text=True, check=True)
            vals = dict(re.findall(r"^(\w+) ([\d.]+)$", out.stdout, re.M))
            peak20, growth = float(vals["peak_mb"]), float(vals["growth_mb"])
            report("peak resident memory after 20 fruit-book cycles", peak20, "<= 70 MB", "MB", peak20 <= 70)
            report("growth from the 2nd to the 20th cycle", growth, "< 2 MB", "MB", growth < 2)
            tap = float(vals["tap_to_drawn_ms"])
            report("tap on a menu item to the game window drawn (median)", tap, "<= 10 ms", "ms", tap <= 10)
        else:
            print("bench_shell_cycles not built: cycle figures skipped")
    finally:
        xp.terminate()
        xp.wait()
        shutil.rmtree(data, ignore_errors=True)


main()
