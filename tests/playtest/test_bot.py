"""The bot's reports can be repeated, and a level that it cannot play is no success."""

import json
import os
import subprocess
import tempfile
import unittest
from pathlib import Path


def bot(*options):
    run = subprocess.run([Path(os.environ["TARVEL_BIN"], "playtest"), "bot", *options], capture_output=True, text=True,
                         check=False)
    return run.returncode, json.loads(run.stdout.splitlines()[-1])


class BotTest(unittest.TestCase):
    def test_a_try_depends_on_its_seed_and_not_on_what_was_played_before(self):
        _, together = bot("--levels", "119-120", "--tries", "4", "--jobs", "1")
        _, alone = bot("--levels", "120", "--tries", "4", "--jobs", "3")
        _, reseeded = bot("--levels", "120", "--tries", "4", "--seed", "2")
        self.assertEqual(together["levels"][1:], alone["levels"])
        self.assertNotEqual(reseeded["levels"], alone["levels"])

    def test_a_refused_level_and_a_missing_win_are_faults(self):
        with tempfile.TemporaryDirectory() as data:
            Path(data, "level").mkdir()
            Path(data, "level", "level1.tmx").write_text("<map")
            for options in (("--data", data), ("--moves", "1", "--wins", "1")):
                status, report = bot("--levels", "1", "--tries", "1", *options)
                self.assertEqual((status, report["faults"]), (1, 1), options)
