"""An Xvfb for one benchmark, on a display it picks itself (free by construction)."""
import os
import shutil
import subprocess


def start_xvfb(screen="1280x720x24"):
    """Starts Xvfb once it is ready; returns (process, ":N"), or (None, None)
    when Xvfb is missing or does not start."""
    xvfb = shutil.which("Xvfb")
    if not xvfb:
        return None, None
    r, w = os.pipe()
    xp = subprocess.Popen([xvfb, "-displayfd", str(w), "-screen", "0", screen, "-nolisten", "tcp"],
                          pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(w)
    with os.fdopen(r) as f:
        number = f.readline().strip()
    if not number:
        xp.kill()
        xp.wait()
        return None, None
    return xp, ":" + number
