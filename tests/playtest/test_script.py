"""The playtest program, as a script sees it."""

import json
import os
import subprocess
import tempfile
import unittest
from pathlib import Path

PLAYTEST = Path(os.environ["TARVEL_BIN"]) / "playtest"
LEVEL = """<map orientation="orthogonal" width="3" height="2" tilewidth="64" tileheight="64">
  <properties>
    <property name="move" value="17"/><property name="target1" value="normal1"/><property name="num1" value="9"/>
  </properties>
  <layer name="layer" width="3" height="2"><data encoding="csv">41,41,42,42,43,41</data></layer>
</map>"""


def files_of(folder):
    return {path.name: (path.read_bytes(), path.stat().st_mtime_ns) for path in folder.iterdir()}


def run(script, *options):
    """The exit status and the answers. Semicolons set the commands apart."""
    done = subprocess.run([PLAYTEST, *options], input=script.replace("; ", "\n"), stdout=subprocess.PIPE, text=True)
    return done.returncode, [json.loads(line) for line in done.stdout.splitlines()]


class ScriptTest(unittest.TestCase):
    def test_a_script_plays_and_reports(self):
        data = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (data / "level").mkdir()
        (data / "level/level1.tmx").write_text(LEVEL, encoding="utf-8")
        picture = data / "a level.png"
        status, (_, _, calls, _, state, moves, _) = run(
            "native buyItemOk com.tarvellumbry.gems25; settle; calls; level 1; state; text moves_num; "
            f'shot "{picture}"', "--data", data, "--set", "20=5", "--set", "11=-1")
        self.assertEqual(status, 0)
        self.assertIn(["pay", 0.99, 25, 1], calls["calls"])
        self.assertEqual((state["screen"], state["gems"], moves["text"]), ("GAMELayerPlay", 30, "17"))
        self.assertEqual(state["level"]["cells"][1], ["normal2", "normal3", "normal1"])
        self.assertEqual(state["level"]["goals"], [{"name": "normal1", "need": 9, "got": 0, "label": "9"}])
        self.assertTrue(picture.read_bytes().startswith(b"\x89PNG"))

    def test_the_state_tells_the_clock_the_lives_free_spins_gifts_and_chosen_boosters(self):
        status, answers = run("settle; tap btn_play; settle; tap level_5; settle; tap btn_get; settle; tap select_item2; "
                              "settle; state", "--set", "3=5", "--set", "5=8", "--set", "11=-1", "--clock", "1000")
        self.assertEqual(status, 0)
        state = answers[-1]
        self.assertEqual((state["gold"], state["chosen"], state["giftsTaken"]), (8000, [0, 1, 0, 0], [0, 1]))
        self.assertEqual(state["maxLives"], 8)
        # The last free spin was at 0: the next is due at 14400.
        self.assertEqual((state["clock"], state["freeSpins"]), (1004, 0))
        self.assertEqual(run("clock 14400; settle; state", "--set", "3=8", "--clock", "1000")[1][-1]["freeSpins"], 1)
        self.assertEqual((state["unlimitedLives"], state["unlimitedUntil"]), (False, 0))
        unlimited = run("settle; state", "--set", "8=true", "--set", "9=900", "--clock", "1000")[1][-1]
        self.assertEqual((unlimited["unlimitedLives"], unlimited["unlimitedUntil"]), (True, 8100))

    def test_no_frame_runs_in_the_background_until_the_game_comes_back(self):
        status, (_, _, away, _, _, back) = run("background; frames 600; state; foreground; settle; state")
        self.assertEqual(status, 0)
        self.assertNotEqual(away["screen"], "GAMELayerMainMenu")
        self.assertEqual(back["screen"], "GAMELayerMainMenu")

    def test_a_bad_command_fails_and_the_run_goes_on(self):
        bad = ["dance", "frames", "frames 1.5", "frames 1 2", "tap nothing", "swap 0 0 0 1", "level 0", "level 205",
               "host pay maybe", "native exit"]
        status, answers = run("; ".join([*bad, "state"]))
        self.assertEqual(status, 1)
        self.assertEqual([answer["ok"] for answer in answers], [False] * len(bad) + [True])

    def test_a_second_game_on_a_save_in_use_refuses_to_start_and_writes_nothing(self):
        save = Path(self.enterContext(tempfile.TemporaryDirectory()))
        first = subprocess.Popen([PLAYTEST, "--save", save], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.addCleanup(first.wait)
        self.addCleanup(first.kill)
        first.stdin.write("native buyItemOk com.tarvellumbry.gems80\nsettle\nstate\n")
        first.stdin.flush()
        self.assertEqual(json.loads([first.stdout.readline() for _ in range(3)][-1])["gems"], 130)

        files = files_of(save)
        second = subprocess.run([PLAYTEST, "--save", save, "--set", "20=1"], input="settle\nstate\n",
                                capture_output=True, text=True)
        self.assertEqual((second.returncode, second.stdout), (1, ""))
        self.assertIn(f"{save}: another game is playing on this save folder", second.stderr)
        self.assertEqual(files_of(save), files)

        first.stdin.write("state\n")
        first.stdin.flush()
        self.assertEqual(json.loads(first.stdout.readline())["gems"], 130)
        first.stdin.close()
        self.assertEqual(first.wait(), 0)
        self.assertEqual(run("state", "--save", save)[1][0]["gems"], 130)

    def test_a_save_folder_that_cannot_be_written_to_shows_what_it_holds_and_tells_the_player(self):
        save = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.assertEqual(run("native buyItemOk com.tarvellumbry.gems80; settle", "--save", save)[0], 0)
        files = files_of(save)
        # Root may write anywhere, so it plays as nobody.
        save.chmod(0o755 if os.geteuid() == 0 else 0o555)
        self.addCleanup(save.chmod, 0o700)
        reader = ["setpriv", "--reuid", "65534", "--regid", "65534", "--clear-groups"] if os.geteuid() == 0 else []
        # A gem for 1000 gold, a write of the game's own.
        script = ("settle; state; tap btn_play; settle; tap level_gold; settle; tap btn_buy_1; settle; tap btn_close; "
                  "settle; frames 60; settle; state; text text")
        done = subprocess.run([*reader, PLAYTEST, "--save", save], input=script.replace("; ", "\n"),
                              stdout=subprocess.PIPE, text=True)
        answers = [json.loads(line) for line in done.stdout.splitlines()]
        self.assertEqual((answers[1]["gems"], done.returncode), (130, 0))
        self.assertEqual((answers[-2]["gems"], answers[-2]["popups"]), (129, ["GAMELayerCommonPopup"]))
        self.assertEqual(answers[-1]["text"], "Your progress cannot be saved at the moment.")
        self.assertEqual(files_of(save), files)

    def test_bad_options_are_refused(self):
        for options in (["--size", "640"], ["--set", "3"], ["--speed", "2"], ["--lang"]):
            self.assertEqual(run("state", *options), (2, []), options)
