"""What ./play answers before there is a game to start."""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from desktop import BIN


def run(*command, **options):
    return subprocess.run(list(map(str, command)), capture_output=True, text=True, **options)


class HelpTest(unittest.TestCase):
    def test_help_is_the_games_own_text_and_needs_no_build(self):
        # Neither the set-up nor the sources come along, so ./play can only answer at once.
        project = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (project / "host").mkdir()
        for name in ("play", "host/usage.txt"):
            shutil.copy2(name, project / name)

        play = run(project / "play", "--lang", "de", "--help", env={"PATH": os.environ["PATH"]})
        game = run(BIN / "tarvellumbry", "--help")
        self.assertEqual((game.returncode, game.stderr), (0, ""))
        self.assertEqual((play.returncode, play.stdout, play.stderr), (0, game.stdout, ""))
