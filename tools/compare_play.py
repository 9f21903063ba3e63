#!/usr/bin/env python3
"""Plays the same scripted games on two builds of the game and compares what each stores and shows.

For every seed the tool plays a chain of launches on both builds, each build on its own data folder, so
each build reads back what it wrote itself. Before a launch it may prepare a few values of the store
(a fresh board and tray, low gold, no steps left, a nearly full score bar); then both builds play the same
script and the tool compares their --dump-state, their --dump-prefs and the calls they made to the
simulated host. The scripts are written from the board, tray and counters the old build showed after the
launch before, so every placement is one that fits, every miss is aimed where the piece cannot land,
and each launch ends before anything the script cannot foresee (a fresh deal, a game that may be over).

Each seed reaches: placements, misses, holds (also onto a taken hold slot), undo, the hammer, turned
pieces paid with gold, the turn button without enough gold (the free-gold popup), restarts and continues
after a video at game over, full bars with the reward popup in its plain view (no cash layer) and in its
cash view (the cash layer on over the host simulator), and the lucky wheel. What was actually reached is
judged from each build's dumps after the launch, and a summary counts the seeds per feature.

Left out of the comparison, with the reason printed: the currency totals (a build that derives them from
the token total differs there by design; on such a build each total is checked against its conversion of
the token total instead), the shown money texts beyond the amount they end with (their format changed),
the wall-clock stamp "physicalAddTime" and the key "latestTimeSeen", which only newer builds keep.

    tools/compare_play.py OLD_BINARY NEW_BINARY [--seeds 50] [--first 1] [--jobs 6] [--keep DIR]

Prints each difference and a summary; exits 1 when a launch differs, a script stops on one build, or a
feature was not reached on every seed.
"""

import argparse
import collections
import concurrent.futures
import copy
import json
import os
import random
import re
import shutil
import sqlite3
import struct
import subprocess
import sys
import tempfile

SIDE = 10
TIME_RECORD = 3  # the mode record the game plays: TIME on the 10x10 board
RECORDS = 7  # mode records in the saved game
TURN_PRICE = 120
FRAMES = 30000  # a launch ends long before; this only stops a script that waits for ever
HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)

# What a feature's evidence is is written beside the phase that reaches it.
FEATURES = [
    ("placement", "a piece placed where the script aimed it"),
    ("miss", "a drop where the piece cannot land, returned to its slot"),
    ("hold", "a piece put on the hold slot"),
    ("hold_taken", "a drop on a taken hold slot, returned"),
    ("held_placed", "the held piece placed"),
    ("line_clear", "a placement that cleared a line"),
    ("undo", "a placement undone (the board as before, one step-back spent)"),
    ("hammer", "a block knocked out (the cell empty, one point, one hammer spent)"),
    ("turn_gold", "a turned piece placed and paid (exactly 120 gold)"),
    ("turn_no_gold", "the turn button without enough gold: the free-gold popup, nothing turned"),
    ("restart", "restart at game over (score 0, empty board)"),
    ("continue", "continue after a video at game over (score kept, empty board)"),
    ("reward_plain", "a full bar and its reward popup's plain view closed"),
    ("reward_cash", "a full bar and its reward popup's cash view closed (reward count +1)"),
    ("wheel", "the lucky wheel spun by a video (a chance spent, its steps paid)"),
]
FEATURE_NAMES = [name for name, _ in FEATURES]

CURRENCY_TOTALS = {  # store key -> the conversion of the token total (single precision, in this order)
    "MoneyUSD": lambda t: f32(t / f32(100)),
    "MoneyJPY": lambda t: t,
    "MoneyKRW": lambda t: f32(t * f32(10)),
    "MoneyRUB": lambda t: t,
    "MoneyBRL": lambda t: f32(t / f32(20)),
    "MoneyTHB": lambda t: f32(f32(t / f32(100)) * f32(30)),
    "MoneyPHP": lambda t: f32(t * f32(0.5)),
    "MoneyIDR": lambda t: f32(t * f32(150)),
    "MoneyMXI": lambda t: f32(t / f32(5)),
    "MoneyVND": lambda t: f32(t * f32(200)),
    "MoneyFRF": lambda t: 0.0,
    "MoneyDEM": lambda t: 0.0,
}
# Store keys left out of the comparison, and why.
IGNORED_PREFS = {
    "physicalAddTime": "the wall clock's time of the last stamina step",
    "latestTimeSeen": "the forward clock's latest time, a key only newer builds keep",
}
for _key in CURRENCY_TOTALS:
    IGNORED_PREFS[_key] = "currency totals: derived from the token total on newer builds"
STATE_LEFT_OUT = ("screen", "placements")


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def compact(value):
    return json.dumps(value, separators=(",", ":"), ensure_ascii=False)


# ---------------------------------------------------------------------------------------------------
# The board and the pieces, as far as a script needs them to aim.


class Catalogue:
    """The piece templates as --dump-pieces prints them: squares as offsets [dx, dy] (dy down) from the
    topmost-then-leftmost square, the weight of the deal and the piece a quarter turn gives."""

    def __init__(self, pieces):
        self.cells = {p["id"]: [tuple(c) for c in p["cells"]] for p in pieces}
        self.turn = {p["id"]: p["next"] for p in pieces}
        self.dealt = [(p["id"], p["weight"]) for p in pieces if p["active"]]

    def landing(self, piece, first):
        """The cells the piece covers with its first square on cell `first`; None when one is off the board."""
        x0, y0 = first % SIDE, first // SIDE
        cells = []
        for dx, dy in self.cells[piece]:
            x, y = x0 + dx, y0 + dy
            if not (0 <= x < SIDE and 0 <= y < SIDE):
                return None
            cells.append(y * SIDE + x)
        return cells

    def spots(self, board, piece):
        """Every cell the first square can be aimed at so that the piece lands."""
        out = []
        for first in range(SIDE * SIDE):
            cells = self.landing(piece, first)
            if cells is not None and not board.intersection(cells):
                out.append(first)
        return out

    def misses(self, board, piece):
        """Cells where an aimed drop cannot land because a square would be on a filled cell. (A drop aimed
        so that the piece hangs off the board's lower edge can end over the hold slot instead.)"""
        return [c for c in range(SIDE * SIDE)
                if (cells := self.landing(piece, c)) is not None and board.intersection(cells)]

    def turnable(self, piece):
        return self.turn.get(piece, 0) != 0

    def turned(self, piece, quarters):
        for _ in range(quarters):
            piece = self.turn[piece]
        return piece

    def deal(self, rng):
        ids, weights = zip(*self.dealt)
        return rng.choices(ids, weights)[0]


