"""An Xvfb for one test, on a display it picks itself, so parallel tests never collide."""
import os
import shutil
import subprocess


def start_xvfb(screen="1280x720x24"):
    """Starts Xvfb; returns (process, ":N"). Exits the test when it does not start."""
    r, w = os.pipe()
    xp = subprocess.Popen([shutil.which("Xvfb"), "-displayfd", str(w), "-screen", "0", screen,
                           "-nolisten", "tcp"], pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(w)
    with os.fdopen(r) as f:
        number = f.readline().strip()
    if not number:
        xp.kill()
        xp.wait()
        raise SystemExit("Xvfb did not start")
    return xp, ":" + number
