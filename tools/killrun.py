#!/usr/bin/python3 -B
"""Kills the game while it plays, at chosen points, starts it again on the same save, and checks its balances.

    tools/killrun.py build/release/bin/playtest --kills 1000 [--seed 1] [--jobs 3] [--round N] [--points P,...]
                     [--full-disk SHARE] [--held-lock SHARE]

A round plays at random, as the monkey does but one exchange at a time: spins of the wheel, the shops, store purchases
answered late, failed, never or while the game is in the background, boosters chosen before a level and not played,
levels played and left, gifts, jumps of the clock forwards and back. A first game A plays every action with the library
tools/killpoint preloaded, which notes each transaction that the store commits and each write to the store's files,
and keeps its state and a copy of its save after each action. Second games B, each on a copy of the same start, replay
the same commands and end within one action, more often one that changed a balance, at one of these points:

    instant        killed with SIGKILL at a random instant of the action
    commit         killed right after one of the transactions that the action commits; in some rounds, after each
    write          killed in the middle of one of the action's writes to the store's files
    handover       killed right after the host has handed over the action's store or video result, before any frame
    handover away  the same while the game is in the background, where no frame runs
    fade           killed in the fade from the pre-level popup to the level
    shutdown       shut down by the end of input after the action, or right after its result was handed over
    quit           after the action, the back key on the main menu asks the host to exit, and it does
    earlier clock  killed after the action, and started again at an earlier clock

Started again on the same save at A's clock after that action, B must show what a fresh start of A's save shows either
before the action or after it: gold, gems, lives and their maximum, whether lives are unlimited and until when, in-play
boosters, free spins, gifts taken, unlocked levels and stars; and no start finds the store damaged or back at a fresh
install. Some points allow less. Once the host has handed over a purchase, the restart has it, after the action or as a
result that came with no popup waiting for it (the product's reward gems, and for the three largest packs full lives
that are unlimited for two hours from the start), and exactly once; a failure or a video result changes nothing. A kill
in the fade gives back the gold of the chosen boosters. A shutdown keeps all that the action did. At an earlier clock
only the refill of lives and the free spin that comes with time may be missing, never a free spin won on the wheel. A
fresh start of A's save after each action must also show what A showed, with the gold of the pre-level boosters that
were chosen while that popup was up given back, and after a purchase of one of the three largest packs, full lives that
are unlimited.

With --full-disk, so many of the rounds save on a small disk of their own (a tmpfs, mounted for the round and unmounted
after it, also when the run is interrupted; that takes root), which a file fills up to the last page and which frees
again, between two actions. With --held-lock, in so many of the rounds another program, a Python process with an SQLite
connection, takes the save's write lock (BEGIN IMMEDIATE or EXCLUSIVE) between two actions and lets go some actions
later; or it takes the lock just before a tap or a result of the host and lets go on its own 0.35, 0.6, 1.5 or 3 s
later, during the game's wait for it or after. B meets the same trouble at the same lines as A, and its restart meets
the trouble that was on at the kill. Then the save may lack what the game held, but only so far: after an action that
the trouble touched, or one after it in which the game had no chance to write yet, a fresh start of A's save may show
what a fresh start showed before the action, or all that the game held before it; never a mix, and always a purchase
that the game has taken. Once an action without trouble has written to the store, gone to the background or run 600
frames, the save holds all that the game held. A shutdown writes all that the game held once the trouble is off, and a
kill in the middle of an action may also leave what the game held before it.

The host gives each purchase an order number. An order that the game does not take credits nothing, and the host hands
it over again when the game comes back from the background, and at each start after a kill, with the action's own
order when the game may have died before it answered. Each order that the game takes then is credited exactly once on
top of what the start showed; one that the start had credited already credits nothing; and with no trouble on, every
order is taken. While an order waits, a round with trouble now and then sends the game to the background and back.

It prints where each kill fell and what the restart found, each fault with what repeats it, tables of the kills by the
action, by the point and by the trouble, how often orders were handed over and taken, and a last line of JSON. A round
that fails keeps its folders beside the build's data, in killrun.
"""

import argparse
import errno
import json
import os
import random
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import threading
import time
from collections import Counter
from concurrent.futures import FIRST_COMPLETED, ThreadPoolExecutor, wait
from dataclasses import dataclass, field
from pathlib import Path

STORE = "settings.db"
START_CLOCK = 1_800_000_000
KILLS_PER_ROUND = 3
# So many of the rounds are also killed right after each transaction that they commit.
COMMIT_ROUNDS = 0.3
# Far more than any action takes, even under the sanitizers.
HANG_SECONDS = 300
ACTIONS_PER_ROUND = (6, 24)
# Levels this short run out of moves within a few swaps, and the even ones are often won, so that their popups come.
SHORT_LEVELS = range(1, 13)
SHORT_MOVES = 4
SHORT_GOALS = 3

CLOCK_JUMPS = (60, 600, 900, 3600, 7200, 14400, 20000)
# How far the clock goes back, within the game or for a start: a little, a refill, an hour, a day.
CLOCK_SETBACKS = (5, 900, 3600, 86400)
LIFE_SECONDS = 900
# The fade to the level takes 72 frames from the release of the play button.
FADE_FRAMES = 60
# A spin turns the wheel for 170 frames or more, and any other tap of the wheel settles far sooner.
SPIN_FRAMES = 120
# A result handed over in the background waits there for up to so many frames.
AWAY_FRAMES = 60

# The disk of a round that fills up: room for the save and its log, and little more.
DISK_SIZE = "16m"
FILLER = "filler"
# The lines that the run itself plays between those of the game, on its disk or its save's lock: each is answered ok.
FILL, FREE, HOLD, RELEASE = "!fill", "!free", "!hold", "!release"
# Odds, at each action, that the trouble begins while it is off, or ends while it is on.
TROUBLE_BEGINS, TROUBLE_ENDS = 0.2, 0.3
# Odds that a command of a round with the lock is played while another program holds the lock for one of these spans
# of seconds, which it lets go of on its own. The spans keep clear of the game's own waits.
TIMED_HOLDS, HOLD_SECONDS = 0.15, (0.35, 0.6, 1.5, 3.0)
HOLD_MODES = ("immediate", "exclusive")
# The other program: it takes the lock of the file in that mode, says so, and lets go when its input ends, or after so
# many seconds.
HOLDER = """
import select, sqlite3, sys
connection = sqlite3.connect(sys.argv[1], timeout=300, isolation_level=None)
connection.execute("BEGIN " + sys.argv[2])
print("held", flush=True)
select.select([sys.stdin], [], [], float(sys.argv[3]))
connection.execute("ROLLBACK")
"""
# Odds that the game is left to run for a while, at an action while the trouble is off.
WAITS = 0.15
# Odds that the game goes to the background and comes back, at an action while an order waits to be taken.
AWAY_WHILE_WAITING = 0.3
# Once the trouble is over, what the game holds is written within so many frames of its clock, or before it goes to
# the background.
RETRY_FRAMES = 600
WAIT_FRAMES = 700

BOOSTER_PRICES = (8000, 12000, 15000, 36000)
# A gift that is taken but not marked as taken would be given again.
BALANCES = ("gold", "gems", "lives", "maxLives", "unlimitedLives", "unlimitedUntil", "boosters", "freeSpins",
            "giftsTaken", "unlocked", "stars")
DEFAULTS = {"gold": 10000, "gems": 50, "unlocked": 1}
PRODUCT = "com.tarvellumbry."
PRODUCTS = [PRODUCT + name for name in
            ("gems25", "gems80", "gems135", "gems275", "gems575", "gems1475", "gems80.dis", "moves", "premoves")]