def full_lines(board):
    rows = [y for y in range(SIDE) if all(y * SIDE + x in board for x in range(SIDE))]
    cols = [x for x in range(SIDE) if all(y * SIDE + x in board for y in range(SIDE))]
    return rows, cols


def settle(board, cells):
    """The board after placing `cells`, the cells its full lines cleared, and the points: a square each and a
    cleared cell each."""
    board = board | set(cells)
    rows, cols = full_lines(board)
    cleared = {y * SIDE + x for y in rows for x in range(SIDE)} | {y * SIDE + x for x in cols for y in range(SIDE)}
    return board - cleared, cleared, len(cells) + len(cleared)


def open_board(rng, density):
    """Random filled cells with no full line."""
    board = {c for c in range(SIDE * SIDE) if rng.random() < density}
    while True:
        rows, cols = full_lines(board)
        if not rows and not cols:
            return board
        for y in rows:
            board.discard(y * SIDE + rng.randrange(SIDE))
        for x in cols:
            board.discard(rng.randrange(SIDE) * SIDE + x)


# ---------------------------------------------------------------------------------------------------
# The store, as both builds read it.


def money_tables():
    with open(os.path.join(REPO, "assets", "JSON", "TokenMoney.txt")) as f:
        tokens = [float(line) for line in f if line.strip()]
    with open(os.path.join(REPO, "assets", "JSON", "EndlessMoney.json")) as f:
        rows = json.load(f)
    return tokens, rows


def mode_record(index, filled=(), tray=(-1, -1, -1, -1), score=0, best=0):
    return {"dataGameMode": index, "currentScore": score, "bestScore": best, "dataPlacePieces": [],
            "blocksModeIndex": sorted(filled), "bombDetails": [], "stepBomb": 0,
            "jsonPlacePieces": compact({"private_ad": []}), "List_ChoosePieces": list(tray)}


def saved_game(filled, tray, hold, score, best):
    """A saved game whose TIME record holds this board and tray (no undo history) and fresh other records.
    The game reads the wrapped copy ("jsonGameMode"); the plain list beside it is what it writes too."""
    records = [mode_record(i, filled, list(tray) + [hold], score, best) if i == TIME_RECORD else mode_record(i)
               for i in range(RECORDS)]
    return compact({"dataGameModes": records, "jsonGameMode": compact({"private_ad": records})})


def settings(fill):
    return compact({"muteMusic": False, "muteSound": False, "machineShock": True, "tutorialClassic": False,
                    "tutorialHexa": True, "fillTimer": fill})


def write_store(folder, values):
    """Sets store values the way an older build or a tool does: rows of the three columns every build reads,
    named, so a build that keeps a check per row reads them as unchecked values. A text that a build had
    packed into parts loses its parts, so the plain row is what is read."""
    os.makedirs(folder, exist_ok=True)
    db = sqlite3.connect(os.path.join(folder, "prefs.sqlite"))
    try:
        db.execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID")
        db.execute("CREATE TABLE IF NOT EXISTS prefs_parts(key TEXT NOT NULL, place INTEGER NOT NULL, bytes BLOB NOT NULL,"
                   " PRIMARY KEY(key, place)) WITHOUT ROWID")
        for key, value in values.items():
            kind = "string" if isinstance(value, str) else "float" if isinstance(value, float) else "int"
            db.execute("DELETE FROM prefs_parts WHERE key = ?", (key,))
            db.execute("INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?, ?, ?)", (key, kind, value))
        db.commit()
    finally:
        db.close()


# ---------------------------------------------------------------------------------------------------
# What the old build showed, as the script writer's starting point.


class Game:
    """The board, tray and counters a script starts from, and the writer's running guess of them."""

    def __init__(self, state, prefs):
        self.board = set(state["filled"])
        self.tray = list(state["tray"])
        self.hold = state["hold"]
        self.over = state["gameOver"]
        self.score = state["score"]
        self.best = state["best"]
        self.gold = state["gold"]
        self.steps = state["steps"]
        fill = json.loads(prefs.get("GameSetting", "{}")).get("fillTimer", 0.0)
        self.bar = fill * 100  # points of the bar, as a float: its stored form
        self.boxes = prefs.get("RewardsCount", 2)
        self.back = prefs.get("BACK", 3)
        self.hammers = prefs.get("ONE_BLOCK_DESTROY", 3)
        self.rewards = prefs.get("MaxLevel", 0)
        self.lost = prefs.get("LostCount", 0)
        self.chances = prefs.get("turntableNumber", 20)
        self.tray_known = True  # false once a fresh deal has come in the writer's guess

    def fresh(self, fresh, cat):
        """This game's counters with the board and tray of a fresh game, as its launch restores them."""
        game = copy.deepcopy(self)
        game.board, game.tray, game.hold = set(fresh["board"]), list(fresh["tray"]), fresh["hold"]
        game.score, game.best = fresh["score"], fresh["best"]
        game.tray_known = True
        game.over = game.verdict(cat)
        return game

    def pieces(self):
        """(slot, piece) of every piece that can be dragged: the tray slots, then the hold slot as 3."""
        out = [(s, p) for s, p in enumerate(self.tray) if p >= 0]
        if self.hold >= 0:
            out.append((3, self.hold))
        return out

    def verdict(self, cat):
        """Whether the game-over test ends the game with this board and tray (the tray must be known)."""
        stuck = 0
        for piece in self.tray:
            if piece < 0:
                continue
            if cat.spots(self.board, piece):
                return False
            stuck += 1
        if stuck >= 2:
            return True
        if stuck == 1 and self.hold < 0:
            return False  # the hand hint points at the stuck piece
        return self.hold >= 0 and stuck > 0 and not cat.spots(self.board, self.hold)


