#!/usr/bin/env python3
"""Plays the picture games through live mode, as a person would: it sees only
what the dump shows (pictures on face-up cards, pieces on the board) and taps
through the real input path.

    play_pictures.py PROGRAM RESOURCES same|memory|chess

same    find the pair from the menu to the result window: a wrong pair leaves
        both cards, a card tapped twice is deselected
memory  memory from the menu to the result window, remembering what the dump
        showed while cards were face up; no face-down picture is ever in a
        dump; a third tap during the reveal turns nothing
chess   the picture chooser, the swap of every placed piece, the pictures
        after a restart, and a game against the computer that ends with a
        message
"""
import os
import re
import sys
import tempfile

from play_fruit_book import Playroom

MENU = "AllUI/Windows/mainScene/"
GRID = "AllUI/Windows/sameWindow/listObject/Scroll View/Grid/"
CHESS = "AllUI/Windows/sharpchesswindow/"
BOARD = CHESS + "tw_content/list_chessZone/grid_chessZone/"
BOX = "AllUI/MessageBox/MessageBox/HasBtnWidget/Box/"
COOL_DOWN = 0.55  # a card's taps are half a second apart at least
TURNED = 0.7      # a card's turn takes 0.6 s
REVEALED = 1.0    # the reveal holds 0.8 s, then the cards turn back in 0.6 s


class Failed(Exception):
    pass


def check(ok, what):
    if not ok:
        raise Failed(what)


def objects(dump):
    return {o["path"]: o for o in dump["objects"]}


def seen(o, field):
    """A field of the first component that shows it, on an active object."""
    if not o or not o["active"]:
        return None
    for c in o["components"]:
        if field in c and not c.get("hidden"):
            return c[field]
    return None


def centre(o):
    r = o["rect"]
    return r["x"] + r["w"] // 2, r["y"] + r["h"] // 2


def tap(app, o):
    app.must("tap-xy %d %d" % centre(o))


def cards(dump):
    """The cards on the board: index -> (object, picture or None, chosen)."""
    by = objects(dump)
    out = {}
    for path, o in by.items():
        rest = path[len(GRID):] if path.startswith(GRID) else ""
        if not rest.isdigit() or not o["active"] or "rect" not in o:
            continue
        picture = seen(by.get(path + "/icon"), "texture") or seen(by.get(path + "/sel/BeselectedTexture"), "texture")
        chosen = bool(by.get(path + "/sel") and by[path + "/sel"]["active"])
        out[int(rest)] = (o, picture, chosen)
    return out


def pictures_in_window(dump):
    return [seen(o, "texture") for o in dump["objects"]
            if o["path"].startswith("AllUI/Windows/sameWindow") and "fruit" in (seen(o, "texture") or "")]


def open_game(app, tile, window):
    app.must("wait 0.6")
    if tile >= 4:
        app.must('tap "%smainParent/rightBtn"' % MENU)
        app.must("wait 0.8")
    app.must('tap "%slistObj/Scroll View/Grid/%d"' % (MENU, tile))
    app.must("wait 0.5")
    app.must("expect-window " + window)


def pair(board, equal):
    keys = sorted(board)
    for i, a in enumerate(keys):
        for b in keys[i + 1:]:
            pa, pb = board[a][1], board[b][1]
            if pa and pb and (pa == pb) == equal:
                return a, b
    return None


def play_same(app):
    open_game(app, 1, "SameWindow")
    board = cards(app.dump())
    check(len(board) == 6, "grade 0 deals 6 cards: %d" % len(board))
    check(all(p for _, p, _ in board.values()), "every picture lies face up")

    a, b = pair(board, False)
    tap(app, board[a][0])
    app.must("wait %g" % COOL_DOWN)
    tap(app, board[b][0])
    app.must("wait 0.3")
    board = cards(app.dump())
    check(len(board) == 6, "a wrong pair leaves both cards")
    check(not any(c for _, _, c in board.values()), "and both are deselected")

    first = board[min(board)][0]
    tap(app, first)
    app.must("wait 0.6")
    check(cards(app.dump())[min(board)][2], "a tapped card shows its frame")
    tap(app, first)
    app.must("wait 0.3")
    check(not any(c for _, _, c in cards(app.dump()).values()), "tapped twice, it is deselected")

    deals = [6]
    for _ in range(100):
        dump = app.dump()
        if dump["windows"][-1:] == ["EndWindow"]:
            break
        board = cards(dump)
        if len(board) > deals[-1]:
            deals.append(len(board))
        found = pair(board, True)
        check(found, "two equal pictures on the board")
        tap(app, board[found[0]][0])
        app.must("wait %g" % COOL_DOWN)
        tap(app, board[found[1]][0])
        app.must("wait %g" % COOL_DOWN)
    app.must("expect-window EndWindow")
    check(deals == [6, 12, 18], "deals of 6, 12 and 18 cards: %r" % deals)


