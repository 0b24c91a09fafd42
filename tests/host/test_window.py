"""The Java host and the library together, in a real window."""

import contextlib
import functools
import json
import re
import sqlite3
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from PIL import Image

from desktop import BIN, WINDOW_TITLE, Display, Game

DESIGN_WIDTH, DESIGN_HEIGHT = 640, 960
SCALE = 0.5
MARGIN = 200


@contextlib.contextmanager
def write_lock(save):
    """Another program's write lock on the save: every write of the game fails until it lets go."""
    connection = sqlite3.connect(Path(save, "settings.db"), isolation_level=None)
    connection.execute("BEGIN IMMEDIATE")
    try:
        yield
    finally:
        connection.close()


def playtest(script, *options):
    """The answers to a script, whose commands are set apart by semicolons."""
    run = subprocess.run([BIN / "playtest", *options], input=script.replace("; ", "\n"), capture_output=True, text=True)
    assert run.returncode == 0, run.stdout + run.stderr
    return [json.loads(line) for line in run.stdout.splitlines()]


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.save = self.enterContext(tempfile.TemporaryDirectory())

    def start(self, display_name, *options):
        self.game = Game(display_name, "--save", self.save, "--lang", "en", *options)
        self.addCleanup(self.game.stop)

    def open_window(self, *options):
        self.display = Display()
        self.addCleanup(self.display.stop)
        self.start(self.display.name, *options)
        self.game.wait_for_log("dpi ===")
        self.window = self.game.wait_until(self.display.find_window)

    def open_map(self, play):
        """In a window whose size leaves the design points easy to find."""
        self.open_window("--size", f"{DESIGN_WIDTH}x{DESIGN_HEIGHT}", "--test-adverts")
        self.display.run("xdotool", "windowsize", "--sync", self.window,
                         round(DESIGN_WIDTH * SCALE + 2 * MARGIN), round(DESIGN_HEIGHT * SCALE))
        self.game.wait_for_log("banner hidden", meanwhile=lambda: self.click(play))

    def send_to_background_and_back(self):
        """The game looks at its window between frames, and sees nothing of a trip that ends before it looks."""
        self.display.run("xdotool", "windowunmap", "--sync", self.window)
        time.sleep(0.5)
        self.display.run("xdotool", "windowmap", "--sync", self.window)

    def click(self, *points, left=MARGIN, scale=SCALE, visible_height=DESIGN_HEIGHT):
        """Clicks points of the design in a window whose picture stands `left` pixels from its left edge."""
        for point in points:
            x, y = left + point["x"] * scale, (visible_height - point["y"]) * scale
            self.display.run("xdotool", "mousemove", "--window", self.window, round(x), round(y), "click", 1)

    def assert_ended_cleanly(self):
        self.game.wait_until(self.game.has_ended)
        self.assertEqual(self.game.process.returncode, 0, self.game.log())
        self.assertNotRegex(self.game.log(), "(?i)warning|threw")
        self.assertEqual(self.game.log().count("no sound device"), 1)

    def test_a_purchase_in_a_resized_window_is_saved(self):
        answers = playtest("settle; where btn_play; tap btn_play; settle; where level_gems; tap level_gems; settle; "
                           "where btn_buy_1", "--set", "11=-1")
        play, shop, buy = (answer for answer in answers if "x" in answer)
        gems_before = playtest("state", "--save", self.save, "--set", "11=-1")[0]["gems"]

        self.open_map(play)
        self.game.wait_for_log("nothing is charged", meanwhile=lambda: self.click(shop, buy))
        self.game.wait_for_log("test revenue: 1 x $0.99 for 25 gems")
        self.display.press_close_button(self.window)
        self.assert_ended_cleanly()

        # On a busy machine, a click that comes late may have bought a second pack.
        packs = self.game.log().count("test revenue")
        self.assertEqual(playtest("state", "--save", self.save)[0]["gems"], gems_before + 25 * packs)

    def test_a_window_started_wider_than_the_game_shows_every_screen_whole_in_its_middle(self):
        """As once resized: the picture has the shape of the game's own window, 3 by 4, and the window's full height."""
        window, picture = (800, 600), (450, 600)
        scale = picture[0] / DESIGN_WIDTH
        visible_height = picture[1] / scale
        script = ("settle; where btn_play; tap btn_play; settle; where btn_spin_free; where btn_close; tap btn_spin_free; "
                  "settle; where btn_ok; tap btn_ok; settle; tap btn_close; settle; where level_gems; tap level_gems; "
                  "settle; where btn_close; ") + "; ".join(f"where btn_buy_{n}" for n in range(1, 7))
        unlock_the_wheel = ("--set", "3=8", "--set", "11=-1")
        play, spin, close, collect, shop, *shop_buttons = (answer for answer in playtest(
            script, "--size", "x".join(map(str, picture)), *unlock_the_wheel) if "x" in answer)
        for point in (play, spin, close, collect, shop, *shop_buttons):
            self.assertTrue(0 < point["x"] < DESIGN_WIDTH and 0 < point["y"] < visible_height, point)
        playtest("state", "--save", self.save, *unlock_the_wheel)

        self.open_window("--size", "x".join(map(str, window)), "--test-adverts")
        click = functools.partial(self.click, left=(window[0] - picture[0]) / 2, scale=scale,
                                  visible_height=visible_height)
        self.game.wait_for_log("banner hidden", meanwhile=lambda: click(play))
        self.game.wait_for_log("overIndex", meanwhile=lambda: click(spin))
        # The sixth pack's button lies on the prize's, which the wheel shows once it stops; the shop's close button lies
        # on the wheel's, and the map's shop button under both.
        self.game.wait_for_log("test purchase of com.tarvellumbry.gems1475: nothing is charged",
                               meanwhile=lambda: click(close, shop, shop_buttons[-1]))

    def test_a_purchase_that_the_game_has_not_taken_is_handed_over_again_at_its_next_start_and_when_it_comes_back(self):
        answers = playtest("settle; where btn_play; tap btn_play; settle; where level_gems; tap level_gems; settle; "
                           "where btn_buy_1", "--set", "11=-1")
        play, shop, buy = (answer for answer in answers if "x" in answer)
        gems_before = playtest("state", "--save", self.save, "--set", "11=-1")[0]["gems"]
        unacknowledged = Path(self.save, "unacknowledged-purchases")
        credited = "test revenue: 1 x $0.99 for 25 gems"

        def buy_while_another_program_writes():
            credits = self.game.log().count(credited)
            with write_lock(self.save):
                self.game.wait_for_log("nothing is charged", meanwhile=lambda: self.click(shop, buy))
                self.game.wait_for_log("the game has not taken the test purchase")
            self.assertEqual(len(unacknowledged.read_text().splitlines()), 1)
            self.assertEqual(self.game.log().count(credited), credits)

        self.open_map(play)
        buy_while_another_program_writes()
        self.display.press_close_button(self.window)
        self.game.wait_until(self.game.has_ended)

        self.open_map(play)
        self.game.wait_for_log(credited)
        self.game.wait_until(lambda: not unacknowledged.exists())
        buy_while_another_program_writes()
        self.game.wait_until(lambda: self.game.log().count(credited) == 2, meanwhile=self.send_to_background_and_back)
        self.game.wait_until(lambda: not unacknowledged.exists())
        self.display.press_close_button(self.window)
        self.game.wait_until(self.game.has_ended)
        self.assertEqual(playtest("state", "--save", self.save)[0]["gems"], gems_before + 2 * 25)

    def test_escape_on_the_menu_has_the_host_end_the_game(self):
        self.open_window()
        self.display.run("xdotool", "windowfocus", self.window)
        self.game.wait_for_log("no reminders are sent", meanwhile=lambda: self.display.run("xdotool", "key", "Escape"))
        self.assert_ended_cleanly()
        self.assertIn("no reminders are sent: 5 of 5 lives, 1 level unlocked\n", self.game.log())

    def test_the_terminal_shows_the_warnings_of_the_log_or_all_of_it_when_asked(self):
        debug = ["D/main: initGameLibrary\n", "dpi ===========> ", "host: no reminders are sent"]
        for options, shown in [((), []), (("--verbose",), debug)]:
            with self.subTest(options):
                self.open_window(*options)
                self.display.run("xdotool", "windowfocus", self.window)
                self.game.wait_for_log("no reminders", meanwhile=lambda: self.display.run("xdotool", "key", "Escape"))
                self.assert_ended_cleanly()
                for line in debug:
                    self.assertIn(line, self.game.log())
                    self.assertEqual(line in self.game.terminal(), line in shown, self.game.terminal())
                self.assertIn("there is no sound device", self.game.terminal())

    def test_the_desktop_knows_the_window_by_the_games_name_and_picture(self):
        self.open_window()
        name = self.display.run("xprop", "-id", self.window, "-notype", "WM_CLASS")
        self.assertEqual(name, f'WM_CLASS = "{WINDOW_TITLE}", "{WINDOW_TITLE}"\n')

        # Numbers, in place of the drawing that xprop makes of an icon.
        icon = self.display.run("xprop", "-id", self.window, "-f", "_NET_WM_ICON", "32c", "=$0+", "_NET_WM_ICON")
        width, height, *argb = map(int, re.findall(r"\d+", icon))
        icon = Image.frombytes("RGBA", (width, height), b"".join(
            bytes((value >> 16 & 255, value >> 8 & 255, value & 255, value >> 24)) for value in argb))
        with Image.open(BIN / "../data/images/game_cell_type_5xiao.png") as picture:
            self.assertEqual(list(icon.getdata()), list(picture.convert("RGBA").getdata()))

    def test_a_save_that_another_game_plays_on_is_refused_before_any_window(self):
        holder = subprocess.Popen([BIN / "playtest", "--save", self.save], stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE, text=True)
        self.addCleanup(holder.communicate)
        holder.stdin.write("state\n")
        holder.stdin.flush()
        self.assertIn('"ok":true', holder.stdout.readline())

        self.start("")
        self.game.wait_until(self.game.has_ended)
        self.assertEqual(self.game.process.returncode, 1, self.game.terminal())
        self.assertIn(f"{self.save}: another game is playing on this save folder; close it, or start this one on "
                      "another folder with --save DIR\n", self.game.terminal())
        self.assertNotIn("display", self.game.terminal())
        # The log is the running game's, and stays as it was.
        self.assertEqual(self.game.log(), "")

    def test_without_a_display_the_game_says_so_and_fails(self):
        self.start("")
        self.game.wait_until(self.game.has_ended)
        self.assertEqual(self.game.process.returncode, 1, self.game.terminal())
        self.assertRegex(self.game.terminal(), "no display.*playtest")