class Script:
    """The lines of one launch's script, with what the writer expects after it."""

    def __init__(self):
        self.lines = []
        self.features = set()  # features the lines aim at; each is judged from the dumps
        self.expect = {}  # fields of the old build's state dump the writer can foresee
        self.check = {}  # the counters each feature's evidence is judged by

    def add(self, *lines):
        self.lines.extend(lines)

    def text(self):
        return "\n".join(self.lines) + "\n"


# After a gesture: enough frames for every follow-up a player sees (the clearing, the bar, the praise and
# the floating score, the fit check and the game-over test) to have played.
SETTLE = "wait 100"
SHORT = "wait 30"
# Before a press in a popup that has just opened: its opening animation has brought every button in.
POPUP = "wait 60"


def bar_after(game, gain):
    """'yes', 'no' or 'maybe' the bar completes when `gain` points are added. The stored fill is a float,
    read as points by rounding down on one build and to the nearest on another: near 100 it is 'maybe'."""
    total = game.bar + gain
    if total >= 101.5:
        return "yes"
    if total <= 98.5:
        return "no"
    return "maybe"


def place(game, cat, script, slot, first, cash, press_reward=True, rng=None):
    """Places the piece of `slot` with its first square on `first` (it must fit). Returns False when what
    follows can no longer be foreseen (a fresh deal, a bar that may or may not complete, a game that may be
    over), so the script should end."""
    piece = game.tray[slot] if slot < 3 else game.hold
    cells = cat.landing(piece, first)
    assert cells is not None and not game.board.intersection(cells), (piece, first)
    game.board, cleared, gain = settle(game.board, cells)
    if slot < 3:
        game.tray[slot] = -1
    else:
        game.hold = -1
        script.features.add("held_placed")
    script.features.add("placement")
    if cleared:
        script.features.add("line_clear")
    game.score += gain
    game.best = max(game.best, game.score)
    game.steps -= 1
    script.add(f"place {slot} {first}", SETTLE)
    completes = bar_after(game, gain)
    game.bar += gain
    go_on = True
    if all(p < 0 for p in game.tray):
        game.tray_known = False
        go_on = False
    elif game.verdict(cat):
        game.over = True
        go_on = False
    if completes == "maybe":
        return False
    if completes == "yes":
        game.bar -= 100
        game.boxes = 2
        game.lost += 1
        if cash:
            game.rewards += 1
        # A popup over a game that may be over, or over a fresh deal that may not fit, is left open.
        if not go_on or not press_reward:
            return False
        video = rng is not None and rng.random() < 0.3
        script.features.add("reward_cash" if cash else "reward_plain")
        script.check.update({"lost": game.lost, "rewards": game.rewards})
        script.add("wait 150", "press reward_video" if video else "press reward_ok" if cash else "press reward_ok_plain",
                   "wait 330" if video else "wait 60")
    return go_on


def expect_board(game, script):
    script.expect["filled"] = sorted(game.board)
    script.expect["score"] = game.score
    if game.tray_known:
        script.expect["tray"] = list(game.tray)
        script.expect["hold"] = game.hold


# ---------------------------------------------------------------------------------------------------
# The launches of a seed. Each writer returns the store values to prepare and a script, or None when the
# game as it stands does not allow it (the caller then prepares a fresh game).


def write_play(game, cat, rng, cash):
    """A mix of placements (the best or any), misses, holds and drops on a taken hold slot."""
    s = Script()
    if game.over or not game.tray_known:
        return None
    for _ in range(rng.randint(3, 8)):
        if game.steps < 1:
            break
        moves = []
        placeable = [(slot, first) for slot, piece in game.pieces() for first in cat.spots(game.board, piece)]
        if placeable:
            moves += ["place"] * 5
        if any(cat.misses(game.board, piece) for _, piece in game.pieces()):
            moves += ["miss"] * 2
        tray_pieces = [slot for slot, piece in enumerate(game.tray) if piece >= 0]
        if tray_pieces and game.hold < 0:
            moves += ["hold"] * 2
        if tray_pieces and game.hold >= 0:
            moves += ["hold_taken"]
        if not moves:
            break
        move = rng.choice(moves)
        if move == "place":
            if rng.random() < 0.5:
                slot, first = rng.choice(placeable)
            else:  # the placement that clears most, as a player keen on lines would
                def gain(m):
                    piece = game.tray[m[0]] if m[0] < 3 else game.hold
                    return settle(game.board, cat.landing(piece, m[1]))[2]
                top = max(gain(m) for m in placeable)
                slot, first = rng.choice([m for m in placeable if gain(m) == top])
            if not place(game, cat, s, slot, first, cash, rng=rng):
                break
        elif move == "miss":
            slot, piece = rng.choice([(sl, p) for sl, p in game.pieces() if cat.misses(game.board, p)])
            s.add(f"place {slot} {rng.choice(cat.misses(game.board, piece))}", SHORT)
            s.features.add("miss")
        elif move == "hold":
            slot = rng.choice(tray_pieces)
            game.hold, game.tray[slot] = game.tray[slot], -1
            s.add(f"hold {slot}", SHORT)
            s.features.add("hold")
            if all(p < 0 for p in game.tray):
                game.tray_known = False  # the held piece was the last of the deal: a fresh deal comes
                break
            if game.verdict(cat):
                game.over = True
                break
        else:
            s.add(f"hold {rng.choice(tray_pieces)}", SHORT)
            s.features.add("hold_taken")
    if not s.lines:
        return None
    expect_board(game, s)
    return {}, s


def placements(game, cat, pieces=None):
    """Every placement of these (slot, piece) pairs, by default of each piece that can be dragged, as
    (slot, piece, first cell, cells cleared, points, whether it uses the deal's last tray piece)."""
    left = sum(p >= 0 for p in game.tray)
    for slot, piece in game.pieces() if pieces is None else pieces:
        for first in cat.spots(game.board, piece):
            _, cleared, gain = settle(game.board, cat.landing(piece, first))
            yield slot, piece, first, cleared, gain, slot < 3 and left == 1


