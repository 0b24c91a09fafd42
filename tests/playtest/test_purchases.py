"""A purchase is taken only once it is on disk, and a purchase handed over again is credited once."""

import contextlib
import json
import os
import sqlite3
import subprocess
import tempfile
import threading
import unittest
from pathlib import Path

PLAYTEST = Path(os.environ["TARVEL_BIN"]) / "playtest"
UNSAVED_WORDS = "Your progress cannot be saved at the moment. Your purchase will be added later."
NOBODY = ["setpriv", "--reuid", "65534", "--regid", "65534", "--clear-groups"]
# Longer than the game's own thread waits for a lock, and well within what the host's thread waits.
SHORT_LOCK_SECONDS = 1


def run(save, script, as_nobody=False):
    """The answers to a script, whose commands are set apart by semicolons."""
    command = [*(NOBODY if as_nobody else []), PLAYTEST, "--save", save, "--set", "11=-1"]
    done = subprocess.run(command, input=script.replace("; ", "\n"), stdout=subprocess.PIPE, text=True)
    return [json.loads(line) for line in done.stdout.splitlines()]


def gems(save):
    return run(save, "state")[0]["gems"]


@contextlib.contextmanager
def write_lock(save, seconds=None):
    """Another program's write lock on the save, for the block or for so many seconds."""
    connection = sqlite3.connect(save / "settings.db", isolation_level=None, check_same_thread=False)
    connection.execute("BEGIN IMMEDIATE")
    timer = threading.Timer(seconds, connection.rollback) if seconds else None
    if timer:
        timer.start()
    try:
        yield
    finally:
        if timer:
            timer.join()
        connection.close()


class UntakenPurchaseTest(unittest.TestCase):
    """Where the purchase cannot be written, the game credits nothing and says so in the shop's place; the host keeps
    the purchase, and once it can be written the same order handed over again is credited once."""

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.folder.chmod(0o755)

    def new_save(self, folder):
        save = folder / "save"
        self.assertEqual(gems(save), 50)
        return save

    @contextlib.contextmanager
    def full_disk(self):
        disk = self.folder / "disk"
        disk.mkdir()
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=256k", "tmpfs", disk], check=True)
        self.addCleanup(subprocess.run, ["umount", disk])
        save = self.new_save(disk)
        filler = disk / "filler"
        with contextlib.suppress(OSError), filler.open("wb") as bytes_out:
            while True:
                bytes_out.write(bytes(4096))
                bytes_out.flush()
        yield save, False
        filler.unlink()

    @contextlib.contextmanager
    def read_only(self):
        save = self.new_save(self.folder)
        # Root may write anywhere, so the game plays as nobody.
        save.chmod(0o755 if os.geteuid() == 0 else 0o555)
        yield save, os.geteuid() == 0
        save.chmod(0o755)

    @contextlib.contextmanager
    def lasting_lock(self):
        save = self.new_save(self.folder)
        with write_lock(save):
            yield save, False

    def test_a_purchase_that_cannot_be_written_is_not_taken_and_comes_again_once(self):
        causes = [("a save that can only be read", self.read_only), ("a lock that outlasts the wait", self.lasting_lock)]
        if os.geteuid() == 0:
            causes.append(("a full disk", self.full_disk))
        for name, cause in causes:
            with self.subTest(name):
                self.setUp()
                with cause() as (save, as_nobody):
                    *_, handed, _, shown, words = run(save, "settle; tap btn_play; settle; tap btn_shop; settle; "
                                                      "tap btn_buy_2; native buyItemOk com.tarvellumbry.gems80; "
                                                      "settle; state; text text", as_nobody)
                self.assertEqual((shown["gems"], shown["input"], shown["popups"]),
                                 (50, True, ["GAMELayerCommonPopup"]))
                self.assertEqual(words["text"], UNSAVED_WORDS)
                self.assertEqual(handed.get("taken"), False)
                self.assertEqual(gems(save), 50)

                again = run(save, "native buyItemOk com.tarvellumbry.gems80 A; settle; "
                                  "native buyItemOk com.tarvellumbry.gems80 A; settle; state")
                self.assertEqual([answer.get("taken") for answer in again[::2]], [True, True, None])
                self.assertEqual((again[-1]["gems"], gems(save)), (130, 130))

    def test_a_purchase_kept_before_a_kill_and_handed_over_again_is_credited_once(self):
        save = self.folder / "save"
        game = subprocess.Popen([PLAYTEST, "--save", save], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        game.stdin.write("native buyItemOk com.tarvellumbry.gems80 A\n")
        game.stdin.flush()
        self.assertEqual(json.loads(game.stdout.readline()), {"ok": True, "taken": True})
        # Before any frame has delivered it, and before the host has heard that it was taken.
        game.kill()
        game.communicate()

        *_, credited, handed, _, state = run(save, "settle; state; native buyItemOk com.tarvellumbry.gems80 A; settle; "
                                                   "state")
        self.assertEqual((credited["gems"], handed["taken"], state["gems"]), (130, True, 130))
        self.assertEqual(gems(save), 130)

    def test_the_host_waits_for_a_lock_longer_than_the_games_own_wait(self):
        save = self.new_save(self.folder)
        game = subprocess.Popen([PLAYTEST, "--save", save], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.addCleanup(game.wait)
        self.addCleanup(game.kill)
        with write_lock(save, SHORT_LOCK_SECONDS):
            game.stdin.write("native buyItemOk com.tarvellumbry.gems80\nsettle\nstate\n")
            game.stdin.flush()
            handed, _, state = (json.loads(game.stdout.readline()) for _ in range(3))
            # What has not been written by now is lost.
            game.kill()
        self.assertEqual((state["gems"], gems(save)), (130, 130))
        self.assertEqual(handed.get("taken"), True)
