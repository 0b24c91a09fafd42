#!/usr/bin/python3 -B
"""Kills the game at random instants while it plays, starts it again on the same save, and checks its balances.

    tools/killrun.py build/release/bin/playtest --kills 1000 [--seed 1] [--jobs 3] [--round N]

A round plays at random, as the monkey does but one exchange at a time: spins of the wheel, the shops, store purchases
answered late, failed or never, boosters chosen before a level and not played, levels played and left, gifts, jumps of
the clock. A first game A plays every action and keeps its state and a copy of its save after each one. A second game B,
on a copy of the same start, replays the same commands and is killed with SIGKILL at a random instant of one action,
more often one that changed a balance. Played again on the same save at A's clock after that action, B must have what A
has on a fresh start either before the action or after it: gold, gems, lives and their maximum, in-play boosters, free
spins, gifts taken, unlocked levels and stars, and the store was never put aside as damaged. A fresh start of A's save
after each action must also show what A showed, with the gold of the pre-level boosters that were chosen while that
popup was up given back.

It prints each fault with what repeats it, a table of the actions that were cut short, and a last line of JSON. A
round that fails keeps its folders beside the build's data, in killrun.
"""

import argparse
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import threading
import time
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

STORE = "settings.db"
START_CLOCK = 1_800_000_000
KILLS_PER_ROUND = 3
# Far more than any action takes, even under the sanitizers.
HANG_SECONDS = 300
ACTIONS_PER_ROUND = (6, 24)
# Levels this short run out of moves within a few swaps, and the even ones are often won, so that their popups come.
SHORT_LEVELS = range(1, 13)
SHORT_MOVES = 4
SHORT_GOALS = 3

BOOSTER_PRICES = (8000, 12000, 15000, 36000)
# A gift that is taken but not marked as taken would be given again.
BALANCES = ("gold", "gems", "lives", "maxLives", "boosters", "freeSpins", "giftsTaken", "unlocked", "stars")
DEFAULTS = {"gold": 10000, "gems": 50, "unlocked": 1}
PRODUCTS = ["com.tarvellumbry." + name for name in
            ("gems25", "gems80", "gems135", "gems275", "gems575", "gems1475", "gems80.dis", "moves", "premoves")]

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
    "GAMELayerZhuanPan": ["btn_spin_free", "btn_spin_gem"] * 3 + ["btn_ok"] * 3 + ["btn_close"] * 3,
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


@dataclass(frozen=True)
class Setup:
    playtest: Path
    work: Path

    @property
    def levels(self):
        return self.work / "levels"

    def command(self, save, clock, *options):
        return [self.playtest, "--save", save, "--clock", str(clock), "--data", self.levels, *options]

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


class Game:
    """A playtest process in script mode, on a save folder, at a wall clock."""

    def __init__(self, setup, save, clock, log):
        with open(log, "a", encoding="utf-8") as errors:
            self.process = subprocess.Popen(setup.command(save, clock), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                            stderr=errors, text=True, bufsize=1)

    def run(self, lines):
        """The answers, or None when the game has died or hangs."""
        watchdog = threading.Timer(HANG_SECONDS, self.process.kill)
        watchdog.start()
        try:
            self.process.stdin.write("".join(line + "\n" for line in lines))
            self.process.stdin.flush()
            answers = [self.process.stdout.readline() for _ in lines]
            return [json.loads(answer) for answer in answers] if all(answers) else None
        except (BrokenPipeError, json.JSONDecodeError):
            return None
        finally:
            watchdog.cancel()

    def kill_within(self, lines, delay):
        """Sends the lines and kills the game that much later."""
        self.process.stdin.write("".join(line + "\n" for line in lines))
        self.process.stdin.flush()
        time.sleep(delay)
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()

    def close(self):
        self.process.stdin.close()
        self.process.stdout.read()
        self.process.wait()


def copy_save(source, target):
    """A save copied while its game is idle between commands is whole: settings.db with its log."""
    shutil.rmtree(target, ignore_errors=True)
    shutil.copytree(source, target)


def fresh_start(setup, save, clock, log):
    """The state of a game started on that save at that clock, once it waits for the player; None if it fails."""
    game = Game(setup, save, clock, log)
    answers = game.run(["settle", "state"])
    if answers:
        game.close()
    else:
        game.process.wait()
    return answers[1] if answers and answers[0]["ok"] else None


def balances(state):
    return {name: state[name] for name in BALANCES}


def account(state):
    """What a fresh start must show after a game that showed this state: chosen boosters are given back."""
    owed = balances(state)
    if "GAMELayerSelectReady" in state["popups"]:
        owed["gold"] += sum(price for price, chosen in zip(BOOSTER_PRICES, state["chosen"]) if chosen)
    return owed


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