def write_holds(game, cat, rng, cash):
    """A piece put on the empty hold slot, a second one dropped on it while it is taken (it goes back), and
    the held piece placed from the hold slot."""
    tray_pieces = [slot for slot, piece in enumerate(game.tray) if piece >= 0]
    if game.over or game.hold >= 0 or len(tray_pieces) < 3 or game.steps < 2:
        return None
    first_slot, second_slot = rng.sample(tray_pieces, 2)
    held = game.tray[first_slot]
    spots = [f for f in cat.spots(game.board, held) if bar_after(game, settle(game.board, cat.landing(held, f))[2]) == "no"]
    if not spots:
        return None
    s = Script()
    s.add(f"hold {first_slot}", SHORT, f"hold {second_slot}", SHORT)
    game.hold, game.tray[first_slot] = held, -1
    s.features.update({"hold", "hold_taken"})
    place(game, cat, s, 3, rng.choice(spots), cash)
    expect_board(game, s)
    return {}, s


def fitting_move(game, cat, rng):
    """A tray or held placement that neither uses the deal's last piece, brings the bar near full nor ends the game."""
    moves = [(slot, first) for slot, _, first, _, gain, last in placements(game, cat)
             if not last and game.bar + gain <= 96 and not ends_game(game, cat, slot, first)]
    return rng.choice(moves) if moves else None


def ends_game(game, cat, slot, first):
    trial = copy.deepcopy(game)
    place(trial, cat, Script(), slot, first, cash=False, press_reward=False)
    return trial.over


def write_undo(game, cat, rng, cash):
    if game.over or game.back < 2 or game.steps < 3:
        return None
    s = Script()
    before = (set(game.board), list(game.tray), game.score)
    move = fitting_move(game, cat, rng)
    if move is None:
        return None
    place(game, cat, s, *move, cash)
    s.add("press undo", "wait 60")
    # The board and the tray of the step before come back; the points stay, and a held piece goes.
    game.board, game.tray, game.hold = before[0], before[1], -1
    s.features.add("undo")
    s.check.update({"undo_board": sorted(before[0]), "back": game.back - 1})
    expect_board(game, s)
    return {}, s


def write_hammer(game, cat, rng, cash):
    if game.over or game.hammers < 1 or not game.board or bar_after(game, 1) != "no":
        return None
    s = Script()
    cell = rng.choice(sorted(game.board))
    s.add("press hammer", SHORT, f"press cell {cell}", SETTLE)
    game.board.discard(cell)
    game.score += 1
    game.best = max(game.best, game.score)
    game.bar += 1
    s.features.add("hammer")
    s.check.update({"hammers": game.hammers - 1})
    expect_board(game, s)
    return {}, s


def write_turn_gold(game, cat, rng, cash):
    """Turns a piece one to three quarters and places it; the gift boxes are paid out beforehand so that the
    gold moves by the turn's price alone. On some seeds the gold is exactly the price (the free-gold popup
    follows the charge) and on some the turn is undone by leaving turn mode first (free)."""
    if game.over or game.steps < 2:
        return None
    turns = {(slot, cat.turned(piece, q)): q for slot, piece in game.pieces() if cat.turnable(piece)
             for q in (3, 2, 1) if cat.turned(piece, q) != piece}
    options = [(slot, turns[slot, turned], turned, first) for slot, turned, first, _, gain, last
               in placements(game, cat, list(turns)) if not last and game.bar + gain <= 96]
    if not options:
        return None
    slot, quarters, turned, first = rng.choice(options)
    gold = TURN_PRICE if rng.random() < 0.25 else max(game.gold, TURN_PRICE * 2 + rng.randrange(400))
    s = Script()
    s.add("press rotate", SHORT)
    if rng.random() < 0.3:
        # Leaving turn mode puts a turned piece back as dealt, for nothing.
        s.add(f"tap {slot}", SHORT, "press rotate", SHORT, "press rotate", SHORT)
    for _ in range(quarters):
        s.add(f"tap {slot}", SHORT)
    if slot < 3:
        game.tray[slot] = turned
    else:
        game.hold = turned
    place(game, cat, s, slot, first, cash)
    if gold - TURN_PRICE < TURN_PRICE:
        s.add("press freegold_close", SHORT)  # too little left for another turn: the free-gold popup
    game.gold = gold - TURN_PRICE
    s.features.add("turn_gold")
    s.check.update({"gold": game.gold})
    expect_board(game, s)
    return {"Gold": gold, "RewardsCount": 0}, s


def write_turn_no_gold(game, cat, rng, cash):
    """The turn button with less gold than a turn costs opens the free-gold popup; closing it leaves the
    tray as it was (a tap then only lifts and drops the piece). On some seeds the popup's video pays 200 gold
    and the turn then goes ahead."""
    if game.over or game.steps < 2:
        return None
    turnable = [(slot, piece) for slot, piece in game.pieces() if cat.turnable(piece)]
    if not turnable:
        return None
    gold = start = rng.randrange(TURN_PRICE)
    slot, piece = rng.choice(turnable)
    s = Script()
    s.add("press rotate", POPUP)
    if rng.random() < 0.3:
        s.add("press freegold_video", "wait 330")
        gold += 200
        # Now the button turns: one quarter, then out of turn mode again, which gives the piece back.
        s.add("press rotate", SHORT, f"tap {slot}", SHORT, "press rotate", SHORT)
    else:
        s.add("press freegold_close", SHORT, f"tap {slot}", SHORT)
    game.gold = gold
    s.features.add("turn_no_gold")
    s.check.update({"gold": gold})
    expect_board(game, s)
    return {"Gold": start}, s


