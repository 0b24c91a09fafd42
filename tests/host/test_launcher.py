"""What ./play and ./check answer before there is a game to start."""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from desktop import BIN


def run(*command, **options):
    return subprocess.run(list(map(str, command)), capture_output=True, text=True, **options)


def write_program(path, text):
    path.write_text("#!/bin/sh\n" + text + "\n")
    path.chmod(0o755)


class CommandLineTest(unittest.TestCase):
    """./play answers as the game does, with nothing installed: neither the set-up nor the sources come along."""

    # The command line, and whether it is the help (0) or a mistake (2).
    CASES = [
        (["--help"], 0),
        (["-h"], 0),
        (["--lang", "de", "--save", "--help", "-h"], 0),
        (["help"], 2),
        (["-x"], 2),
        (["--bogus", "--help"], 2),
        (["--lang", "xx"], 2),
        (["--lang", "english"], 2),
        (["--lang"], 2),
        (["--size", "119x960"], 2),
        (["--size", "640x960x1"], 2),
        (["--size", "+640x960"], 2),
        (["--save"], 2),
    ]

    def test_help_and_mistakes_are_answered_at_once_as_the_game_answers_them(self):
        project = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (project / "host").mkdir()
        for name in ("play", "host/options.sh", "host/usage.txt"):
            shutil.copy2(name, project / name)

        for options, status in self.CASES:
            with self.subTest(options):
                play = run(project / "play", *options, env={"PATH": os.environ["PATH"]})
                game = run(BIN / "tarvellumbry", *options)
                self.assertEqual(game.returncode, status, game.stderr)
                self.assertEqual(bool(game.stdout), status == 0)
                self.assertEqual(bool(game.stderr), status != 0)
                answers = ((answer.returncode, answer.stdout.replace(str(command), "COMMAND"),
                            answer.stderr.replace(str(command), "COMMAND").replace(command.name + ":", "NAME:"))
                           for answer, command in ((play, project / "play"), (game, BIN / "tarvellumbry")))
                self.assertEqual(*answers)

        self.assertTrue(play.stderr.startswith(f"play: --save needs a value; try {project / 'play'} --help"))
        self.assertIn("--lang takes en, zh, ru, es, pt, de, fr, ja or ko, not english;",
                      run(BIN / "tarvellumbry", "--lang", "english").stderr)

    def test_the_help_names_the_command_as_it_was_typed(self):
        self.assertTrue(run("./play", "-h").stdout.startswith("Usage: ./play [options]\n"))

    def test_with_nothing_to_install_or_build_only_the_game_speaks(self):
        save, state = (self.enterContext(tempfile.TemporaryDirectory()) for _ in range(2))
        environment = {"PATH": os.environ["PATH"], "HOME": save, "XDG_STATE_HOME": state, "XDG_RUNTIME_DIR": state,
                       "DISPLAY": ":65000",
                       "SDL_AUDIODRIVER": "dummy"}
        play = run("./play", "--save", save, env=environment)
        self.assertEqual((play.returncode, play.stdout), (1, ""))
        self.assertEqual(play.stderr,
                         "there is no display to show the game on; playtest takes screenshots off screen\n")


class InstallTest(unittest.TestCase):
    """Who may install, and what each is told, with sudo, apt-get, dpkg-query, id and stat faked."""

    # One package that each command needs and that is missing.
    MISSING = {"game": "cmake", "test": "xvfb", "lint": "clang-tidy"}
    USER, OWNER = "1000", "alex"
    REFUSED = ["play: cannot install the packages that are missing: {}. Have root run",
               "    apt-get update && apt-get install --no-install-recommends cmake xvfb clang-tidy",
               "which is all that ./play, ./check and ./check --full need:",
               "    ./play, ./check and ./check --full: cmake",
               "    ./check and ./check --full: xvfb",
               "    ./check --full: clang-tidy"]

    # Who runs ./play, who owns the checkout, what sudo does; then the status, what was run, and what was said.
    CASES = [
        ("no sudo", USER, USER, None, 1, [], "\n".join(REFUSED).format("there is no sudo here")),
        ("sudo refuses", USER, USER, 'echo "sudo $*" >>../ran; exit 1', 1, ["sudo true"],
         "\n".join(REFUSED).format("sudo has refused")),
        ("sudo agrees", USER, USER, 'echo "sudo $*" >>../ran; exec "$@"', 0,
         ["sudo true", "sudo apt-get update", "apt-get update",
          "sudo env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends cmake",
          "apt-get install --yes --no-install-recommends cmake"], "built"),
        ("root", "0", "0", None, 0,
         ["apt-get update", "apt-get install --yes --no-install-recommends cmake"], "built"),
        ("root in a user's checkout", "0", USER, None, 1,
         ["apt-get update", "apt-get install --yes --no-install-recommends cmake xvfb clang-tidy"],
         f"play: this checkout is {OWNER}'s, so root builds nothing in it: run ./play --lang de again as {OWNER}"),
    ]

    def install(self, user, owner, sudo):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        tools, checkout = folder / "tools", folder / "checkout"
        for path in (tools, checkout / "scripts"):
            path.mkdir(parents=True)
        shutil.copy2("scripts/setup.sh", checkout / "scripts")
        for name in ("bash", "env", "true"):
            (tools / name).symlink_to(shutil.which(name))
        write_program(tools / "id", f"echo {user}")
        write_program(tools / "stat", f'[ "$2" = %U ] && echo {self.OWNER} || echo {owner}')
        write_program(tools / "apt-get", 'echo "apt-get $*" >>../ran')
        missing = " ".join(self.MISSING.values())
        write_program(tools / "dpkg-query", f'shift 3; for p; do case " {missing} " in *" $p "*) ;; '
                                            '*) echo "installed $p";; esac; done')
        if sudo:
            write_program(tools / "sudo", sudo)
        script = "source scripts/setup.sh\ninstall_packages \"${game_packages[@]}\"\necho built"
        answer = run(tools / "bash", "-c", script, "./play", "--lang", "de", env={"PATH": str(tools)}, cwd=checkout)
        ran = folder / "ran"
        return answer, ran.read_text().splitlines() if ran.exists() else []

    def test_each_way_of_becoming_root(self):
        for name, user, owner, sudo, status, commands, said in self.CASES:
            with self.subTest(name):
                answer, ran = self.install(user, owner, sudo)
                self.assertEqual(answer.returncode, status, answer.stdout + answer.stderr)
                self.assertEqual(ran, commands)
                self.assertIn(said, answer.stdout + answer.stderr)
                self.assertEqual("built" in answer.stdout, status == 0)
                self.assertEqual("Installing" in answer.stdout, any("apt-get install" in line for line in ran))
                self.assertNotIn("as root", answer.stderr)
