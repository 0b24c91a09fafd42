#!/usr/bin/python3 -B
"""Sets the levels' move limits and star scores from the bot's play. docs/levels.md explains the steps."""

import argparse
import json
import os
import subprocess
import sys
import tempfile
from pathlib import Path
from statistics import mean

from curve import LEVEL_COUNT, OPENING, wanted_rate
from level import FOLDER, Level
from plot import difficulty_plot

ROOT = Path(__file__).resolve().parents[2]

FEWEST_MOVES, MOST_MOVES = 10, 50
# Goals are resized when they need a limit outside this range, so that it comes to lie well inside.
COMFORTABLE_MOVES = range(13, 46)
RESIZED_MOVES = 20, 34
GENEROUS_MOVES = 60
RESIZE_ROUNDS = 4
TIMER_FACTOR = 1.3
# Of the tries that may fail, no more than this share should end with a bomb.
BOMB_SHARE = 0.6

TWO_STAR_SHARE, THREE_STAR_SHARE = 1 / 2, 1 / 6
SCORE_STEP = 100

complaints = []


def play(numbers, options, seed, moves=None):
    """The bot's report on each level, as the files in content/levels are now."""
    with tempfile.TemporaryDirectory() as data:
        Path(data, "level").symlink_to(FOLDER)
        command = [options.playtest, "bot", "--data", data, "--tries", options.tries, "--seed", seed,
                   "--jobs", options.jobs, *(["--moves", moves] if moves else [])]
        for number in numbers:
            command += ["--levels", number]
        output = subprocess.run(list(map(str, command)), stdout=subprocess.PIPE, text=True, check=False).stdout
    if not output:
        sys.exit("the bot has not played")
    reports = json.loads(output.splitlines()[-1])["levels"]
    for report in reports:
        if report["faults"]:
            complain(report, f"{report['faults']} tries ended in a fault")
    return reports


def complain(report, what):
    complaints.append(f"level {report['number']}: {what}")
    print(complaints[-1], flush=True)


def rate_within(report, moves):
    return sum(used <= moves for used in report["winMoves"]) / report["tries"]


def moves_needed(report):
    """The limit that comes nearest to the wanted rate; more than was played when none reaches it."""
    wanted = wanted_rate(report["number"])
    enough = next((moves for moves in range(1, GENEROUS_MOVES + 1) if rate_within(report, moves) >= wanted), None)
    if enough is None:
        return GENEROUS_MOVES + 1
    return min(enough, enough - 1, key=lambda moves: abs(rate_within(report, moves) - wanted))


def resize(report):
    """Returns whether the level has changed."""
    level, needed = Level(report["number"]), moves_needed(report)
    if report["lost"] / report["tries"] > BOMB_SHARE * (1 - wanted_rate(level.number)):
        if level.scale_timers(TIMER_FACTOR):
            return True
    if needed in COMFORTABLE_MOVES:
        return False
    shortest, longest = RESIZED_MOVES
    return level.scale_goals(min(2, max(shortest, min(longest, needed)) / max(1, needed)))


def fit_goals(options):
    numbers = options.levels
    for attempt in range(RESIZE_ROUNDS):
        reports = play(numbers, options, options.seed + attempt, GENEROUS_MOVES)
        numbers = [report["number"] for report in reports if resize(report)]
        print("resized:", *numbers)
        if not numbers:
            break


def fit_moves(options):
    for report in play(options.levels, options, options.seed, MOST_MOVES + 1):
        needed = moves_needed(report)
        moves = max(FEWEST_MOVES, min(MOST_MOVES, needed))
        Level(report["number"]).set("move", moves)
        if moves != needed:
            complain(report, f"{moves} moves win {rate_within(report, moves):.0%}, not "
                             f"{wanted_rate(report['number']):.0%}; {report['lost']} tries were lost early")


def score_reached_by(share, scores):
    ranked = sorted(scores, reverse=True)
    return ranked[int(share * len(ranked))]


def fit_stars(options):
    for report in play(options.levels, options, options.seed):
        scores = report["winScores"]
        if not scores:
            complain(report, "never won")
            continue
        two = round(score_reached_by(TWO_STAR_SHARE, scores) / SCORE_STEP)
        three = max(two + 1, round(score_reached_by(THREE_STAR_SHARE, scores) / SCORE_STEP))
        # A win earns one star whatever its score, so the first mark on the bar lies below every win.
        one = min(two // 2, int(0.8 * min(scores) / SCORE_STEP))
        level = Level(report["number"])
        for name, steps in (("starScore1", one), ("starScore2", two), ("starScore3", three),
                            ("starScoreMax", round(1.1 * three)), ("getMaxGoldScore", round(1.1 * three))):
            level.set(name, steps * SCORE_STEP)


def measure(options):
    reports = play(options.levels, options, options.seed)
    rates = {report["number"]: report["wins"] / report["tries"] for report in reports}
    for first in range(0, len(reports), OPENING):
        group = {report["number"]: rates[report["number"]] for report in reports[first:first + OPENING]}
        hardest = min(group, key=group.get)
        print(f"levels {min(group)}-{max(group)}: {mean(group.values()):.0%} won; "
              f"least {group[hardest]:.0%}, in level {hardest}")
    one, two, three = (sum(report["stars"][index] for report in reports) for index in range(3))
    wins = max(1, one + two + three)
    print(f"of {wins} wins, {(two + three) / wins:.0%} earn two stars or more and {three / wins:.0%} three")
    if len(rates) == LEVEL_COUNT:
        (ROOT / "docs" / "difficulty.svg").write_text(difficulty_plot(rates, options.tries))


# Each step has seeds of its own, so that `measure` never sees a game that the levels were fitted to.
STEPS = {"goals": (fit_goals, 100), "moves": (fit_moves, 200), "stars": (fit_stars, 300), "measure": (measure, 400)}


def level_numbers(text):
    ranges = [[int(end) for end in part.split("-")] for part in text.split(",")]
    return [number for ends in ranges for number in range(ends[0], ends[-1] + 1)]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("steps", nargs="+", choices=STEPS)
    parser.add_argument("--levels", type=level_numbers, default=f"1-{LEVEL_COUNT}", help="such as 7,20-25")
    parser.add_argument("--tries", type=int, default=100)
    parser.add_argument("--seed", type=int, default=0, dest="first_seed")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--playtest", default=ROOT / "build" / "release" / "bin" / "playtest")
    options = parser.parse_args()
    for name in options.steps:
        step, seed = STEPS[name]
        options.seed = options.first_seed + seed
        step(options)
    return 1 if complaints else 0


if __name__ == "__main__":
    sys.exit(main())