def write_reward(game, cat, rng, cash):
    """A placement that fills the bar: the bar is prepared a few points short of it."""
    if game.over or game.steps < 2:
        return None
    options = [(slot, first, gain) for slot, _, first, _, gain, last in placements(game, cat) if not last and gain >= 4]
    if not options:
        return None
    slot, first, gain = rng.choice(options)
    points = 100 - gain + rng.randint(2, min(4, gain - 1))  # the bar passes 100 by 2 to 4 points
    fill = round(points / 100, 2)
    game.bar = fill * 100
    game.boxes = 0 if points >= 65 else 1 if points >= 30 else 2
    s = Script()
    if not place(game, cat, s, slot, first, cash, rng=rng):
        return None
    expect_board(game, s)
    return {"GameSetting": settings(fill), "RewardsCount": game.boxes}, s


def write_line_clear(game, cat, rng, cash):
    """A placement that completes a line (or two), which the clearing then empties."""
    if game.over or game.steps < 2:
        return None
    options = [(slot, first) for slot, _, first, cleared, gain, last in placements(game, cat)
               if cleared and not last and bar_after(game, gain) != "maybe"]
    if not options:
        return None
    s = Script()
    place(game, cat, s, *rng.choice(options), cash)
    expect_board(game, s)
    return {}, s


def write_wheel(game, cat, rng, cash):
    """With no steps left a touch on a piece opens the lucky wheel; a video spins it, and the steps it pays
    let the next placement go ahead."""
    if game.over or game.chances < 1:
        return None
    pieces = [slot for slot, piece in game.pieces() if slot < 3]
    move = fitting_move(game, cat, rng)
    if not pieces or move is None:
        return None
    s = Script()
    s.add(f"tap {rng.choice(pieces)}", POPUP, "press spin", "wait 800", "press nothanks", SHORT)
    game.steps = 1000  # the spin pays 30 to 80; what the placement needs is one
    place(game, cat, s, *move, cash)
    s.features.add("wheel")
    s.check.update({"chances": game.chances - 1})
    expect_board(game, s)
    return {"physicalNumber": 0}, s


def write_game_over(feature):
    def write(game, cat, rng, cash):
        """At a game over the popup offers a restart, or a fresh board after a video that keeps the score. A
        game that is not over yet is ended by a placement after which no tray piece fits, when one does."""
        s = Script()
        if not game.over:
            for slot, piece in game.pieces():
                for first in cat.spots(game.board, piece):
                    trial = copy.deepcopy(game)
                    place(trial, cat, Script(), slot, first, cash, press_reward=False)
                    if trial.over and trial.tray_known and bar_after(game, trial.score - game.score) == "no":
                        place(game, cat, s, slot, first, cash, press_reward=False)
                        break
                if game.over:
                    break
            else:
                return None
        s.add("wait 420", "press continue" if feature == "continue" else "press restart", "wait 420")
        s.features.add(feature)
        s.check.update({"score": game.score if feature == "continue" else 0, "best": game.best})
        return {}, s
    return write


WRITERS = {
    "play": write_play,
    "undo": write_undo,
    "hammer": write_hammer,
    "turn_gold": write_turn_gold,
    "turn_no_gold": write_turn_no_gold,
    "reward_plain": write_reward,
    "reward_cash": write_reward,
    "line_clear": write_line_clear,
    "holds": write_holds,
    "wheel": write_wheel,
    "restart": write_game_over("restart"),
    "continue": write_game_over("continue"),
}