def choose(state, asked, rng):
    """The next action, from what is on top; `asked` holds the products that await the store's answer."""
    top = state["popups"][-1] if state["popups"] else state["screen"]
    if asked and rng.random() < 0.5:
        product = asked.pop(rng.randrange(len(asked))) if rng.random() < 0.9 else rng.choice(PRODUCTS)
        return Action("store answer", [f"native {rng.choice(['buyItemOk'] * 2 + ['buyItemFail'])} {product}"])
    roll = rng.random()
    if roll < 0.06:
        return Action("clock", [f"clock {rng.choice([60, 600, 900, 3600, 7200, 14400, 20000])}"])
    if roll < 0.08:
        return Action("back", ["back"])
    if roll < 0.09:
        return Action("unasked purchase", [f"native buyItemOk {rng.choice(PRODUCTS)}"])
    if state["help"]:
        return Action("tutorial", ["follow"])
    if top == "GAMELayerSelect" and roll < 0.55:
        return Action("level", [f"tap level_{rng.randint(max(1, state['unlocked'] - 2), state['unlocked'])}"])
    if top == "GAMELayerWatchVideo" and roll < 0.6:
        return Action("video", [f"native onVideoCompleteCallBack 5moves {rng.choice(['true', 'false'])}"])
    if top == "GAMELayerPlay" and state["level"]:
        swaps = matching_swaps(state["level"])
        if swaps and roll < 0.8:
            return Action("swap", ["swap %d %d %d %d" % rng.choice(swaps)])
        if roll < 0.85:
            row = rng.randrange(len(state["level"]["cells"]))
            return Action("booster target", [f"swap {row} 0 {row} 0"])
    button = rng.choice(BUTTONS.get(top, ["btn_close", "btn_ok"]))
    return Action(KINDS.get(top, button), [f"tap {button}"])


@dataclass
class Played:
    """A's run: its actions, and after each its answers, its state and a copy of its save."""
    actions: list = field(default_factory=list)
    answers: list = field(default_factory=list)
    seconds: list = field(default_factory=list)

    def state(self, index):
        return self.answers[index][-1]


class Round:
    def __init__(self, setup, seed, number, kills):
        self.setup, self.seed, self.number, self.kills = setup, seed, number, kills
        self.rng = random.Random(f"{seed} {number}")
        self.folder = setup.work / f"round-{number}"
        self.log = self.folder / "log"
        self.start = self.rng.choice(STARTS)
        self.played = Played()
        self.faults = []
        self.outcomes = Counter()
        self.refs = {}
        self.restart_losses = set()

    def snapshot(self, index):
        return self.folder / f"a{index}"

    def play(self, actions):
        shutil.rmtree(self.folder, ignore_errors=True)
        self.folder.mkdir(parents=True)
        subprocess.run(self.setup.command(self.folder / "start", START_CLOCK, *self.start), input="settle\n",
                       capture_output=True, text=True, check=True)
        copy_save(self.folder / "start", self.folder / "a")
        game = Game(self.setup, self.folder / "a", START_CLOCK, self.log)
        asked = []
        action = Action("start", [])
        for index in range(actions + 1):
            began = time.monotonic()
            answers = game.run(action.lines)
            self.played.seconds.append(time.monotonic() - began)
            if answers is None:
                raise RuntimeError(f"the game died in action {index}")
            self.played.actions.append(action)
            self.played.answers.append(answers)
            copy_save(self.folder / "a", self.snapshot(index))
            asked += [call[1] for call in answers[-2]["calls"] if call[0] == "buyItem"]
            action = choose(answers[-1], asked, self.rng)
        game.close()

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

    def kill(self, index):
        """Replays up to that action on a copy of the start, kills the game within it, and checks the restart."""
        save = self.folder / f"b{index}"
        copy_save(self.folder / "start", save)
        victim = Game(self.setup, save, START_CLOCK, self.log)
        for earlier in range(index):
            answers = victim.run(self.played.actions[earlier].lines)
            if answers != self.played.answers[earlier]:
                victim.process.kill()
                victim.process.wait()
                self.fault(f"action {earlier}", "the replay went another way than the first game")
                return
        delay = self.rng.uniform(0, self.played.seconds[index])
        victim.kill_within(self.played.actions[index].lines, delay)
        kill = (index, delay)

        clock = self.played.state(index)["clock"]
        restarted = fresh_start(self.setup, save, clock, self.log)
        self.check_store(save, f"the start after a kill in action {index}")
        before, after = self.reference(index - 1, clock), self.reference(index, clock)
        if restarted is None or before is None or after is None:
            self.fault(f"action {index}", "the game does not start again", kill)
            return
        found, kind = balances(restarted), self.played.actions[index].kind
        if found == balances(after) and found != balances(before):
            self.outcomes[kind, "after"] += 1
        elif found == balances(before):
            self.outcomes[kind, "before" if found != balances(after) else "either"] += 1
        else:
            self.outcomes[kind, "neither"] += 1
            self.fault(f"action {index}", f"a kill leaves {differences(found, balances(before))} before it, "
                                           f"{differences(found, balances(after))} after it", kill)
        if is_fresh(found) and not is_fresh(before) and not is_fresh(after):
            self.fault(f"action {index}", "a kill brings back a fresh install", kill)

    def restart(self, index):
        """A fresh start after an action, at its clock, must show what the game showed, less what it gives back."""
        state = self.played.state(index)
        started, owed = self.reference(index, state["clock"]), account(state)
        if started is None:
            self.fault(f"action {index}", "the game does not start again")
        elif balances(started) != owed:
            # The same loss stays on through the actions that follow, and is told once.
            names = tuple(name for name in BALANCES if started[name] != owed[name])
            if names not in self.restart_losses:
                self.restart_losses.add(names)
                self.fault(f"action {index}", f"a restart alone leaves {differences(balances(started), owed)}")

    def kill_points(self, kills):
        """Actions that changed what is stored, or what is owed, are cut short more often than the others."""
        candidates = list(range(1, len(self.played.actions)))
        weights = [1 + 3 * (account(self.played.state(index)) != account(self.played.state(index - 1)))
                   for index in candidates]
        chosen = set()
        while len(chosen) < kills:
            chosen.add(self.rng.choices(candidates, weights)[0])
        return sorted(chosen)

    def run(self):
        try:
            self.play(self.rng.randint(*ACTIONS_PER_ROUND))
            for index in range(1, len(self.played.actions)):
                self.restart(index)
            for index in self.kill_points(self.kills):
                self.kill(index)
        except (RuntimeError, subprocess.CalledProcessError) as error:
            self.fault("the first game", str(error))
        if not self.faults:
            shutil.rmtree(self.folder)
        return self

    def report(self):
        """The faults, each with what repeats it; a fault seen after several kills of the round is told once."""
        lines, told = [], set()
        for where, what, kill in self.faults:
            if (where, what) in told:
                continue
            told.add((where, what))
            index = int(where.split()[-1]) if where.startswith("action") else len(self.played.actions) - 1
            kind = self.played.actions[index].kind if index < len(self.played.actions) else ""
            lines.append(f"fault in round {self.number} of seed {self.seed}, {where} ({kind}): {what}")
            if kill:
                lines.append(f"    killed {kill[1] * 1000:.1f} ms into it, of {self.played.seconds[index] * 1000:.1f}")
            lines.append(f"    start: playtest --clock {START_CLOCK} {' '.join(self.start)}; "
                         f"again: tools/killrun.py PLAYTEST --seed {self.seed} --round {self.number} "
                         f"--kills {self.kills}")
            for number, action in enumerate(self.played.actions[1:index + 1], 1):
                lines.append(f"    {number:3} {'; '.join(action.commands):40} -> {brief(self.played.state(number))}")
        return lines


