"""The playtest program, as a script sees it."""

import json
import os
import subprocess
import tempfile
import unittest
from pathlib import Path

PLAYTEST = Path(os.environ["TARVEL_BIN"]) / "playtest"


def run(script, *options):
    """The exit status and the answers. Semicolons set the commands apart."""
    done = subprocess.run([PLAYTEST, *options], input=script.replace("; ", "\n"), stdout=subprocess.PIPE, text=True)
    return done.returncode, [json.loads(line) for line in done.stdout.splitlines()]


class ScriptTest(unittest.TestCase):
    def test_a_script_plays_and_reports(self):
        picture = Path(self.enterContext(tempfile.TemporaryDirectory())) / "a level.png"
        status, (_, _, calls, _, state, moves, _) = run(
            f'native buyItemOk com.tarvellumbry.gems25; settle; calls; level 1; state; text moves_num; shot "{picture}"',
            "--set", "20=5", "--set", "11=-1")
        self.assertEqual(status, 0)
        self.assertIn(["pay", 0.99, 25, 1], calls["calls"])
        self.assertEqual((state["screen"], state["gems"], state["level"]["number"]), ("GAMELayerPlay", 30, 1))
        self.assertEqual(moves["text"], str(state["level"]["moves"]))
        self.assertTrue(picture.read_bytes().startswith(b"\x89PNG"))

    def test_a_bad_command_fails_and_the_run_goes_on(self):
        bad = ["dance", "frames", "frames 1.5", "frames 1 2", "tap nothing", "swap 0 0 0 1", "level 0", "level 205",
               "host pay maybe", "native exit"]
        status, answers = run("; ".join([*bad, "state"]))
        self.assertEqual(status, 1)
        self.assertEqual([answer["ok"] for answer in answers], [False] * len(bad) + [True])

    def test_bad_options_are_refused(self):
        for options in (["--size", "640"], ["--set", "3"], ["--speed", "2"], ["--lang"]):
            self.assertEqual(run("state", *options), (2, []), options)
