"""The save, as a full or read-only disk, another program, a link or a backup program treats it."""

import json
import os
import shutil
import signal
import sqlite3
import subprocess
import tempfile
import unittest
from pathlib import Path

from test_script import PLAYTEST, run

PRODUCT = "com.tarvellumbry."
NOBODY = 65534
# Root may read and write anywhere, so it plays as nobody where that matters.
AS_NOBODY = ["setpriv", "--reuid", str(NOBODY), "--regid", str(NOBODY), "--clear-groups"] if os.geteuid() == 0 else []
# On the map, a gem buys 1000 gold in the gold shop: a write of the game's own, which no host result comes with.
TO_THE_GOLD_SHOP = ("settle", "tap btn_play", "settle", "tap level_gold", "settle")
BUY_GOLD = ("tap btn_buy_1", "settle")
UNSAVED_WORDS = "Your progress cannot be saved at the moment."
DAMAGED_WORDS = "Your save was damaged.\nA copy was kept, but some progress may be lost."


class Game:
    """A game that a test drives one command at a time, and may kill."""

    def __init__(self, test, save, prefix=()):
        self._process = subprocess.Popen([*prefix, PLAYTEST, "--save", save], stdin=subprocess.PIPE,
                                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        test.addCleanup(self._end)

    def do(self, *commands):
        for command in commands:
            self._process.stdin.write(command + "\n")
            self._process.stdin.flush()
            answer = json.loads(self._process.stdout.readline())
            if not answer["ok"]:
                raise AssertionError(f"{command}: {answer['error']}")
        return answer

    def kill(self):
        self._process.send_signal(signal.SIGKILL)
        self._process.wait()

    def quit(self):
        self._process.stdin.close()
        return self._process.wait()

    def _end(self):
        self._process.kill()
        self._process.wait()
        for pipe in (self._process.stdin, self._process.stdout):
            pipe.close()


class SaveTest(unittest.TestCase):
    def folder(self):
        return Path(self.enterContext(tempfile.TemporaryDirectory()))

    def bought(self, *products):
        """A save that holds the products."""
        save = self.folder()
        script = "; ".join([*(f"native buyItemOk {PRODUCT}{product}" for product in products), "settle"])
        self.assertEqual(run(script, "--save", save)[0], 0)
        return save

    def balances_at_the_next_start(self, save):
        state = run("settle; state", "--save", save)[1][-1]
        return state["gold"], state["gems"]

    def test_what_could_not_be_written_is_stored_within_seconds_and_before_the_background(self):
        for leaving in ("frames 180", "background"):
            with self.subTest(leaving):
                save = self.folder()
                game = Game(self, save)
                game.do(*TO_THE_GOLD_SHOP)
                other = sqlite3.connect(save / "settings.db", isolation_level=None)
                other.execute("BEGIN IMMEDIATE")
                game.do(*BUY_GOLD)
                other.close()
                game.do(leaving)
                game.kill()
                self.assertEqual(self.balances_at_the_next_start(save), (11000, 49))

    def test_a_save_that_could_only_be_read_at_the_start_is_written_once_it_can_be(self):
        save = self.bought("gems80")
        if os.geteuid() == 0:
            for path in (save, save / "settings.db"):
                os.chown(path, NOBODY, NOBODY)
        save.chmod(0o555)
        self.addCleanup(save.chmod, 0o700)
        game = Game(self, save, AS_NOBODY)
        self.assertEqual(game.do(*TO_THE_GOLD_SHOP, *BUY_GOLD, "state")["gold"], 11000)
        save.chmod(0o755)
        game.do("frames 180")
        game.kill()
        self.assertEqual(self.balances_at_the_next_start(save), (11000, 129))

    def test_a_second_game_on_a_link_to_a_save_in_use_refuses_to_start(self):
        for link in (os.link, os.symlink):
            with self.subTest(link.__name__):
                first, second = self.bought("gems80"), self.folder()
                link(first / "settings.db", second / "settings.db")
                Game(self, first).do("settle")
                done = subprocess.run([PLAYTEST, "--save", second], input="settle\n", capture_output=True, text=True)
                self.assertEqual((done.returncode, done.stdout), (1, ""))
                self.assertIn("another game is playing on this save folder", done.stderr)

    def test_a_save_replaced_under_the_game_is_given_all_that_the_game_holds(self):
        def copy_renamed_over(file):
            shutil.copy(file, file.with_name("copy"))
            file.with_name("copy").rename(file)

        for replace in (copy_renamed_over, Path.unlink):
            with self.subTest(replace.__name__):
                save = self.folder()
                game = Game(self, save)
                game.do(*TO_THE_GOLD_SHOP, f"native buyItemOk {PRODUCT}gems25", "settle")
                replace(save / "settings.db")
                # The host's result opens the file at the path before the game writes again.
                game.do(f"native buyItemOk {PRODUCT}gems80", "settle", *BUY_GOLD)
                self.assertEqual(game.quit(), 0)
                self.assertEqual(self.balances_at_the_next_start(save), (11000, 154))

    def test_a_save_that_cannot_be_used_is_told_on_the_first_still_screen(self):
        def folder_in_its_place(file):
            file.unlink()
            file.mkdir()

        def unreadable(file):
            if os.geteuid() == 0:
                for path in (file.parent, file):
                    os.chown(path, NOBODY, NOBODY)
            file.chmod(0)

        def cut_short(file):
            os.truncate(file, 5000)

        for spoil, words, prefix in ((folder_in_its_place, UNSAVED_WORDS, []), (unreadable, UNSAVED_WORDS, AS_NOBODY),
                                     (cut_short, DAMAGED_WORDS, [])):
            with self.subTest(spoil.__name__):
                save = self.bought("gems80")
                spoil(save / "settings.db")
                spoilt = (save / "settings.db").read_bytes() if spoil is cut_short else None
                game = Game(self, save, prefix)
                state = game.do("settle", "frames 60", "settle", "state")
                self.assertEqual((state["screen"], state["popups"]), ("GAMELayerMainMenu", ["GAMELayerCommonPopup"]))
                self.assertEqual(game.do("text text")["text"], words)
                game.quit()
                if spoilt:
                    self.assertEqual((save / "settings.db.damaged-1").read_bytes(), spoilt)


if __name__ == "__main__":
    unittest.main()
