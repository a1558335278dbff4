#!/usr/bin/env python3
"""One copy of the app per data folder, and a clean end on SIGTERM and SIGINT.

    run_guards.py PROGRAM RESOURCES one-copy|signals

one-copy: a first run (headless, no script) holds its data folder; a second
start on the same folder ends at once with 0, and the first logs that it was
asked to come to the front; a start on another folder runs as usual, and so
does a scripted run beside the first on its folder.

signals: a run that has launched the fruit book is sent SIGTERM (then, in a
second run, SIGINT); each ends with 0 after saving, as closing the window
does: the launch counts of the run are in the saved settings.

Every process is started here and bounded in time; nothing else is touched.
"""
import os
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from play_fruit_book import Playroom  # noqa: E402

BOUND = 60  # seconds; a safety bound, not a measurement
TILE = '"AllUI/Windows/mainScene/listObj/Scroll View/Grid/0"'


def start(program, resources, data, log, *options):
    return subprocess.Popen(
        [program, "--headless", "--data-dir", data, "--resources", resources, *options],
        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=open(log, "wb"))


def wait_for_line(log, text, proc):
    """Waits until the log of `proc` holds `text`; fails if it ends first."""
    deadline = time.monotonic() + BOUND
    while time.monotonic() < deadline:
        with open(log, encoding="utf-8", errors="replace") as f:
            if text in f.read():
                return
        if proc.poll() is not None:
            raise RuntimeError("the run ended (%s) before logging %r; log %s" % (proc.returncode, text, log))
        time.sleep(0.05)
    raise RuntimeError("no %r in %s" % (text, log))


def wait_for_lock(proc):
    """Waits until `proc` holds a lock (the system's list of locks shows it;
    taking the lock to test it could make the first run think it second)."""
    deadline = time.monotonic() + BOUND
    while time.monotonic() < deadline:
        if proc.poll() is not None:
            raise RuntimeError("the first run ended (%s) before it held its folder" % proc.returncode)
        with open("/proc/locks") as f:
            for line in f:
                fields = line.split()
                if len(fields) > 4 and fields[1] == "FLOCK" and fields[4] == str(proc.pid):
                    return
        time.sleep(0.05)
    raise RuntimeError("the first run took no lock")


def finish(proc, how=signal.SIGTERM):
    if proc.poll() is None:
        proc.send_signal(how)
    try:
        return proc.wait(timeout=BOUND)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()
        raise


def one_copy(program, resources, work):
    data = os.path.join(work, "data")
    first_log = os.path.join(work, "first.txt")
    # --frames bounds the first run even if nothing below ends it.
    first = start(program, resources, data, first_log, "--frames", "3000")
    try:
        wait_for_lock(first)
        second_log = os.path.join(work, "second.txt")
        second = start(program, resources, data, second_log, "--frames", "3000")
        try:
            code = second.wait(timeout=BOUND)
        except subprocess.TimeoutExpired:
            second.kill()
            raise RuntimeError("a second start on the same folder kept running")
        if code != 0:
            raise RuntimeError("the second start ended with %d; log %s" % (code, second_log))
        with open(second_log, encoding="utf-8") as f:
            said = f.read()
        if "already running" not in said or "asked it to come to the front" not in said:
            raise RuntimeError("the second start did not say why it ended: " + said)
        wait_for_line(first_log, "asked this run to come to the front", first)

        # Another folder is another app's business; a script run beside the
        # first is a program driving the app and is not stopped.
        other_log = os.path.join(work, "other.txt")
        other = start(program, resources, os.path.join(work, "other"), other_log, "--virtual-time", "--frames", "5")
        if other.wait(timeout=BOUND) != 0:
            raise RuntimeError("a start on another folder failed; log " + other_log)
        script = os.path.join(work, "script.txt")
        with open(script, "w") as f:
            f.write("wait 0.5\nexpect-window MainScenesWindow\nquit\n")
        scripted_log = os.path.join(work, "scripted.txt")
        scripted = start(program, resources, data, scripted_log, "--virtual-time", "--script", script)
        if scripted.wait(timeout=BOUND) != 0:
            raise RuntimeError("a scripted run beside the first failed; log " + scripted_log)
        with open(scripted_log, encoding="utf-8") as f:
            if "already running" in f.read():
                raise RuntimeError("a scripted run was stopped by the first")
        if first.poll() is not None:
            raise RuntimeError("the first run ended early with %s" % first.returncode)
    finally:
        code = finish(first)
    if code != 0:
        raise RuntimeError("the first run ended with %d on SIGTERM" % code)
    print("one copy: ok")


def saved_counts(data):
    db = sqlite3.connect("file:%s?mode=ro" % os.path.join(data, "prefs.sqlite3"), uri=True)
    try:
        row = db.execute("SELECT value FROM prefs WHERE key = 'ParentStatistics'").fetchone()
    finally:
        db.close()
    return row[0] if row else None


def signals(program, resources, work):
    for how in (signal.SIGTERM, signal.SIGINT):
        run = os.path.join(work, how.name)
        os.makedirs(run)
        game = Playroom(program, resources, run)
        game.must("wait 1.5")
        game.must("tap " + TILE)
        game.must("wait 0.6")
        game.must("expect-window FruitWindow")
        code = finish(game.proc, how)
        if code != 0:
            raise RuntimeError("%s ended the run with %d; log in %s" % (how.name, code, run))
        counts = saved_counts(os.path.join(run, "data"))
        if not counts or not counts.startswith("1|"):
            raise RuntimeError("%s: the run's launch was not saved (%r)" % (how.name, counts))
        print("%s: exit 0, saved %s" % (how.name, counts))


def main():
    program, resources, case = sys.argv[1], sys.argv[2], sys.argv[3]
    with tempfile.TemporaryDirectory(prefix="acorn-guards-") as work:
        {"one-copy": one_copy, "signals": signals}[case](program, resources, work)
    print("ok")


if __name__ == "__main__":
    main()