def play_memory(app):
    open_game(app, 3, "SameWindow")
    dump = app.dump()
    board = cards(dump)
    check(len(board) == 6, "grade 0 deals 6 cards")
    check(not pictures_in_window(dump), "no picture of a face-down card is in the dump")

    # A third tap while two cards are revealed turns nothing.
    a, b, c = sorted(board)[:3]
    tap(app, board[a][0])
    app.must("wait %g" % TURNED)
    tap(app, board[b][0])
    app.must("wait 0.3")
    tap(app, board[c][0])
    app.must("wait 0.3")
    now = cards(app.dump())
    check(now[a][1] and now[b][1], "the two cards are face up during the reveal")
    check(not now[c][1] and not now[c][2], "the third card stays face down")
    app.must("wait %g" % REVEALED)

    memory = {}  # card index -> picture seen while it was face up
    count = [0]

    def look():
        dump = app.dump()
        board = cards(dump)
        check(len(pictures_in_window(dump)) <= 2, "at most two pictures are ever in sight")
        if len(board) > count[0]:
            memory.clear()  # a new deal on the same cards
        count[0] = len(board)
        for i in list(memory):
            if i not in board:
                del memory[i]
        for i, (_, picture, _) in board.items():
            if picture:
                memory[i] = picture
        return dump, board

    for _ in range(400):
        dump, board = look()
        if dump["windows"][-1:] == ["EndWindow"]:
            break
        known = [(i, j) for i in memory for j in memory if i < j and memory[i] == memory[j]]
        if known:
            i, j = known[0]
            tap(app, board[i][0])
            app.must("wait %g" % TURNED)
            tap(app, board[j][0])
            app.must("wait %g" % TURNED)
            look()
            app.must("wait %g" % REVEALED)
            continue
        unknown = [i for i in sorted(board) if i not in memory]
        check(unknown, "a card not yet seen")
        i = unknown[0]
        tap(app, board[i][0])
        app.must("wait %g" % TURNED)
        _, board = look()
        partner = [j for j in memory if j != i and memory[j] == memory.get(i)]
        others = [j for j in unknown if j != i]
        j = partner[0] if partner else (others[0] if others else None)
        if j is None:
            tap(app, board[i][0])  # nothing to pair it with: turn it back
            app.must("wait %g" % TURNED)
            continue
        tap(app, board[j][0])
        app.must("wait %g" % TURNED)
        look()
        app.must("wait %g" % REVEALED)
    app.must("expect-window EndWindow")


def piece(dump, cell):
    return seen(objects(dump).get(BOARD + "%d/tex_icon" % cell), "texture")


def player_picture(dump, n):
    return seen(objects(dump).get(CHESS + "tw_content/players/btn_p%d/tex_p%dIcon" % (n, n)), "texture")


def small(n):
    return "Texture/fruit/small/%d" % n