def fresh_game(cat, rng, over=False, lines=False, empty_hold=False):
    """A fresh game: a board with no full line, a dealt tray, sometimes a held piece. With `over` the game
    ends: at once (no tray piece fits), or after the one placement that still fits. With `lines` the first
    tray piece completes the rows (and sometimes the column) of its first square where the script aims it."""
    for _ in range(100000):
        if not over:
            board = open_board(rng, rng.uniform(0.1, 0.45))
            tray = [cat.deal(rng) for _ in range(3)]
            hold = cat.deal(rng) if rng.random() < 0.3 and not empty_hold else -1
            if lines:
                spots = cat.spots(board, tray[0])
                if not spots:
                    continue
                first = rng.choice(spots)
                landing = set(cat.landing(tray[0], first))
                row = [first // SIDE * SIDE + x for x in range(SIDE)]
                column = [y * SIDE + first % SIDE for y in range(SIDE)] if rng.random() < 0.3 else []
                board |= {c for c in row + column if c not in landing}
                if full_lines(board) != ([], []) or not settle(board, landing)[1]:
                    continue
            if any(cat.spots(board, p) for p in tray):
                break
            continue
        board = open_board(rng, rng.uniform(0.5, 0.75))
        stuck = [p for p in cat.cells if not cat.spots(board, p)]
        fitting = [p for p in cat.cells if cat.spots(board, p)]
        if not stuck:
            continue
        tray = [rng.choice(stuck) for _ in range(3)]
        hold = -1
        if rng.random() < 0.5 and fitting:
            # One piece still fits; once it is placed (lines cleared or not) the other two must not.
            piece = rng.choice(fitting)
            first = rng.choice(cat.spots(board, piece))
            after = settle(board, cat.landing(piece, first))[0]
            if any(cat.spots(after, p) for p in tray[1:]):
                continue
            tray[0] = piece
        break
    else:
        raise RuntimeError(f"no fresh game{' that ends' if over else ''}{' with a line to clear' if lines else ''} was found")
    score = rng.randrange(600)
    return {"board": board, "tray": tray, "hold": hold, "score": score, "best": score + rng.randrange(400)}


def fresh_values(game):
    return {"DataInGame": saved_game(game["board"], game["tray"], game["hold"], game["score"], game["best"])}


def first_store(cat, rng, tables):
    """The store the first launch of a seed starts from: the tutorial done, the consent question answered,
    gold, steps, a bar part filled, boosters. One seed in five starts near the end of the money tables, so
    that its cash rewards reach past their last row."""
    values = fresh_values(fresh_game(cat, rng))
    points = rng.randrange(90)
    # The gift boxes as play leaves them: both closed below the first's mark; from there to the second's
    # the first open, or both closed where a full bar's overflow left the bar (the box is paid later);
    # past it both open or (when one step jumped over the first's span) both closed.
    boxes = 2 if points < 30 else rng.choice([1, 1, 2]) if points < 65 else rng.choice([0, 2])
    values.update({"GameSetting": settings(round(points / 100, 2)), "loadingPolicyShow": 1,
                   "Gold": rng.randrange(300, 1200), "physicalNumber": rng.randrange(210, 480),
                   "RewardsCount": boxes, "BACK": 3, "ONE_BLOCK_DESTROY": 3})
    if rng.random() < 0.2:
        tokens, rows = tables
        reached = len(tokens) - rng.randint(1, 3)
        values["MaxLevel"] = reached
        values["TokenMoney"] = float(sum(tokens[:reached]))
        for column, key in enumerate(["MoneyUSD", "MoneyJPY", "MoneyKRW", "MoneyRUB", "MoneyBRL", "MoneyTHB",
                                      "MoneyPHP", "MoneyIDR", "MoneyMXI", "MoneyVND"], start=1):
            total = 0.0
            for row in rows[:reached]:
                total = f32(total + f32(row[column]))
            values[key] = total
    return values


# ---------------------------------------------------------------------------------------------------
# Running the builds and comparing them.


def scenario_text(cash):
    # The cash layer's status comes at once, so the loading screen ends a second after launch; every video
    # plays to its end.
    return f"attribution = {1 if cash else 0}\nattribution_after = 0\nvideos = success\n"


def launch(binary, folder, seed, script_text, cash, work):
    name = os.path.basename(folder)
    scenario = os.path.join(work, name + ".scenario.txt")
    script = os.path.join(work, name + ".script.txt")
    with open(scenario, "w") as f:
        f.write(scenario_text(cash))
    with open(script, "w") as f:
        f.write(script_text)
    run = subprocess.run([binary, "--headless", "--seed", str(seed), "--frames", str(FRAMES), "--data-dir", folder,
                          "--host", "sim", "--host-scenario", scenario, "--script", script, "--dump-state"],
                         capture_output=True, text=True, errors="replace")
    prefs = subprocess.run([binary, "--headless", "--data-dir", folder, "--dump-prefs"],
                           capture_output=True, text=True, errors="replace")
    result = {"status": run.returncode, "log": run.stderr, "state": None, "prefs": None}
    try:
        result["state"] = json.loads(run.stdout)
    except ValueError:
        pass
    try:
        result["prefs"] = json.loads(prefs.stdout)
    except ValueError:
        pass
    stop = [line for line in run.stderr.splitlines() if line.startswith("coral: ")]
    result["stop"] = stop[0] if stop else ("exit status %d" % run.returncode if run.returncode else None)
    return result


def shown_amount(text):
    """The amount a dollar text ends with ("$3.12", "×312 = $3.1", "$1,289.00"), or the text itself."""
    numbers = re.findall(r"\d[\d,]*(?:\.\d+)?", re.sub(r"<[^>]*>", "", text or ""))
    return float(numbers[-1].replace(",", "")) if numbers else text


def comparable_state(state):
    out = {k: v for k, v in state.items() if k not in STATE_LEFT_OUT}
    money = out.get("money")
    if isinstance(money, dict):
        out["money"] = {k: shown_amount(v) if isinstance(v, str) else v for k, v in money.items()}
    return out


def host_calls(log):
    """The calls a launch made to the simulated host. The dollar total that the luck-balance event reports
    is one of the currency totals, so it is left out with them."""
    calls = (line.split("] ", 1)[1] for line in log.splitlines() if "[HostSimulator]" in line)
    return collections.Counter(re.sub(r"(LogEventForTrackLuckBalance\(\d+), [^)]*\)", r"\1, …)", c) for c in calls)


def totals_problems(prefs):
    """On a build that derives the currency totals from the token total: the totals that do not equal it."""
    tokens = prefs.get("TokenMoney", 0.0)
    out = []
    for key, convert in CURRENCY_TOTALS.items():
        if key in prefs and abs(prefs[key] - convert(f32(tokens))) > 1e-6 * max(1.0, abs(prefs[key])):
            out.append(f"{key} {prefs[key]} is not {convert(f32(tokens))} for {tokens:g} tokens")
    return out


def brief(value, limit=160):
    text = compact(value)
    return text if len(text) <= limit else text[:limit] + "…"


def differences(old, new):
    """The differences between two launches' results, as (part, key, old value, new value)."""
    out = []
    for part in ("state", "prefs"):
        a, b = old[part] or {}, new[part] or {}
        if part == "state":
            a, b = comparable_state(a), comparable_state(b)
            keys = sorted(set(a) & set(b))  # an older build's dump has fewer fields
        else:
            keys = sorted((set(a) | set(b)) - set(IGNORED_PREFS))
        for key in keys:
            if isinstance(a.get(key), dict) and isinstance(b.get(key), dict) and part == "state":
                common = set(a[key]) & set(b[key])
                a[key] = {k: a[key][k] for k in common}
                b[key] = {k: b[key][k] for k in common}
            if a.get(key) != b.get(key):
                if key == "DataInGame" and a.get(key) and b.get(key):
                    out.append((part, key, *saved_game_difference(a[key], b[key])))
                else:
                    out.append((part, key, a.get(key), b.get(key)))
    calls_a, calls_b = host_calls(old["log"]), host_calls(new["log"])
    if calls_a != calls_b:
        out.append(("host", "calls", dict(calls_a - calls_b), dict(calls_b - calls_a)))
    return out


def saved_game_difference(a, b):
    """The first fields of the TIME record where two saved games differ."""
    try:
        ra = json.loads(json.loads(a)["jsonGameMode"])["private_ad"][TIME_RECORD]
        rb = json.loads(json.loads(b)["jsonGameMode"])["private_ad"][TIME_RECORD]
    except (ValueError, KeyError, IndexError, TypeError):
        return a, b
    keys = [k for k in sorted(set(ra) | set(rb)) if ra.get(k) != rb.get(k) and k != "jsonPlacePieces"]
    return {k: ra.get(k) for k in keys}, {k: rb.get(k) for k in keys}


def by_design(found, before, old, new):
    """Why a launch's differences are by design, or None. The one known case: a launch whose placement paid
    a gift box or a reward and ended the game. A newer build draws the box's or reward's gold at the step, an
    older one when the bar's animation ends, so the draw and the game-over sweep's one draw of the same random
    stream come in the other order, and the gold differs by a few coins."""
    if {(part, key) for part, key, _, _ in found} - {("state", "gold"), ("prefs", "Gold")}:
        return None
    a, b = old["prefs"], new["prefs"]
    paid = a.get("RewardsCount") != before.get("RewardsCount") or a.get("LostCount", 0) != before.get("LostCount", 0)
    ended = "coral_interstitial_show_reward" in old["log"]  # the game-over popup opened in this launch
    gained = a.get("Gold", 0) - before.get("Gold", 0), b.get("Gold", 0) - before.get("Gold", 0)
    if paid and ended and abs(gained[0] - gained[1]) <= 9:
        return ("a gift box or reward paid by the placement that ended the game: its gold and the game-over"
                " sweep draw in the other order")
    return None


def reached(feature, script, before, result, patch):
    """Whether a launch reached `feature`, judged from one build's dumps after it."""
    state, prefs, log = result["state"], result["prefs"], result["log"]
    if result["stop"] or state is None or prefs is None:
        return False
    check = script.check
    expect = script.expect
    as_expected = all(state.get(k) == v for k, v in expect.items())
    if feature in ("placement", "miss", "hold", "hold_taken", "held_placed", "line_clear"):
        return as_expected
    if feature == "undo":
        return as_expected and sorted(state["filled"]) == check["undo_board"] and prefs.get("BACK") == check["back"]
    if feature == "hammer":
        return as_expected and prefs.get("ONE_BLOCK_DESTROY") == check["hammers"]
    if feature in ("turn_gold", "turn_no_gold"):
        return as_expected and state["gold"] == check["gold"]
    if feature in ("reward_plain", "reward_cash"):
        cash = feature == "reward_cash"
        return (as_expected and prefs.get("LostCount", 0) == check["lost"]
                and prefs.get("MaxLevel", 0) == check["rewards"] and prefs.get("RewardsCount") == 2
                and (prefs.get("TokenMoney", 0) > patch.get("TokenMoney", before.get("TokenMoney", 0)) or not cash))
    if feature == "wheel":
        won = state["steps"] + 1
        return as_expected and prefs.get("turntableNumber") == check["chances"] and won in (30, 40, 50, 60, 70, 80)
    if feature in ("restart", "continue"):
        video = "coral_video_show_restart" in log
        return (state["score"] == check["score"] and not state["filled"] and not state["gameOver"]
                and state["best"] >= check["best"] and video == (feature == "continue"))
    raise KeyError(feature)


class SeedPlay:
    """The launches of one seed on both builds."""

    def __init__(self, seed, old, new, work, cat, tables, keep=False):
        self.seed, self.old, self.new, self.cat, self.tables, self.keep = seed, old, new, cat, tables, keep
        self.work = os.path.join(work, f"seed{seed}")
        os.makedirs(self.work)
        self.folders = {"old": os.path.join(self.work, "old"), "new": os.path.join(self.work, "new")}
        self.rng = random.Random(seed)
        self.launches = 0
        self.lines = []  # the report of this seed
        self.reached = set()
        self.differ = 0
        self.explained = 0
        self.stopped = 0
        self.unforeseen = 0
        self.totals = []

    def play(self):
        rng = self.rng
        features = ["holds", "line_clear", "undo", "hammer", "turn_gold", "turn_no_gold", "reward_plain", "reward_cash",
                    "wheel", "restart", "continue"]
        rng.shuffle(features)
        plan = ["play"]
        for feature in features:
            plan += ["play"] * rng.randint(0, 2) + [feature]
        plan += ["play", "play"]
        values = self.first_values = first_store(self.cat, rng, self.tables)
        with open(os.path.join(self.work, "00-first.store.json"), "w") as f:
            json.dump(values, f, ensure_ascii=False, indent=1)
        for folder in self.folders.values():
            write_store(folder, values)
        self.last = None
        pending = list(plan)
        tries = 0
        while pending and tries < 60:
            tries += 1
            kind = pending[0]
            game = self.current()
            if game.over and kind not in ("restart", "continue"):
                # A game that ended is answered first: by what the plan still wants, else either way.
                kind = next((k for k in pending if k in ("restart", "continue")), rng.choice(["restart", "continue"]))
            cash = kind == "reward_cash" or (kind != "reward_plain" and rng.random() < 0.5)
            refill = {}
            if game.steps < 20 and kind != "wheel":
                # Steps come back with time, or from the wheel; a long seed is given them in the store.
                refill = {"physicalNumber": rng.randrange(250, 450)}
                game.steps = refill["physicalNumber"]
            written = WRITERS[kind](copy.deepcopy(game), self.cat, rng, cash)
            if written is None:
                # The game as it stands does not allow it: a fresh game, prepared in the store, does.
                fresh = fresh_game(self.cat, rng, over=kind in ("restart", "continue"), lines=kind == "line_clear",
                                   empty_hold=kind == "holds")
                written = WRITERS[kind](game.fresh(fresh, self.cat), self.cat, rng, cash)
                if written is None:
                    # Tried again later in the plan, from another game; a seed that never manages it shows
                    # in the summary as not reached.
                    pending.remove(kind)
                    if tries < 40:
                        pending.append(kind)
                    continue
                written = ({**fresh_values(fresh), **written[0]}, written[1])
            patch, script = written
            self.run_launch(kind, {**refill, **patch}, script, cash)
            if kind in pending:
                pending.remove(kind)
        # At last a launch that only reads the store back: what each build shows after its own last save.
        self.run_launch("resume", {}, None, cash=True)
        return self

    def current(self):
        if not self.last:
            return self.first_game()
        game = Game(self.last["old"]["state"], self.last["old"]["prefs"])
        # A launch judges the restored tray at once; in play a hold leaves it to the next placement.
        game.over = game.over or game.verdict(self.cat)
        return game

    def first_game(self):
        # Before the first launch the old build is asked what it shows for the prepared store.
        self.run_launch("start", {}, None, cash=True)
        return self.current()

    def run_launch(self, kind, patch, script, cash):
        self.launches += 1
        seed = self.seed * 100 + self.launches
        before = self.last["old"]["prefs"] if self.last else self.first_values
        if script is None:
            script = Script()
            script.add(SHORT)
        results = {}
        stem = os.path.join(self.work, f"{self.launches:02d}-{kind.replace(' ', '_')}")
        if self.keep:
            # The old build's data folder as the launch found it, to play it again by hand.
            shutil.copytree(self.folders["old"], stem + ".before")
        for label, binary in (("old", self.old), ("new", self.new)):
            write_store(self.folders[label], patch)
            results[label] = launch(binary, self.folders[label], seed, script.text(), cash, self.work)
        # Each launch's script and prepared store values stay beside the data for a look afterwards.
        with open(stem + ".script.txt", "w") as f:
            f.write(script.text())
        with open(stem + ".store.json", "w") as f:
            json.dump(patch, f, ensure_ascii=False, indent=1)
        where = f"seed {self.seed} launch {self.launches} ({kind}, {'cash' if cash else 'plain'})"
        old, new = results["old"], results["new"]
        for label in ("old", "new"):
            if results[label]["stop"]:
                self.stopped += 1
                self.lines.append(f"{where}: the {label} build stopped: {results[label]['stop']}")
        if old["state"] is None or old["prefs"] is None:
            self.lines.append(f"{where}: the old build wrote no dump; the seed ends here")
            raise StopIteration
        if new["prefs"] and new["prefs"].get("TokenMoney") != before.get("TokenMoney"):
            # A launch that paid token money: the new build wrote every total from the new token total.
            self.totals += [f"{where}: {p}" for p in totals_problems(new["prefs"])]
        found = differences(old, new)
        reason = by_design(found, before, old, new) if found else None
        for part, key, a, b in found:
            self.lines.append(f"{where}: the {part} differs in {key}: old {brief(a)} new {brief(b)}"
                              + (f" (by design: {reason})" if reason else ""))
        if reason:
            self.explained += 1
        elif found:
            self.differ += 1
        if found:
            # The next launch starts both builds from the old build's store, so that each difference is
            # that launch's own.
            shutil.rmtree(self.folders["new"])
            shutil.copytree(self.folders["old"], self.folders["new"])
        wrong = {k: (v, old["state"].get(k)) for k, v in script.expect.items() if old["state"].get(k) != v}
        if wrong:
            self.unforeseen += 1
            self.lines.append(f"{where}: the old build did not do what the script meant: "
                              + "; ".join(f"{k} meant {brief(v, 80)}, was {brief(w, 80)}" for k, (v, w) in wrong.items()))
        for feature in script.features:
            if all(reached(feature, script, before, results[label], patch) for label in ("old", "new")):
                self.reached.add(feature)
        self.last = results


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("old", help="the game binary before the change")
    parser.add_argument("new", help="the game binary after it")
    parser.add_argument("--seeds", type=int, default=50, help="how many seeds (default 50)")
    parser.add_argument("--first", type=int, default=1, help="the first seed (default 1)")
    parser.add_argument("--jobs", type=int, default=6, help="seeds played side by side (default 6)")
    parser.add_argument("--keep", help="keep every seed's data folders and scripts in this folder")
    args = parser.parse_args()
    for binary in (args.old, args.new):
        if not os.access(binary, os.X_OK):
            sys.exit(f"compare_play: '{binary}' is not a program")
    pieces = [json.loads(subprocess.run([b, "--dump-pieces"], capture_output=True, text=True, check=True).stdout)
              for b in (args.old, args.new)]
    if pieces[0] != pieces[1]:
        print("the two builds have different piece templates (--dump-pieces): the scripts aim by the old build's")
    cat = Catalogue(pieces[0])
    tables = money_tables()
    work = args.keep or tempfile.mkdtemp(prefix="compare_play.")
    os.makedirs(work, exist_ok=True)
    seeds = range(args.first, args.first + args.seeds)

    def one(seed):
        play = SeedPlay(seed, args.old, args.new, work, cat, tables, keep=bool(args.keep))
        try:
            play.play()
        except StopIteration:
            pass
        except Exception as error:  # a fault of this tool: the seed says so, the other seeds go on
            play.stopped += 1
            play.lines.append(f"seed {seed}: the comparison itself failed: {type(error).__name__}: {error}")
        return play

    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            plays = list(pool.map(one, seeds))
    finally:
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)
    summarize(plays, args)


