"""What ./play answers before there is a game to start."""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from desktop import BIN

MISSING = "tarvel-no-such-package"
NOBODY = "65534"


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


@unittest.skipUnless(os.geteuid() == 0, "trying another user takes root")
class InstallTest(unittest.TestCase):
    """The user nobody installs through sudo, and is told what root can run where sudo cannot."""

    # What sudo does, when there is one; one that accepts only says what it would run.
    CASES = [
        ("no sudo", None, 1, f"cannot install {MISSING}: there is no sudo here"),
        ("sudo refuses", "echo 'nobody is not in the sudoers file.' >&2; exit 1", 1,
         f"cannot install {MISSING}: sudo has refused"),
        ("sudo accepts", 'echo "sudo $*"', 0,
         f"sudo env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends {MISSING}"),
    ]

    def install(self, sudo):
        tools = Path(self.enterContext(tempfile.TemporaryDirectory()))
        tools.chmod(0o755)
        (tools / "dpkg-query").symlink_to(shutil.which("dpkg-query"))
        if sudo:
            (tools / "sudo").write_text("#!/bin/sh\n" + sudo + "\n")
            (tools / "sudo").chmod(0o755)
        script = Path("scripts/setup.sh").read_text() + "\ninstall_packages bash " + MISSING
        return run(shutil.which("setpriv"), "--reuid", NOBODY, "--regid", NOBODY, "--clear-groups", "/bin/bash", "-c",
                   script, "./play", env={"PATH": str(tools)}, cwd=tools)

    def test_each_way_of_becoming_root(self):
        for name, sudo, status, said in self.CASES:
            with self.subTest(name):
                answer = self.install(sudo)
                self.assertEqual(answer.returncode, status, answer.stdout + answer.stderr)
                self.assertIn(said, answer.stdout + answer.stderr)
                if status != 0:
                    self.assertIn("Run ./play as root", answer.stderr)
                    self.assertTrue(answer.stderr.endswith(
                        f"\n    apt-get update && apt-get install --no-install-recommends {MISSING}\n"), answer.stderr)