# The reward gems of the store's product table, which a purchase gives also when no popup waits for it.
REWARD_GEMS = {PRODUCT + name: gems for name, gems in (
    ("gems25", 25), ("gems80", 80), ("gems135", 135), ("gems275", 275), ("gems575", 575), ("gems1475", 1475),
    ("gems80.dis", 80), ("gems135.dis", 135), ("gems275.dis", 275), ("gems575.dis", 575), ("gems1475.dis", 1475),
    ("items", 60), ("moves", 25), ("premoves", 60))}
# The largest packs also fill the lives and make them unlimited for so long; their discounted forms do not.
UNLIMITED_PACKS = {PRODUCT + name for name in ("gems275", "gems575", "gems1475")}
UNLIMITED_SECONDS = 7200

# Where a round starts: a fresh install, or a player who has come to one of the offers.
STARTS = [
    (),
    ("--set", "3=5", "--set", "11=-1"),
    ("--set", "3=8", "--set", "11=-1"),
    ("--set", "3=12", "--set", "11=-1"),
    ("--set", "3=12", "--set", "11=-1", "--set", "19=80000", "--set", "20=400"),
    ("--set", "3=12", "--set", "11=-1", "--set", "4=1", "--set", "20=2000"),
]

# What may be tapped when a popup or screen of that class is on top. Names that are not in sight fail harmlessly.
BUTTONS = {
    "GAMELayerMainMenu": ["btn_play"],
    "GAMELayerSelect": ["btn_zhuanpan"] * 4 + ["btn_shop", "btn_lifes", "btn_discount"],
    "GAMELayerZhuanPan": ["btn_spin_free", "btn_spin_gem"] * 4 + ["btn_ok"] * 3 + ["btn_close"] * 2,
    "GAMELayerBuyGems": [f"btn_buy_{n}" for n in range(1, 7)] + ["btn_close"],
    "GAMELayerBuyGold": [f"btn_buy_{n}" for n in range(1, 6)] + ["btn_close"],
    "GAMELayerBuyItem": ["btn_add", "btn_sub", "btn_buy", "btn_buy", "btn_close"],
    "GAMELayerBuyLife": ["btn_add_max", "btn_full", "btn_close"],
    "GAMELayerSelectReady": [f"select_item{n}" for n in range(1, 5)] + ["btn_get", "btn_play", "btn_play", "btn_close"],
    "GAMELayerPlay": ["btn_pause", "item1", "item2", "item3", "item4", "btn_item_ok", "btn_item_close", "gold_bag"],
    "GAMELayerPlayPause": ["btn_resume", "btn_retry", "btn_home", "btn_close"],
    "GAMELayerPlayNoMoves": ["btn_goon_gems", "btn_goon_money", "btn_close"],
    "GAMELayerWatchVideo": ["btn_watch", "btn_close"],
    "GAMELayerPlayWin": ["btn_next", "btn_retry", "btn_close"],
    "GAMELayerPlayFail": ["btn_retry", "btn_close"],
    "GAMELayerCommonPopup": ["btn_ok", "btn_close"],
    "GAMELayerDiscountGift": ["btn_get"],
    "GAMELayerDiscountGem": ["btn_buy", "btn_close"],
    "GAMELayerDiscountItem": ["btn_get", "btn_close"],
    "GAMELayerUnlimitedLivesTip": ["btn_continue", "btn_close"],
    "GAMELayerShowGemGold": ["btn_buy_gems", "btn_buy_gold", "btn_close"],
    "GAMELayerRate": ["btn_later", "btn_close"],
}
# The tap that a class's action is counted under, when it is not the button's own name.
KINDS = {
    "GAMELayerZhuanPan": "wheel", "GAMELayerBuyGems": "gem shop", "GAMELayerBuyGold": "gold shop",
    "GAMELayerBuyItem": "booster shop", "GAMELayerBuyLife": "life shop", "GAMELayerSelectReady": "pre-level popup",
    "GAMELayerPlayNoMoves": "out of moves", "GAMELayerDiscountGift": "gift", "GAMELayerDiscountGem": "discount offer",
}

# The points where B ends, in the order of the table.
POINTS = ("instant", "commit", "write", "handover", "handover away", "fade", "shutdown", "quit", "earlier clock")
# How the host hands over a purchase, with the store's order number, which it hands over again while the game has not
# taken it: at each start, and when the game comes back from the background.
HAND_OVER = "native buyItemOk {} {}"
HANDED = ("first", "back from the background", "at a start")
# After these a second start must show what the first one did: a result kept is credited once.
STARTED_TWICE = ("handover", "handover away", "shutdown")


@dataclass(frozen=True)
class Setup:
    playtest: Path
    work: Path
    # Where the kills may fall.
    points: frozenset = frozenset(POINTS)
    # The shares of the rounds whose disk fills up, and whose save's lock another program holds.
    full_disk: float = 0
    held_lock: float = 0

    @property
    def levels(self):
        return self.work / "levels"

    @property
    def trouble_options(self):
        return "".join(f" --{name} {share:g}" for name, share in (("full-disk", self.full_disk),
                                                                   ("held-lock", self.held_lock)) if share)

    def command(self, save, clock, *options):
        return [self.playtest, "--save", save, "--clock", str(clock), "--data", self.levels, *options]

    def environment(self, **points):
        """With the kill points preloaded, after what a sanitized build needs first, and set as `points` says."""
        killpoint = self.playtest.parent.parent / "lib/libkillpoint.so"
        preload = ":".join(filter(None, (os.environ.get("TARVEL_PRELOAD"), str(killpoint))))
        return {**os.environ, "LD_PRELOAD": preload,
                **{f"TARVEL_KILLPOINT_{name.upper()}": str(value) for name, value in points.items()}}

    def write_short_levels(self):
        """The built levels, with fewer moves, and some with smaller goals."""
        built = self.playtest.parent.parent / "data/level"
        (self.levels / "level").mkdir(parents=True)
        for number in SHORT_LEVELS:
            level = (built / f"level{number}.tmx").read_text(encoding="utf-8")
            level = re.sub(r'(<property name="move" value=")\d+', rf"\g<1>{SHORT_MOVES}", level)
            if number % 2 == 0:
                level = re.sub(r'(<property name="num\d" value=")\d+', rf"\g<1>{SHORT_GOALS}", level)
            (self.levels / f"level/level{number}.tmx").write_text(level, encoding="utf-8")


# The games and the holders of a lock under way, so that a run that is interrupted can end them.
UNDER_WAY = set()

TROUBLES = ("no trouble", "full disk", "held lock")
# The rows of the table of kills by trouble: each trouble, and its kills in actions that it was on in.
TROUBLE_ROWS = ("no trouble", "full disk", "while full", "held lock", "while held")
# The actions that only begin or end the trouble, where no kill falls.
TROUBLE_KINDS = ("disk fills", "disk frees", "lock held", "lock let go")


