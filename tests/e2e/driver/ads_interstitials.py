#!/usr/bin/env python3
"""Interstitials follow the window-close counter and the seed.

Opens and closes the fruit book 30 times in live mode and notes after which
closes the house interstitial covered the screen (closing it once its close
button is up). Two runs with --seed 7 must agree, the first interstitial
must wait for the counter to pass 7, and two seeds (almost surely) differ.

    ads_interstitials.py PROGRAM RESOURCES
"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from play_fruit_book import Playroom  # noqa: E402

CLOSES = 30
TILE = '"AllUI/Windows/mainScene/listObj/Scroll View/Grid/0"'


def interstitial_closes(program, resources, seed):
    with tempfile.TemporaryDirectory(prefix="acorn-ads-") as work:
        game = Playroom(program, resources, work, seed=seed)
        shown = []
        game.must("wait 1.5")
        for close in range(CLOSES):
            game.must("tap " + TILE)
            game.must("wait 0.6")
            game.must("expect-window FruitWindow")
            game.must("tap AllUI/Windows/FruitsWindow/closeBtn")
            game.must("wait 0.6")
            if game.send("expect-no-window HouseInterstitial").startswith("error"):
                shown.append(close)
                game.must("wait 3.1")
                game.must("tap AllUI/Ads/HouseInterstitial/Card/Close")
                game.must("wait 0.4")
                game.must("expect-no-window HouseInterstitial")
        if game.close() != (3 if shown else 0):
            raise RuntimeError("the run failed; log in " + work)
        return shown


def main():
    program, resources = sys.argv[1], sys.argv[2]
    first = interstitial_closes(program, resources, 7)
    again = interstitial_closes(program, resources, 7)
    other = interstitial_closes(program, resources, 8)
    print("seed 7:", first, "again:", again, "seed 8:", other)
    if not first:
        sys.exit("no interstitial in %d closes" % CLOSES)
    if first[0] < 7:
        sys.exit("an interstitial before the counter passed 7: close %d" % first[0])
    if first != again:
        sys.exit("one seed, two different runs")
    if first == other:
        sys.exit("two seeds gave the same closes")
    print("ok")


if __name__ == "__main__":
    main()