def summarize(plays, args):
    for play in plays:
        for line in play.lines:
            print(line)
    launches = sum(p.launches for p in plays)
    differ = sum(p.differ for p in plays)
    explained = sum(p.explained for p in plays)
    stopped = sum(p.stopped for p in plays)
    unforeseen = sum(p.unforeseen for p in plays)
    totals = [line for p in plays for line in p.totals]
    for line in totals[:20]:
        print(line)
    print()
    print("Left out of the comparison: the currency totals (Money...) and the dollar total of the luck-balance"
          " event, " + ", ".join(f"{k} ({why})" for k, why in IGNORED_PREFS.items() if not k.startswith("Money"))
          + "; money texts are compared by the amount they end with.")
    print()
    for play in plays:
        print(f"seed {play.seed}: {len(play.reached)} of {len(FEATURES)} features reached in {play.launches} launches")
    print()
    print(f"{'feature':<14} {'seeds':>5}  reached on both builds when")
    missing = {}
    for name, meaning in FEATURES:
        count = sum(name in p.reached for p in plays)
        print(f"{name:<14} {count:>5}  {meaning}")
        if count < len(plays):
            missing[name] = [p.seed for p in plays if name not in p.reached]
    for name, seeds in missing.items():
        print(f"{name} not reached on seeds {', '.join(map(str, seeds))}")
    print()
    print(f"{len(plays)} seeds, {launches} launches on each build: {differ} launches differ"
          f" (and {explained} by design, as marked), {stopped} scripts stopped,"
          f" {unforeseen} launches where the old build did not do what its script meant,"
          f" {len(totals)} currency totals that are not the token total converted on the new build")
    sys.exit(1 if differ or stopped or missing or totals else 0)


if __name__ == "__main__":
    main()