class Disk:
    """Where the games of a round save, and the trouble that the round makes there: a small disk of its own that
    fills up and frees again, or another program that holds the save's write lock, for a while or until let go."""

    # What is mounted, so that a run that is interrupted can unmount it.
    mounted = set()
    mounting = threading.Lock()

    def __init__(self, folder, trouble):
        self.folder, self.trouble = folder, trouble
        self.holder = None
        self.letting_go = None

    def __enter__(self):
        self.folder.mkdir(parents=True, exist_ok=True)
        if self.trouble == "full disk":
            subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={DISK_SIZE},mode=0755", "tmpfs", self.folder],
                           check=True)
            with Disk.mounting:
                Disk.mounted.add(self.folder)
        return self

    def __exit__(self, *_):
        self.clear()
        if self.folder in Disk.mounted:
            Disk.unmount(self.folder)

    @staticmethod
    def unmount(folder):
        # Lazily, so that a game that an interrupt has not yet reaped cannot keep it.
        if os.path.ismount(folder):
            subprocess.run(["umount", "--lazy", folder], check=False)
        with Disk.mounting:
            Disk.mounted.discard(folder)

    @property
    def troubled(self):
        return (self.folder / FILLER).exists() or self.holder is not None

    def play(self, line, save):
        """Plays one of the run's own lines, on the game's save folder; a hold for so many seconds lets go on its own,
        and `wait` waits for that."""
        words = line.split()
        if words[0] == FILL:
            self.fill()
        elif words[0] == FREE:
            (self.folder / FILLER).unlink(missing_ok=True)
        elif words[0] == HOLD:
            self.hold(save, *words[1:])
        elif words[0] == RELEASE:
            self.release()

    def fill(self):
        """Writes until not a page is left."""
        fd = os.open(self.folder / FILLER, os.O_WRONLY | os.O_CREAT | os.O_APPEND, 0o644)
        try:
            for size in (1 << 20, 4096, 1):
                chunk = bytes(size)
                try:
                    while os.write(fd, chunk):
                        pass
                except OSError as error:
                    if error.errno != errno.ENOSPC:
                        raise
        finally:
            os.close(fd)

    def hold(self, save, mode, seconds=None):
        """Another program that takes the save's write lock, and lets go when told, or after so many seconds. It has to
        be a process of its own: the locks of a process on a file go whenever it closes that file, as a copy does."""
        self.holder = subprocess.Popen([sys.executable, "-c", HOLDER, save / STORE, mode, seconds or str(HANG_SECONDS)],
                                       stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        UNDER_WAY.add(self.holder)
        if self.holder.stdout.readline() != "held\n":
            raise RuntimeError(f"no lock on {save / STORE}")
        if seconds is not None:
            self.letting_go = self.holder

    def wait(self):
        """Until a hold of so many seconds has ended."""
        if self.letting_go:
            self.letting_go.wait()
            UNDER_WAY.discard(self.letting_go)
            self.letting_go = None
            self.holder = None

    def release(self):
        if self.holder is not None:
            self.holder.stdin.close()
            self.holder.wait()
            UNDER_WAY.discard(self.holder)
            self.holder = None
        self.letting_go = None

    def clear(self):
        self.release()
        (self.folder / FILLER).unlink(missing_ok=True)


class Game:
    """A playtest process in script mode, on a save folder, at a wall clock, in an environment; with a disk, it also
    plays the run's own lines on that disk."""

    def __init__(self, setup, save, clock, log, environment=None, disk=None):
        self.save, self.disk = save, disk
        with open(log, "a", encoding="utf-8") as errors:
            self.process = subprocess.Popen(setup.command(save, clock), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                            stderr=errors, text=True, bufsize=1, env=environment)
        UNDER_WAY.add(self.process)

    def run(self, lines):
        """The answers, or None when the game has died or hangs."""
        if self.disk and any(line.startswith("!") for line in lines):
            return self.run_with_disk(lines)
        watchdog = threading.Timer(HANG_SECONDS, self.process.kill)
        watchdog.start()
        try:
            self.process.stdin.write("".join(line + "\n" for line in lines))
            self.process.stdin.flush()
            answers = [self.process.stdout.readline() for _ in lines]
            if self.disk:
                self.disk.wait()
            return [json.loads(answer) for answer in answers] if all(answers) else None
        except (BrokenPipeError, json.JSONDecodeError):
            return None
        finally:
            watchdog.cancel()

    def run_with_disk(self, lines):
        """One line at a time, each of the run's own played on the disk; a hold that lets go on its own lasts over the
        game's next line, and the line after it waits for its end."""
        answers = []
        for line in lines:
            if line.startswith("!"):
                self.disk.play(line, self.save)
                answers.append({"ok": True})
                continue
            answer = self.run([line])
            if answer is None:
                return None
            answers += answer
        return answers

    def kill_within(self, lines, delay):
        """Sends the lines and kills the game that much later."""
        if self.disk and any(line.startswith("!") for line in lines):
            killer = threading.Timer(delay, self.process.kill)
            killer.start()
            self.run(lines)
            killer.join()
            return self.kill()
        self.process.stdin.write("".join(line + "\n" for line in lines))
        self.process.stdin.flush()
        time.sleep(delay)
        self.kill()

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.wait()

    def wait(self):
        UNDER_WAY.discard(self.process)
        return self.process.wait()

    def was_killed(self):
        return self.wait() == -signal.SIGKILL

    def close(self):
        """The end of input, after which the game shuts down as it does for a player: True when it has."""
        self.process.stdin.close()
        self.process.stdout.read()
        # A command that failed harmlessly, a tap of what is not in sight, leaves 1.
        return self.wait() in (0, 1)


class PointLog:
    """What the preloaded library notes of a game: each commit of the store, and each write to its files."""

    def __init__(self, path):
        path.touch()
        self.file = open(path, encoding="utf-8")

    def news(self):
        """The points since the last time, each as its words: "commit", number; or "write", number, file, bytes."""
        return [line.split() for line in self.file.readlines()]

    def close(self):
        self.file.close()


def copy_save(source, target):
    """A save copied while its game is idle between commands is whole: settings.db with its log."""
    shutil.rmtree(target, ignore_errors=True)
    shutil.copytree(source, target)


def fresh_start(setup, save, clock, log):
    """The state of a game started on that save at that clock, once it waits for the player; None if it fails."""
    return start_and_hand_over(setup, save, clock, log, [])[0]


def start_and_hand_over(setup, save, clock, log, orders):
    """A game started on that save at that clock, once it waits for the player, to which the host then hands over
    those orders again: its state then; whether each order was taken; and its state once it waits again. None for
    each when it fails."""
    game = Game(setup, save, clock, log)
    lines = [HAND_OVER.format(*order) for order in orders]
    answers = game.run(["settle", "state", *(lines and [*lines, "settle", "state"])])
    if answers:
        game.close()
    else:
        game.wait()
    if not answers or not all(answer["ok"] for answer in answers):
        return None, None, None
    return answers[1], [answer["taken"] for answer in answers[2:-2]], answers[-1]


def top(state):
    return state["popups"][-1] if state["popups"] else state["screen"]


def balances(state):
    return {name: state[name] for name in BALANCES}


def account(state):
    """What a fresh start must show after a game that showed this state: chosen boosters are given back."""
    owed = balances(state)
    if "GAMELayerSelectReady" in state["popups"]:
        owed["gold"] += sum(price for price, chosen in zip(BOOSTER_PRICES, state["chosen"]) if chosen)
    return owed


def promised(state, product, clock):
    """What a purchase of that product gives at that clock, on top of the state, wherever it is credited."""
    given = {**state, "gems": state["gems"] + REWARD_GEMS.get(product, 0)}
    if product in UNLIMITED_PACKS:
        given.update(lives=state["maxLives"], unlimitedLives=True, unlimitedUntil=clock + UNLIMITED_SECONDS)
    return given


def carried(found, state, since, clock):
    """What the found balances stand for, as the state that the game held a little earlier: lives refilled since then,
    a free spin that has come with time, unlimited lives that have ended."""
    seen = dict(found)
    refills = (clock - since) // LIFE_SECONDS + 1
    if state["lives"] <= found["lives"] <= min(state["maxLives"], state["lives"] + refills):
        seen["lives"] = state["lives"]
    if found["freeSpins"] >= state["freeSpins"]:
        seen["freeSpins"] = state["freeSpins"]
    if state["unlimitedLives"] and state["unlimitedUntil"] <= clock and not found["unlimitedLives"]:
        seen.update(unlimitedLives=True, unlimitedUntil=state["unlimitedUntil"])
    return seen


def is_fresh(state):
    return all(state[name] == value for name, value in DEFAULTS.items())


def differences(found, expected):
    return ", ".join(f"{name} {found[name]} for {expected[name]}" for name in BALANCES if found[name] != expected[name])


def run_length(cells, row, col, step):
    """How many pieces of the colour at (row, col) stand in a row through it, along the step and against it."""
    colour, length = cells[row][col], 1
    for sign in (1, -1):
        r, c = row + sign * step[0], col + sign * step[1]
        while 0 <= r < len(cells) and 0 <= c < len(cells[r]) and cells[r][c] == colour:
            length += 1
            r, c = r + sign * step[0], c + sign * step[1]
    return length


def lines_up(cells, row, col):
    return max(run_length(cells, row, col, (0, 1)), run_length(cells, row, col, (1, 0))) >= 3


def matching_swaps(level):
    """The swaps of two plain pieces that line up three, as far as the state tells."""
    locked = {tuple(slot) for slot in level["locked"]}
    cells = [[name if re.fullmatch(r"normal\d", name) and (r, c) not in locked else "" for c, name in enumerate(row)]
             for r, row in enumerate(level["cells"])]
    swaps = []
    for r, row in enumerate(cells):
        for c, name in enumerate(row):
            for r2, c2 in ((r, c + 1), (r + 1, c)):
                if not name or r2 >= len(cells) or c2 >= len(cells[r2]) or not cells[r2][c2]:
                    continue
                other = cells[r2][c2]
                cells[r][c], cells[r2][c2] = other, name
                if lines_up(cells, r, c) or lines_up(cells, r2, c2):
                    swaps.append((r, c, r2, c2))
                cells[r][c], cells[r2][c2] = name, other
    return swaps


@dataclass
class Action:
    kind: str
    commands: list

    @property
    def lines(self):
        return [*self.commands, "settle", "calls", "state"]

    @property
    def game_commands(self):
        """The commands less the run's own lines."""
        return [line for line in self.commands if not line.startswith("!")]

    @property
    def result(self):
        """The line of the host's result that the action hands over, or None."""
        return next((number for number, line in enumerate(self.commands) if line.startswith("native ")), None)

    @property
    def purchase(self):
        """The product whose purchase the host confirms in the action, or None."""
        return self.order[0] if self.order else None

    @property
    def order(self):
        """The product and the store's order number of the purchase that the host confirms in the action, or None."""
        words = self.commands[self.result].split() if self.result is not None else []
        return tuple(words[2:4]) if words[1:2] == ["buyItemOk"] else None


def choose(state, asked, rng):
    """The next action, from what is on top; `asked` holds the products that await the store's answer."""
    if asked and rng.random() < 0.5:
        product = asked.pop(rng.randrange(len(asked))) if rng.random() < 0.9 else rng.choice(PRODUCTS)
        answer = f"native {rng.choice(['buyItemOk'] * 2 + ['buyItemFail'])} {product}"
        # A store screen often sends the game to the background, and the answer comes while it is there.
        return Action("store answer", ["background", answer, "foreground"] if rng.random() < 0.3 else [answer])
    roll = rng.random()
    if roll < 0.06:
        seconds = rng.choice(CLOCK_JUMPS) if rng.random() < 0.7 else -rng.choice(CLOCK_SETBACKS)
        return Action("clock", [f"clock {seconds}"])
    if roll < 0.08:
        return Action("back", ["back"])
    if roll < 0.09:
        return Action("unasked purchase", [f"native buyItemOk {rng.choice(PRODUCTS)}"])
    if state["help"]:
        return Action("tutorial", ["follow"])
    if top(state) == "GAMELayerSelect" and roll < 0.55:
        return Action("level", [f"tap level_{rng.randint(max(1, state['unlocked'] - 2), state['unlocked'])}"])
    if top(state) == "GAMELayerWatchVideo" and roll < 0.6:
        return Action("video", [f"native onVideoCompleteCallBack 5moves {rng.choice(['true', 'false'])}"])
    if top(state) == "GAMELayerPlay" and state["level"]:
        swaps = matching_swaps(state["level"])
        if swaps and roll < 0.8:
            return Action("swap", ["swap %d %d %d %d" % rng.choice(swaps)])
        if roll < 0.85:
            row = rng.randrange(len(state["level"]["cells"]))
            return Action("booster target", [f"swap {row} 0 {row} 0"])
    button = rng.choice(BUTTONS.get(top(state), ["btn_close", "btn_ok"]))
    return Action(KINDS.get(top(state), button), [f"tap {button}"])


@dataclass
class Played:
    """A's run: after each action its answers, its state, the store's points in it and what the free spin is."""
    actions: list = field(default_factory=list)
    answers: list = field(default_factory=list)
    seconds: list = field(default_factory=list)
    # Of each action, (number from the start of the game, line of the action) for each commit,
    commits: list = field(default_factory=list)
    # and (number, line, file) for each write to the store's files.
    writes: list = field(default_factory=list)
    # A free spin won on the wheel is owed, which no clock may take away.
    won_spin: list = field(default_factory=list)
    # The clock has gone back in the game, so that a free spin that came with time may be missing at a fresh start.
    went_back: list = field(default_factory=list)
    # The trouble of the round was on in the action, or began or ended in it.
    troubled: list = field(default_factory=list)
    # The save must hold all that the game held after the action: nothing troubled it, and the game has written since
    # the trouble ended, gone to the background, or had the time to write again.
    saved: list = field(default_factory=list)
    # The orders that the game has not taken after the action, as (product, order number).
    waiting: list = field(default_factory=list)

    def state(self, index):
        return self.answers[index][-1]


@dataclass
class Kill:
    """Where a game B ends: in which action, at which point, and how, in words."""
    index: int
    point: str
    how: str
    # The commit or the write to die at, counted from the start of the game, and the line of the action that makes it.
    number: int = 0
    line: int = 0
    # What B does in that action before it ends, and whether that ends right after the host's result.
    lines: list = field(default_factory=list)
    on_result: bool = False
    delay: float = 0
    setback: int = 0
    found: str = ""


class Round:
    def __init__(self, setup, seed, number):
        self.setup, self.seed, self.number = setup, seed, number
        self.rng = random.Random(f"{seed} {number}")
        self.folder = setup.work / f"round-{number}"
        self.log = self.folder / "log"
        self.start = self.rng.choice(STARTS)
        # The trouble draws apart, so that a round without it plays as it always has.
        self.trouble_rng = random.Random(f"{seed} {number} trouble")
        roll = self.trouble_rng.random()
        self.trouble = ("full disk" if roll < setup.full_disk else
                        "held lock" if roll < setup.full_disk + setup.held_lock else "no trouble")
        self.disk = Disk(setup.work / f"disks/round-{number}", self.trouble)
        # Where the games save: on the small disk when it is one that fills up.
        self.live = self.disk.folder if self.trouble == "full disk" else self.folder
        self.clean_frames = 0
        self.orders = 0
        # The orders handed over, by when and whether the game took them.
        self.handed = Counter()
        # The orders that the host hands over again, one an action, since the game came back from the background.
        self.handing_over = []
        self.played = Played()
        self.kills = []
        self.faults = []
        self.outcomes = Counter()
        # By the rows of the trouble and where the restart found the game.
        self.trouble_outcomes = Counter()
        self.refs = {}
        self.restart_losses = set()

    def snapshot(self, index):
        return self.folder / f"a{index}"

    def play(self, actions):
        shutil.rmtree(self.folder, ignore_errors=True)
        self.folder.mkdir(parents=True)
        subprocess.run(self.setup.command(self.folder / "start", START_CLOCK, *self.start), input="settle\n",
                       capture_output=True, text=True, check=True)
        copy_save(self.folder / "start", self.live / "a")
        points = PointLog(self.folder / "points")
        game = Game(self.setup, self.live / "a", START_CLOCK, self.log, self.setup.environment(log=points.file.name),
                    self.disk)
        asked = []
        # Each round draws its own boards and wheel prizes.
        action = Action("start", [f"seed {self.rng.randrange(1, 2**31)}"])
        for index in range(actions + 1):
            self.play_action(game, points, action)
            copy_save(self.live / "a", self.snapshot(index))
            self.follow_spins(index)
            asked += [call[1] for call in self.played.answers[-1][-2]["calls"] if call[0] == "buyItem"]
            action = self.hand_over_again() or self.trouble_action() or self.held_over(
                self.numbered(choose(self.played.state(index), asked, self.rng)))
        game.close()
        points.close()
        self.disk.clear()
        if self.live != self.folder:
            shutil.move(self.live / "a", self.folder / "a")

    def numbered(self, action):
        """Each purchase that the host confirms is an order of its own."""
        for number, line in enumerate(action.commands):
            if line.startswith("native buyItemOk "):
                self.orders += 1
                action.commands[number] = HAND_OVER.format(line.split()[2], f"order{self.orders}")
        return action

    def hand_over_again(self):
        """Once the game is back from the background, the host hands over again each order that it has not taken."""
        if "foreground" in self.played.actions[-1].commands:
            self.handing_over = list(self.played.waiting[-1])
        if not self.handing_over:
            return None
        return Action("hand over again", [HAND_OVER.format(*self.handing_over.pop(0))])

    def trouble_action(self):
        """In a round with trouble, now and then the trouble begins or ends in place of an action of the game; and
        while it is off, the game is now and then left to run for a while."""
        rng, on = self.trouble_rng, self.disk.troubled
        if self.trouble == "no trouble":
            return None
        # So that what waits is handed over again, and what the game holds is written before it goes.
        if self.played.waiting[-1] and rng.random() < AWAY_WHILE_WAITING:
            return Action("away", ["background", "foreground"])
        if rng.random() >= (TROUBLE_ENDS if on else TROUBLE_BEGINS):
            return Action("wait", [f"frames {WAIT_FRAMES}"]) if not on and rng.random() < WAITS else None
        if self.trouble == "full disk":
            return Action("disk frees", [FREE]) if on else Action("disk fills", [FILL])
        return Action("lock let go", [RELEASE]) if on else Action("lock held", [f"{HOLD} {rng.choice(HOLD_MODES)}"])

    def held_over(self, action):
        """In a round with the lock, now and then a tap or a result of the host comes while another program holds the
        lock for a span of seconds."""
        first = next((number for number, line in enumerate(action.commands) if line.startswith(("tap ", "native "))),
                     None)
        if self.trouble != "held lock" or self.disk.troubled or first is None:
            return action
        if self.trouble_rng.random() >= TIMED_HOLDS:
            return action
        hold = f"{HOLD} {self.trouble_rng.choice(HOLD_MODES)} {self.trouble_rng.choice(HOLD_SECONDS)}"
        return Action(action.kind, [*action.commands[:first], hold, *action.commands[first:]])

    def play_action(self, game, points, action):
        """Plays the action one line at a time, so that each commit and write is known by its line."""
        began, answers, commits, writes = time.monotonic(), [], [], []
        troubled = self.disk.troubled or any(line.startswith("!") for line in action.commands)
        for line, command in enumerate(action.lines):
            answer = game.run([command])
            if answer is None:
                raise RuntimeError(f"the game died in action {len(self.played.actions)}")
            answers += answer
            for words in points.news():
                if words[0] == "commit":
                    commits.append((int(words[1]), line))
                else:
                    writes.append((int(words[1]), line, words[2]))
        self.played.seconds.append(time.monotonic() - began)
        self.played.actions.append(action)
        self.played.answers.append(answers)
        self.played.commits.append(commits)
        self.played.writes.append(writes)
        frames = sum(answer.get("frames", 0) for answer in answers)
        frames += sum(int(line.split()[1]) for line in action.commands if line.startswith("frames "))
        self.clean_frames = 0 if troubled else self.clean_frames + frames
        self.played.troubled.append(troubled)
        waiting = [order for order in (self.played.waiting[-1] if self.played.waiting else [])
                   if order != action.order]
        if action.order:
            taken = self.is_taken(len(self.played.actions) - 1)
            self.handed[HANDED[action.kind == "hand over again"], taken] += 1
            if not taken:
                waiting.append(action.order)
        self.played.waiting.append(waiting)
        self.played.saved.append(not troubled and (bool(commits) or "background" in action.commands
                                                   or self.clean_frames >= RETRY_FRAMES))

    def follow_spins(self, index):
        """Notes after the action whether a free spin won on the wheel is owed, and whether the clock has gone back."""
        action, played = self.played.actions[index], self.played
        won = index > 0 and played.won_spin[-1]
        # The prize popup may take the tap, so only the wheel's turning tells that it was spun.
        spun = index > 0 and played.answers[index][len(action.commands)].get("frames", 0) >= SPIN_FRAMES
        if action.kind == "wheel" and spun:
            won = played.state(index)["freeSpins"] > 0 and not self.came_with_time(index)
        played.won_spin.append(won)
        went_back = any(line.startswith("clock -") for line in action.commands)
        played.went_back.append(went_back or index > 0 and played.went_back[-1])

    def came_with_time(self, index):
        """Whether the free spin shown after a spin of the wheel may have come with time rather than as its prize. A
        free spin starts the wait for the next one; after a paid one, the save from before it tells."""
        if self.played.actions[index].game_commands != ["tap btn_spin_gem"]:
            return False
        before = self.reference(index - 1, self.played.state(index)["clock"])
        return before is None or before["freeSpins"] > 0

    def reference(self, index, clock):
        """A fresh start on A's save after that action, at that clock."""
        if (index, clock) not in self.refs:
            save = self.folder / f"r{index}-{clock}"
            copy_save(self.snapshot(index), save)
            self.refs[(index, clock)] = fresh_start(self.setup, save, clock, self.log)
            self.check_store(save, f"a fresh start after action {index}")
        return self.refs[(index, clock)]

    def check_store(self, save, what):
        if list(save.glob(STORE + ".damaged-*")):
            self.fault(what, "the store was put aside as damaged")

    def fault(self, where, what, kill=None):
        self.faults.append((where, what, kill))

    # Where the kills fall

    def kill_actions(self, kills):
        """Actions that changed what is stored, or what is owed, are cut short more often than the others, and those
        that hand over a result or start a level more often still."""
        candidates = [index for index in range(1, len(self.played.actions)) if self.points_of(index)]
        kills = min(kills, len(candidates))
        weights = [1 + 3 * (account(self.played.state(index)) != account(self.played.state(index - 1)))
                   + 4 * (self.played.actions[index].result is not None or self.starts_level(index))
                   for index in candidates]
        chosen = set()
        while len(chosen) < kills:
            chosen.add(self.rng.choices(candidates, weights)[0])
        return sorted(chosen)

    def starts_level(self, index):
        """The action releases the play button of the pre-level popup, and the level comes."""
        before, after = self.played.state(index - 1), self.played.state(index)
        return (top(before) == "GAMELayerSelectReady" and after["screen"] == "GAMELayerPlay"
                and self.played.actions[index].game_commands == ["tap btn_play"])

    def points_of(self, index):
        """The points that the action offers, with their weights."""
        action, played = self.played.actions[index], self.played
        if action.kind in TROUBLE_KINDS:
            return {}
        points = {"instant": 4, "shutdown": 1, "earlier clock": 1 + 3 * played.won_spin[index],
                  "commit": 2 * bool(played.commits[index]), "write": 2 * bool(played.writes[index]),
                  "fade": 8 * self.starts_level(index),
                  "quit": top(played.state(index)) in ("GAMELayerMainMenu", "GAMELayerSelect")}
        if action.result is not None:
            points.update({"handover": 3 * ("background" not in action.commands), "handover away": 3, "shutdown": 2})
        return {point: weight for point, weight in points.items() if weight and point in self.setup.points}

    def plan(self):
        """A few kills at points that the actions offer, and in some rounds without trouble one after each commit."""
        for index in self.kill_actions(KILLS_PER_ROUND):
            points = self.points_of(index)
            self.kills.append(self.kill_at(index, self.rng.choices(list(points), list(points.values()))[0]))
        # With trouble, each of those replays would wait out every held lock again.
        if self.rng.random() < COMMIT_ROUNDS and "commit" in self.setup.points and self.trouble == "no trouble":
            self.kills += [self.commit_kill(index, commit) for index in range(1, len(self.played.actions))
                           for commit in range(len(self.played.commits[index]))]

    def kill_at(self, index, point):
        """A kill at that point of the action, with what the point leaves open drawn at random."""
        action, seconds = self.played.actions[index], self.played.seconds[index]
        if point == "instant":
            delay = self.rng.uniform(0, seconds)
            return Kill(index, point, f"{delay * 1000:.1f} ms into it, of {seconds * 1000:.1f}", delay=delay)
        if point == "commit":
            return self.commit_kill(index, self.rng.randrange(len(self.played.commits[index])))
        if point == "write":
            writes = self.played.writes[index]
            which = self.rng.randrange(len(writes))
            number, line, file = writes[which]
            return Kill(index, point, f"in write {which + 1} of {len(writes)}, to {file}, in {action.lines[line]!r}",
                        number=number, line=line)
        if point.startswith("handover"):
            return self.handover_kill(index, point)
        if point == "fade":
            frames = self.rng.randrange(FADE_FRAMES)
            held = [line for line in action.commands[:1] if line.startswith(HOLD)]
            return Kill(index, point, f"{frames} frames after the release",
                        lines=[*held, "tap btn_play", f"frames {frames}"])
        if point == "shutdown" and action.result is not None and self.rng.random() < 0.5:
            kill = self.handover_kill(index, self.rng.choice(["handover", "handover away"]))
            return Kill(index, point, kill.how.replace("killed", "shut down"), lines=kill.lines, on_result=True)
        if point == "shutdown":
            return Kill(index, point, "shut down after it", lines=action.lines)
        if point == "quit":
            on_map = top(self.played.state(index)) == "GAMELayerSelect"
            return Kill(index, point, "back to the main menu and quit" if on_map else "quit from the main menu",
                        lines=[*action.lines, *(["back", "settle"] if on_map else []), "back", "calls"])
        setback = self.rng.choice(CLOCK_SETBACKS)
        return Kill(index, point, f"killed after it, started {setback} s earlier", lines=action.lines, setback=setback)

    def commit_kill(self, index, commit):
        number, line = self.played.commits[index][commit]
        count, command = len(self.played.commits[index]), self.played.actions[index].lines[line]
        return Kill(index, "commit", f"right after commit {commit + 1} of {count}, in {command!r}", number=number,
                    line=line)

    def handover_kill(self, index, point):
        """The result handed over, and the game killed before any frame; in the background it may wait there. An
        action that hands its result over in the background is cut short there."""
        action = self.played.actions[index]
        lines = action.commands[:action.result + 1]
        if point == "handover" and "background" not in lines:
            return Kill(index, point, "killed right after the host's result", lines=lines, on_result=True)
        frames = self.rng.randrange(AWAY_FRAMES)
        if "background" not in lines:
            lines = ["background", *lines]
        return Kill(index, "handover away", f"killed {frames} frames after the host's result in the background",
                    lines=[*lines, f"frames {frames}"], on_result=True)

    # The kills

    def kill(self, number, kill):
        """Replays up to that action on a copy of the start, ends the game within it, and checks the restart, which
        meets the trouble that the kill left; then the trouble ends, and the save leaves the small disk."""
        save = self.live / f"b{number}"
        try:
            self.cut_short(save, kill)
        finally:
            self.disk.clear()
            if self.live != self.folder and save.exists():
                shutil.move(save, self.folder / save.name)

    def cut_short(self, save, kill):
        copy_save(self.folder / "start", save)
        point = {kill.point: kill.number} if kill.point in ("commit", "write") else {}
        victim = Game(self.setup, save, START_CLOCK, self.log, self.setup.environment(**point), self.disk)
        for earlier in range(kill.index):
            answers = victim.run(self.played.actions[earlier].lines)
            if answers != self.played.answers[earlier]:
                victim.kill()
                return self.fault(f"action {earlier}", "the replay went another way than the first game", kill)
        if not self.end(victim, kill):
            return self.fault(f"action {kill.index}", f"the game does not end as planned, {kill.how}", kill)
        troubled = self.disk.troubled

        clock = self.played.state(kill.index)["clock"]
        orders = self.unacknowledged(kill)
        restarted, taken, handed = start_and_hand_over(self.setup, save, clock - kill.setback, self.log, orders)
        self.check_store(save, f"the start after a kill in action {kill.index}")
        before, after = self.reference(kill.index - 1, clock), self.reference(kill.index, clock)
        if restarted is None or before is None or after is None:
            return self.fault(f"action {kill.index}", "the game does not start again", kill)
        self.judge(kill, balances(restarted), balances(before), balances(after), clock, troubled)
        if orders:
            self.judge_handing_over(kill, orders, taken, restarted, handed, troubled)
        if kill.point in STARTED_TWICE:
            again = fresh_start(self.setup, save, clock, self.log)
            if again is not None and balances(again) != balances(handed or restarted):
                told = differences(balances(again), balances(handed or restarted))
                self.fault(f"action {kill.index}", f"a second start leaves {told} of the first", kill)

    def unacknowledged(self, kill):
        """The orders that the host hands over again when the game starts after the kill: those that the game had not
        taken before the action, and those of the action that it did not take, or that it may have died before it
        answered."""
        action, waiting = self.played.actions[kill.index], self.played.waiting[kill.index - 1]
        died_unheard = kill.point in ("instant", "commit", "write")
        unheard = action.order and action.order not in waiting and (died_unheard or not self.is_taken(kill.index))
        return [*waiting, *([action.order] if unheard else [])]

    def judge_handing_over(self, kill, orders, taken, restarted, handed, troubled):
        """Each order handed over again that the game takes now is credited exactly once, on top of the start; one that
        the start had credited already is answered as taken and credits nothing. With the trouble off, every order is
        taken."""
        action = self.played.actions[kill.index]
        in_start = self.taken(kill.index) and kill.found in ("after", "credited")
        # A purchase that a popup took, such as moves, may change no balance: the start cannot tell whether the game
        # took it before it died, and then credits nothing, or takes it now, and credits its reward gems.
        unsure = self.taken(kill.index) and kill.found == "either"
        expected, credited = balances(restarted), balances(restarted)
        self.handed.update((HANDED[2], took) for took in taken)
        for order, took in zip(orders, taken):
            if took and not (order == action.order and in_start):
                credited = promised(credited, order[0], restarted["clock"])
                if not (order == action.order and unsure):
                    expected = promised(expected, order[0], restarted["clock"])
        found, told = balances(handed), ", ".join(order for _, order in orders)
        # The grant may come a second later than the start's state.
        if not any(found in (state, {**state, "unlimitedUntil": handed["clock"] + UNLIMITED_SECONDS})
                   for state in (expected, credited)):
            self.fault(f"action {kill.index}", f"{kill.point}: handing over {told} again leaves "
                                               f"{differences(found, credited)}", kill)
        if not troubled and not all(taken):
            self.fault(f"action {kill.index}", f"{kill.point}: {told} handed over again with no trouble on is not "
                                               "all taken", kill)

    def end(self, victim, kill):
        """Ends the game at the kill's point; False when it does not end there."""
        action = self.played.actions[kill.index]
        if kill.point == "instant":
            victim.kill_within(action.lines, kill.delay)
            return True
        if kill.point in ("commit", "write"):
            # The library kills it within the action.
            return victim.run(action.lines) is None and victim.was_killed()
        # What B answers to the action's own lines is what A answered; what it adds must succeed.
        answers = victim.run(kill.lines)
        whole = len(action.lines) if kill.lines[:len(action.lines)] == action.lines else 0
        as_planned = (answers is not None and answers[:whole] == self.played.answers[kill.index][:whole]
                      and all(answer["ok"] for answer in answers[whole:]))
        if kill.point == "quit" and as_planned and ["exit"] not in answers[-1]["calls"]:
            as_planned = False
        if kill.point in ("shutdown", "quit") and as_planned:
            return victim.close()
        victim.kill()
        return as_planned

    def judge(self, kill, found, before, after, clock, troubled=False):
        """Where the restart found the game, and whether that is allowed at the kill's point; `troubled` when the
        trouble was on as the game ended."""
        action, product = self.played.actions[kill.index], self.taken(kill.index)
        credited = promised(before, product, clock)
        states = {"before": before, "after": after, "credited": credited}
        if self.trouble != "no trouble":
            # What the game held, which its save may lack while the trouble lasts.
            held_before = account(self.played.state(kill.index - 1))
            states.update({"held before": held_before, "held": account(self.played.state(kill.index)),
                           "held credited": promised(held_before, product, clock)})
        if kill.setback:
            allowed, found = ["after"], self.at_later_clock(kill, found, after)
        else:
            allowed = self.allowed(kill, credited != before, troubled)
        kill.found = next((HELD.get(name, name) for name, state in states.items() if found == state), "neither")
        if kill.found == "before" and before == after:
            kill.found = "either"
        self.outcomes[action.kind, kill.point, kill.found] += 1
        self.trouble_outcomes.update((row, kill.found) for row in self.trouble_rows(kill.index))
        if not any(found == states[name] for name in allowed):
            told = "; ".join(f"{differences(found, states[name])} {name}" for name in allowed)
            self.fault(f"action {kill.index}", f"{kill.point}: a restart leaves {told}", kill)
        if is_fresh(found) and not is_fresh(before) and not is_fresh(after):
            self.fault(f"action {kill.index}", "a kill brings back a fresh install", kill)

    def allowed(self, kill, pays, troubled):
        """The states that a restart may show after a kill at that point; `pays` when the action's purchase gives,
        `troubled` when the trouble was on as the game ended."""
        allowed = self.allowed_untroubled(kill, pays)
        if self.trouble == "no trouble":
            return allowed
        # Once the trouble is off, a shutdown writes all that the game holds, and else it can write nothing.
        if kill.point in ("shutdown", "quit"):
            return allowed if troubled else [next(held for held, name in HELD.items() if name == state)
                                             for state in allowed]
        # A kill loses what the game holds, but a write within the action may have stored what it held before it, as
        # the game does when it goes to the background.
        if kill.point in ("instant", "commit", "write", "fade"):
            return [*allowed, "held before"]
        if "background" in kill.lines:
            return [*allowed, *(held for held, name in HELD.items() if name in allowed)]
        return allowed

    def allowed_untroubled(self, kill, pays):
        """The states that a restart may show after a kill at that point when nothing troubles the save."""
        action = self.played.actions[kill.index]
        if kill.on_result:
            return ["credited" if pays else "before"]
        if kill.point in ("shutdown", "quit"):
            return ["after"]
        # The level starts only after the fade.
        if kill.point == "fade" or kill.point == "commit" and kill.line == 0 and self.starts_level(kill.index):
            return ["before"]
        # Once the result is handed over, any commit has it, even one that keeps it, and so has a write of a later line.
        if pays and (kill.point == "commit" and kill.line >= action.result
                     or kill.point == "write" and kill.line > action.result):
            return ["credited", "after"]
        return ["before", "after", "credited"] if pays else ["before", "after"]

    def at_later_clock(self, kill, found, after):
        """What a start at an earlier clock stands for at A's clock: it may lack the lives that the time between
        refills, and a free spin that comes with time, but never a free spin won."""
        seen = dict(found)
        if after["lives"] - (kill.setback // LIFE_SECONDS + 1) <= found["lives"] <= after["lives"]:
            seen["lives"] = after["lives"]
        if not self.played.won_spin[kill.index] and found["freeSpins"] <= after["freeSpins"]:
            seen["freeSpins"] = after["freeSpins"]
        return seen

    def restart(self, index):
        """A fresh start after an action, at its clock, must show what the game showed, less what it gives back."""
        state = self.played.state(index)
        started, owed = self.reference(index, state["clock"]), account(state)
        if started is None:
            return self.fault(f"action {index}", "the game does not start again")
        found = balances(started)
        product, action = self.taken(index), self.played.actions[index]
        if action.order and not self.is_taken(index) and state["gems"] != self.played.state(index - 1)["gems"]:
            self.fault(f"action {index}", f"an order that the game did not take, {action.order[1]}, changes the gems")
        if product in UNLIMITED_PACKS and not (found["unlimitedLives"] and found["lives"] == found["maxLives"]):
            self.fault(f"action {index}", f"a purchase of {product} leaves the lives limited")
        # Once the clock has gone back, a free spin that came with time may come later to a fresh start.
        if self.played.went_back[index] and not self.played.won_spin[index]:
            found["freeSpins"] = max(found["freeSpins"], owed["freeSpins"])
        if found != owed and not self.lags(index, found):
            # The same loss stays on through the actions that follow, and is told once.
            names = tuple(name for name in BALANCES if found[name] != owed[name])
            if names not in self.restart_losses:
                self.restart_losses.add(names)
                self.fault(f"action {index}", f"a restart alone leaves {differences(found, owed)}")

    def lags(self, index, found):
        """Whether, in a round with trouble, the save may lack what the game held after that action. Until the game has
        had the chance to write again, it may hold what a fresh start showed before the action, or all that the game
        held before it; but it always holds a purchase that the game has taken, and is never a mix of them."""
        if self.trouble == "no trouble" or self.played.saved[index]:
            return False
        before, clock = self.played.state(index - 1), self.played.state(index)["clock"]
        shown = self.reference(index - 1, clock)
        if shown is None:
            return False
        if product := self.taken(index):
            return found == promised(balances(shown), product, clock)
        return found == balances(shown) or carried(found, account(before), before["clock"], clock) == account(before)

    def trouble_rows(self, index):
        """The rows of the trouble tables that count what happened in the action: the round's trouble, and the
        trouble while it was on."""
        on = self.trouble != "no trouble" and self.played.troubled[index]
        return [self.trouble, *([TROUBLE_ROWS[TROUBLE_ROWS.index(self.trouble) + 1]] if on else [])]

    def taken(self, index):
        """The product of the purchase that the host hands over in the action, if the game has taken it in that
        action: an order that it has taken before credits nothing."""
        action = self.played.actions[index]
        earlier = [other.order for other in self.played.actions[:index]]
        new = action.order not in earlier or action.order in self.played.waiting[index - 1]
        return action.purchase if self.is_taken(index) and new else None

    def is_taken(self, index):
        action = self.played.actions[index]
        return action.order is not None and self.played.answers[index][action.result]["taken"]

    def run(self, cutoff):
        """Plays the round and its kills, unless a round before it has finished the run."""
        try:
            with self.disk:
                self.play(self.rng.randint(*ACTIONS_PER_ROUND))
                for index in range(1, len(self.played.actions)):
                    self.restart(index)
                self.plan()
                for number, kill in enumerate(self.kills):
                    if self.number > cutoff.last:
                        break
                    self.kill(number, kill)
        except (RuntimeError, subprocess.CalledProcessError, sqlite3.Error) as error:
            self.fault("the first game", str(error))
        if not self.faults:
            shutil.rmtree(self.folder)
        return self

    def report(self):
        """Where each kill fell, and the faults, each with what repeats it; a fault seen after several kills of the
        round is told once."""
        lines, told = [], set()
        for kill in self.kills:
            action = self.played.actions[kill.index]
            lines.append(f"round {self.number}, action {kill.index} ({action.kind}: {'; '.join(action.commands)}), "
                         f"{kill.point}, {kill.how}: {kill.found or 'not reached'}")
        for where, what, kill in self.faults:
            if (where, what) in told:
                continue
            told.add((where, what))
            index = int(where.split()[-1]) if where.startswith("action") else len(self.played.actions) - 1
            kind = self.played.actions[index].kind if index < len(self.played.actions) else ""
            trouble = "" if self.trouble == "no trouble" else f", {self.trouble}"
            lines.append(f"fault in round {self.number} of seed {self.seed}{trouble}, {where} ({kind}): {what}")
            if kill:
                lines.append(f"    {kill.point}: {kill.how}")
            lines.append(f"    start: playtest --clock {START_CLOCK} {' '.join(self.start)}; "
                         f"again: tools/killrun.py PLAYTEST --seed {self.seed} --round {self.number}"
                         f"{self.setup.trouble_options}")
            for number, action in enumerate(self.played.actions[1:index + 1], 1):
                lines.append(f"    {number:3} {'; '.join(action.commands):40} -> {brief(self.played.state(number))}")
        return lines


def brief(state):
    """The popup or screen on top, and the balances."""
    shown = (f"{name} {json.dumps(state[name], separators=(',', ':'))}" for name in (*BALANCES, "chosen"))
    return f"{top(state).removeprefix('GAMELayer')}: {' '.join(shown)}"


OUTCOMES = ("before", "after", "either", "credited", "neither")
# In a round with trouble, the states that the game held, and the outcomes that they count as.
HELD = {"held before": "before", "held": "after", "held credited": "credited"}


def print_table(title, counts, rows, column, figures):
    """The kills of each row, a figure of the row, and where the restart found the game; `counts` is by row and
    outcome."""
    print(f"{title:20} {'kills':>6} {column:>7}" + "".join(f"{outcome:>9}" for outcome in OUTCOMES))
    for row in rows:
        found = [counts[row, outcome] for outcome in OUTCOMES]
        if sum(found) or figures[row]:
            print(f"{row:20} {sum(found):6} {figures[row]:7}" + "".join(f"{count:9}" for count in found))


class Cutoff:
    """The last round that the run needs: once the rounds up to one hold enough kills, those after it stop."""
    last = sys.maxsize


def play_rounds(setup, seed, kills, jobs, numbers):
    """Plays rounds of those numbers in their order until they hold that many kills, so that the same seed and kills
    give the same run with any number of jobs. As many rounds are under way as there are jobs, and one that waits long,
    as for a held lock, holds up none of the others; those after the last that the run needs stop early, and are left
    out."""
    cutoff, done, finished, under_way, following = Cutoff(), [], {}, {}, iter(numbers)

    def start_next():
        number = next(following, None)
        if number is not None:
            under_way[pool.submit(Round(setup, seed, number).run, cutoff)] = number

    with ThreadPoolExecutor(jobs) as pool:
        for _ in range(jobs):
            start_next()
        while under_way and cutoff.last == sys.maxsize:
            for future in wait(under_way, return_when=FIRST_COMPLETED).done:
                finished[under_way.pop(future)] = future.result()
                start_next()
            while cutoff.last == sys.maxsize and numbers[len(done)] in finished:
                done.append(finished.pop(numbers[len(done)]))
                if sum(len(played.kills) for played in done) >= kills or len(done) == len(numbers):
                    cutoff.last = done[-1].number
    return done


def count_faults(done):
    """The faults by the point of the kill that first showed each in its round, and by the rows of the trouble."""
    faults, troubled = Counter(), Counter()
    for finished in done:
        first = {}
        for where, what, kill in finished.faults:
            first.setdefault((where, what), kill)
        faults.update(kill.point if kill else "restart alone" for kill in first.values())
        for (where, _), kill in first.items():
            index = kill.index if kill else int(where.split()[-1]) if where.startswith("action") else 0
            troubled.update(finished.trouble_rows(min(index, len(finished.played.troubled) - 1)))
    return faults, troubled


def print_summary(done, faults, troubled, seconds):
    outcomes, played, by_trouble = Counter(), Counter(), Counter()
    for finished in done:
        outcomes += finished.outcomes
        by_trouble += finished.trouble_outcomes
        played.update(action.kind for action in finished.played.actions[1:])
    by_action, by_point = Counter(), Counter()
    for (kind, point, found), count in outcomes.items():
        by_action[kind, found] += count
        by_point[point, found] += count
    print_table("killed in", by_action, sorted(played, key=lambda kind: -played[kind]), "played", played)
    print_table("killed at", by_point, (*POINTS, "restart alone"), "faults", faults)
    if any(finished.trouble != "no trouble" for finished in done):
        print_table("killed with", by_trouble, TROUBLE_ROWS, "faults", troubled)
    handed = sum((finished.handed for finished in done), Counter())
    print("orders handed over: " + "; ".join(f"{when} {handed[when, True] + handed[when, False]}, "
                                             f"{handed[when, False]} not taken" for when in HANDED))

    kills = sum(outcomes.values())
    print(f"{kills} kills in {len(done)} rounds of {sum(played.values())} actions, {seconds:.0f} s; "
          f"{faults.total()} faults")
    points = {point: sum(count for (_, name, _), count in outcomes.items() if name == point) for point in POINTS}
    totals = {outcome: sum(count for (*_, found), count in outcomes.items() if found == outcome)
              for outcome in OUTCOMES}
    print(json.dumps({"kills": kills, "faults": faults.total(), "rounds": len(done), "actions": sum(played.values()),
                      **totals, "points": points, "faultsAt": dict(faults),
                      "trouble": {row: sum(count for (name, _), count in by_trouble.items() if name == row)
                                  for row in TROUBLE_ROWS},
                      "faultsWith": dict(troubled),
                      "handedOver": {when: {"taken": handed[when, True], "notTaken": handed[when, False]}
                                     for when in HANDED}}, separators=(",", ":")))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("playtest", type=Path)
    parser.add_argument("--kills", type=int, default=1000, help="plays rounds in order until they hold that many")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--round", type=int, help="plays that round alone, with all its kills")
    parser.add_argument("--points", type=lambda names: frozenset(names.split(",")), default=frozenset(POINTS),
                        help="kills only at these points, split by commas, such as write or commit,write")
    parser.add_argument("--full-disk", type=float, default=0, metavar="SHARE",
                        help="so many of the rounds save on a small disk of their own that fills up and frees again; "
                             "mounting it takes root")
    parser.add_argument("--held-lock", type=float, default=0, metavar="SHARE",
                        help="in so many of the rounds another program holds the save's write lock now and then")
    arguments = parser.parse_args()
    if arguments.points - set(POINTS):
        parser.error(f"--points takes some of {', '.join(POINTS)}")
    if min(arguments.full_disk, arguments.held_lock) < 0 or arguments.full_disk + arguments.held_lock > 1:
        parser.error("--full-disk and --held-lock are shares of the rounds, which together make at most 1")
    if arguments.full_disk and os.geteuid() != 0:
        print("killrun.py: --full-disk mounts a disk for each round, which takes root", file=sys.stderr)
        return os.EX_NOPERM
    playtest = arguments.playtest.resolve()
    setup = Setup(playtest, playtest.parent.parent / f"killrun/{os.getpid()}", arguments.points, arguments.full_disk,
                  arguments.held_lock)
    setup.write_short_levels()
    for interrupt in (signal.SIGINT, signal.SIGTERM):
        signal.signal(interrupt, stop)

    began = time.monotonic()
    numbers = [arguments.round] if arguments.round is not None else range(sys.maxsize)
    done = play_rounds(setup, arguments.seed, arguments.kills, arguments.jobs, numbers)
    for finished in done:
        for line in finished.report():
            print(line)
    faults, troubled = count_faults(done)
    if faults:
        print(f"The rounds that failed are kept in {setup.work}")
    else:
        shutil.rmtree(setup.work)
    print_summary(done, faults, troubled, time.monotonic() - began)
    return 1 if faults else 0


def stop(number, _):
    """An interrupted run ends the games that it has started and unmounts its disks before it goes."""
    for process in list(UNDER_WAY):
        if process.poll() is None:
            process.kill()
    for folder in list(Disk.mounted):
        Disk.unmount(folder)
    os._exit(128 + number)


if __name__ == "__main__":
    sys.exit(main())