def brief(state):
    """The popup or screen on top, and the balances."""
    top = state["popups"][-1] if state["popups"] else state["screen"]
    shown = (f"{name} {json.dumps(state[name], separators=(',', ':'))}" for name in (*BALANCES, "chosen"))
    return f"{top.removeprefix('GAMELayer')}: {' '.join(shown)}"


OUTCOMES = ("before", "after", "either", "neither")


def print_table(outcomes, played):
    """The kills by the action that they cut short, and where the restart found the game."""
    print(f"{'killed in':20} {'kills':>6} {'played':>7}" + "".join(f"{outcome:>8}" for outcome in OUTCOMES))
    kinds = sorted(played, key=lambda kind: -played[kind])
    for kind in kinds:
        counts = [outcomes[kind, outcome] for outcome in OUTCOMES]
        print(f"{kind:20} {sum(counts):6} {played[kind]:7}" + "".join(f"{count:8}" for count in counts))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("playtest", type=Path)
    parser.add_argument("--kills", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--round", type=int, help=f"plays that round alone, with up to {KILLS_PER_ROUND} kills")
    arguments = parser.parse_args()
    playtest = arguments.playtest.resolve()
    setup = Setup(playtest, playtest.parent.parent / f"killrun/{os.getpid()}")
    setup.write_short_levels()

    began = time.monotonic()
    rounds = [(number, min(KILLS_PER_ROUND, arguments.kills - number * KILLS_PER_ROUND))
              for number in range(-(-arguments.kills // KILLS_PER_ROUND))]
    if arguments.round is not None:
        rounds = [(arguments.round, min(KILLS_PER_ROUND, arguments.kills))]
    lock = threading.Lock()

    def play(job):
        done = Round(setup, arguments.seed, *job).run()
        with lock:
            for line in done.report():
                print(line, flush=True)
        return done

    played, outcomes, faults = Counter(), Counter(), 0
    with ThreadPoolExecutor(arguments.jobs) as pool:
        for done in pool.map(play, rounds):
            faults += len({(where, what) for where, what, _ in done.faults})
            outcomes += done.outcomes
            played.update(action.kind for action in done.played.actions[1:])
    if faults:
        print(f"The rounds that failed are kept in {setup.work}")
    else:
        shutil.rmtree(setup.work)

    kills = sum(kills for _, kills in rounds)
    totals = {outcome: sum(count for (_, name), count in outcomes.items() if name == outcome) for outcome in OUTCOMES}
    print_table(outcomes, played)
    print(f"{kills} kills in {len(rounds)} rounds of {sum(played.values())} actions, "
          f"{time.monotonic() - began:.0f} s; {faults} faults")
    print(json.dumps({"kills": kills, "faults": faults, "rounds": len(rounds), "actions": sum(played.values()),
                      **totals}, separators=(",", ":")))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