def play_chess_pictures(app):
    open_game(app, 4, "SharpChessWindow")
    dump = app.dump()
    check(player_picture(dump, 1) == small(1) and player_picture(dump, 2) == small(2), "a fresh install: 1 and 2")
    app.must('tap "%s0"' % BOARD)
    app.must("wait 0.3")
    app.must('tap "%s4"' % BOARD)
    app.must("wait 0.3")
    dump = app.dump()
    check(piece(dump, 0) == small(1) and piece(dump, 4) == small(2), "the pieces are the players' pictures")

    app.must('tap "%stw_content/players/btn_p1"' % CHESS)
    app.must("wait 0.5")
    by = objects(app.dump())
    icons = CHESS + "go_SetIcon/tw_iconset/list_icons/grid_icons/"
    offered = {}
    for path, o in by.items():
        rest = path[len(icons):] if path.startswith(icons) else ""
        if rest.isdigit() and o["active"]:
            offered[seen(by.get(path + "/tex_icon"), "texture")] = o
    check(len(offered) == 19 and small(2) not in offered, "19 pictures, not player 2's: %d" % len(offered))
    tap(app, offered[small(7)])
    app.must("wait 0.3")
    dump = app.dump()
    check(player_picture(dump, 1) == small(7) and piece(dump, 0) == small(7), "player 1 takes picture 7")
    app.must('tap "%sgo_SetIcon/tw_iconset/btn_closeSetIcon"' % CHESS)
    app.must("wait 0.5")
    app.must("expect-no-window go_SetIcon")

    app.must('tap "%stw_content/players/btn_change"' % CHESS)
    app.must("wait 0.3")
    dump = app.dump()
    check(player_picture(dump, 1) == small(2) and player_picture(dump, 2) == small(7), "the swap exchanges them")
    check(piece(dump, 0) == small(2) and piece(dump, 4) == small(7), "and every placed piece")


def play_chess_restart(app):
    open_game(app, 4, "SharpChessWindow")
    dump = app.dump()
    check(player_picture(dump, 1) == small(2) and player_picture(dump, 2) == small(7),
          "the pictures survive a restart: %s, %s" % (player_picture(dump, 1), player_picture(dump, 2)))


def play_chess_computer(app):
    open_game(app, 4, "SharpChessWindow")
    app.must('tap "%stw_content/players/tog_ai"' % CHESS)
    app.must("wait 0.6")
    for _ in range(9):
        dump = app.dump()
        text = seen(objects(dump).get(BOX + "ContentHasBtn"), "text")
        if text:
            break
        before = sum(1 for cell in range(9) if piece(dump, cell))
        free = [cell for cell in range(9) if not piece(dump, cell)]
        app.must('tap "%s%d"' % (BOARD, free[0]))
        app.must("wait 0.4")
        dump = app.dump()
        if seen(objects(dump).get(BOX + "ContentHasBtn"), "text"):
            continue
        check(sum(1 for cell in range(9) if piece(dump, cell)) == before + 1, "the computer waits")
        app.must("wait 0.6")
        dump = app.dump()
        if not seen(objects(dump).get(BOX + "ContentHasBtn"), "text"):
            check(sum(1 for cell in range(9) if piece(dump, cell)) == before + 2, "then it moves")
    text = seen(objects(app.dump()).get(BOX + "ContentHasBtn"), "text")
    check(text and (re.fullmatch(r"恭喜玩家\[.+\]获得胜利,是否重新开始\?", text)
                    or text == "双方都很棒哦,这局打成平手,是否重新开始?"), "the game ends with a message: %r" % text)


def run(program, resources, workdir, seed, play):
    os.makedirs(workdir, exist_ok=True)
    app = Playroom(program, resources, workdir, seed)
    try:
        play(app)
    finally:
        code = app.close()
    check(code == 0, "the run ended with code %d (seed %d); its log: %s" % (code, seed, workdir))


def main(program, resources, scenario):
    try:
        with tempfile.TemporaryDirectory(prefix="acorn-pictures-") as workdir:
            if scenario == "same":
                for seed in (1, 2):
                    run(program, resources, os.path.join(workdir, "s%d" % seed), seed, play_same)
            elif scenario == "memory":
                for seed in (1, 2, 3):
                    run(program, resources, os.path.join(workdir, "m%d" % seed), seed, play_memory)
            elif scenario == "chess":
                restart = os.path.join(workdir, "restart")
                run(program, resources, restart, 1, play_chess_pictures)
                run(program, resources, restart, 1, play_chess_restart)
                for seed in (4, 5):
                    run(program, resources, os.path.join(workdir, "c%d" % seed), seed, play_chess_computer)
            else:
                print(__doc__, file=sys.stderr)
                return 2
    except (Failed, RuntimeError) as e:
        print("FAILED: %s" % e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(*sys.argv[1:]))
