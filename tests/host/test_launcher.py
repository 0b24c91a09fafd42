"""What ./play and ./check answer before there is a game to start."""

import contextlib
import os
import pty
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


def refused(reason):
    """What a user who cannot install is told."""
    return [f"play: cannot install the packages that are missing: {reason}.",
            "As root (su - makes you root), run this for ./play, ./check and ./check --full:",
            "    apt-get update && apt-get install --no-install-recommends cmake xvfb clang-tidy",
            "Only ./check and ./check --full need xvfb, and only ./check --full clang-tidy."]


class InstallTest(unittest.TestCase):
    """Who may install, and what each is told, with sudo, apt-get, dpkg-query, id and stat faked, and a build and a game
    that do nothing. ./play runs in a session of its own, with a terminal or without one."""

    # One package that each command needs and that is missing.
    MISSING = {"game": "cmake", "test": "xvfb", "lint": "clang-tidy"}
    USER, OWNER = "1000", "alex"
    ASKING = "play: sudo is to install the packages that are missing, and may ask for your password"
    SUDO_AGREES = ["sudo apt-get update", "apt-get update",
                   "sudo env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends cmake",
                   "apt-get install --yes --no-install-recommends cmake"]
    LEFT_TO_OWNER = (f"play: this checkout is {OWNER}'s, so root builds nothing in it: run ./play --lang de --save "
                     f"my\\ saves again as {OWNER}")

    # sudo as a rule that needs no password answers, and as one that does: it asks on the terminal, never with -n.
    NO_PASSWORD = 'echo "sudo $*" >>../ran; [ "$1" = -n ] && shift; exec "$@"'
    ASKS = ('echo "sudo $*" >>../ran; [ "$1" = -n ] && { echo "sudo: a password is required" >&2; exit 1; }; '
            '{ : </dev/tty; } 2>/dev/null || { echo "sudo: a terminal is required to read the password" >&2; exit 1; }; ')
    RIGHT_PASSWORD, WRONG_PASSWORD = ASKS + 'exec "$@"', ASKS + 'echo "sudo: 3 incorrect password attempts" >&2; exit 1'

    # Who runs ./play, who owns the checkout, whether there are a display and a terminal, what sudo does; then the
    # status, what was run, and all that was said on standard error.
    CASES = [
        ("no sudo", USER, USER, True, True, None, 1, [], refused("there is no sudo here")),
        ("sudo needs no password", USER, USER, True, False, NO_PASSWORD, 0, ["sudo -n true", *SUDO_AGREES], []),
        ("sudo asks for the password", USER, USER, True, True, RIGHT_PASSWORD, 0,
         ["sudo -n true", "sudo true", *SUDO_AGREES], [ASKING]),
        ("sudo refuses", USER, USER, True, True, WRONG_PASSWORD, 1, ["sudo -n true", "sudo true"],
         [ASKING, "sudo: 3 incorrect password attempts", *refused("sudo has refused")]),
        ("sudo would ask, without a terminal", USER, USER, True, False, RIGHT_PASSWORD, 1, ["sudo -n true"],
         refused("without a terminal, sudo cannot ask for your password: run ./play --lang de --save my\\ saves "
                 "on one")),
        ("no display", USER, USER, False, True, NO_PASSWORD, 1, [],
         ["play: there is no display to show the game on; build/release/bin/playtest, which ./check builds, takes "
          "screenshots off screen"]),
        ("root", "0", "0", True, False, None, 0,
         ["apt-get update", "apt-get install --yes --no-install-recommends cmake"], []),
        ("root in a user's checkout", "0", USER, True, False, None, 1,
         ["apt-get update", "apt-get install --yes --no-install-recommends cmake xvfb clang-tidy"], [LEFT_TO_OWNER]),
        ("root from a login shell, without a display", "0", USER, False, False, None, 1,
         ["apt-get update", "apt-get install --yes --no-install-recommends cmake xvfb clang-tidy"], [LEFT_TO_OWNER]),
    ]

    def play(self, user, owner, display, terminal, sudo):
        """The status, standard output and error of ./play --lang de --save 'my saves', and the commands it ran."""
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        tools, checkout = folder / "tools", folder / "checkout"
        for path in (tools, checkout / "scripts", checkout / "host", checkout / "build/release/bin"):
            path.mkdir(parents=True)
        for name in ("play", "scripts/setup.sh", "host/options.sh", "host/usage.txt"):
            shutil.copy2(name, checkout / name)
        for name in ("bash", "env", "true", "dirname", "readlink", "grep"):
            (tools / name).symlink_to(shutil.which(name))
        write_program(tools / "id", f"echo {user}")
        write_program(tools / "stat", f'[ "$2" = %U ] && echo {self.OWNER} || echo {owner}')
        write_program(tools / "apt-get", 'echo "apt-get $*" >>../ran')
        write_program(tools / "cmake", ":")
        write_program(checkout / "build/release/bin/tarvellumbry", 'echo "started $*"')
        missing = " ".join(self.MISSING.values())
        write_program(tools / "dpkg-query", f'shift 3; for p; do case " {missing} " in *" $p "*) ;; '
                                            '*) echo "installed $p";; esac; done')
        if sudo:
            write_program(tools / "sudo", sudo)

        environment = {"PATH": str(tools), **({"DISPLAY": ":0"} if display else {})}
        command = ["./play", "--lang", "de", "--save", "my saves"]
        with open(folder / "out", "w+") as out, open(folder / "err", "w+") as err:
            if terminal:
                status = run_on_a_terminal(command, environment, checkout, out, err)
            else:
                status = subprocess.run(command, env=environment, cwd=checkout, stdin=subprocess.DEVNULL, stdout=out,
                                        stderr=err, start_new_session=True).returncode
        ran = folder / "ran"
        return (status, (folder / "out").read_text(), (folder / "err").read_text(),
                ran.read_text().splitlines() if ran.exists() else [])

    def test_each_way_of_becoming_root(self):
        for name, user, owner, display, terminal, sudo, status, commands, said in self.CASES:
            with self.subTest(name):
                answer, out, err, ran = self.play(user, owner, display, terminal, sudo)
                self.assertEqual(answer, status, out + err)
                self.assertEqual(ran, commands)
                self.assertEqual(err.splitlines(), said)
                self.assertEqual(out.endswith("started --lang de --save my saves\n"), status == 0)
                self.assertEqual("Installing" in out, any("apt-get install" in line for line in ran))


def run_on_a_terminal(command, environment, folder, out, err):
    """Runs the command in a new session whose controlling terminal is a pseudo-terminal, and returns its status."""
    child, terminal = pty.fork()
    if child == 0:
        try:
            os.chdir(folder)
            os.dup2(out.fileno(), 1)
            os.dup2(err.fileno(), 2)
            os.execve(command[0], command, environment)
        finally:
            os._exit(127)
    with contextlib.suppress(OSError):
        while os.read(terminal, 4096):
            pass
    os.close(terminal)
    return os.waitstatus_to_exitcode(os.waitpid(child, 0)[1])
