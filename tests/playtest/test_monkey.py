"""The game under abuse."""

import json
import os
import subprocess
import unittest
from pathlib import Path

PLAYTEST = Path(os.environ["TARVEL_BIN"]) / "playtest"
STEPS = 10_000
PLAYERS = {"a newcomer": [], "a veteran": ["--set", "3=204", "--set", "11=-1"]}


class MonkeyTest(unittest.TestCase):
    def test_the_game_stays_sound(self):
        for seed, (player, options) in enumerate(PLAYERS.items()):
            with self.subTest(player):
                done = subprocess.run([PLAYTEST, "monkey", "--seed", str(seed), "--steps", str(STEPS), *options],
                                      capture_output=True, text=True)
                self.assertEqual(done.returncode, 0, done.stdout + done.stderr[-4000:])
                self.assertEqual(json.loads(done.stdout.splitlines()[-1]), {"steps": STEPS, "faults": 0})
