"""A virtual display, and the real game in a window on it."""

import ctypes
import os
import re
import subprocess
import tempfile
import time
from pathlib import Path

BIN = Path(os.environ["TARVEL_BIN"])
WINDOW_TITLE = "TarvelLumbry"
PATIENCE_SECONDS = 180


class Display:
    """An X server without a window manager."""

    def __init__(self):
        command = ["Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"]
        self.server = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.name = ":" + self.server.stdout.readline().strip()

    def stop(self):
        self.server.terminate()
        self.server.communicate()

    def run(self, *command):
        environment = {**os.environ, "DISPLAY": self.name}
        return subprocess.run(list(map(str, command)), env=environment, capture_output=True, text=True).stdout

    def find_window(self):
        listing = self.run("xwininfo", "-name", WINDOW_TITLE)
        return int(re.search(r"id: (\w+)", listing)[1], 16) if "IsViewable" in listing else None

    def press_close_button(self, window):
        """Sends the message that a window manager would; xdotool can only destroy a window."""
        xlib = ctypes.CDLL("libX11.so.6")
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        connection = ctypes.c_void_p(xlib.XOpenDisplay(self.name.encode()))
        protocols, delete = (xlib.XInternAtom(connection, name, 0) for name in (b"WM_PROTOCOLS", b"WM_DELETE_WINDOW"))
        client_message, bits_per_item = 33, 32
        event = (ctypes.c_long * 24)(client_message, 0, 0, 0, window, protocols, bits_per_item, delete)
        xlib.XSendEvent(connection, ctypes.c_ulong(window), 0, ctypes.c_long(0), event)
        xlib.XCloseDisplay(connection)


class Game:
    """The game as its launcher starts it, with Java checking every use of JNI, and without a sound device."""

    def __init__(self, display_name, *options):
        self.state = tempfile.TemporaryDirectory()
        environment = {
            **os.environ,
            "XDG_STATE_HOME": self.state.name,
            "DISPLAY": display_name,
            "WAYLAND_DISPLAY": "none",
            "SDL_AUDIODRIVER": "none",
            "JDK_JAVA_OPTIONS": "-Xcheck:jni",
            # In a sanitized build Java needs the run-time library first, and what Java itself leaks is not our fault.
            "LD_PRELOAD": os.environ.get("TARVEL_PRELOAD", ""),
            "ASAN_OPTIONS": "detect_leaks=0:handle_segv=0",
        }
        self.output = tempfile.NamedTemporaryFile()
        self.process = subprocess.Popen(
            [BIN / "tarvellumbry", *options], env=environment, cwd="/", stdout=self.output, stderr=self.output)

    def stop(self):
        self.process.kill()
        self.process.wait()
        self.output.close()
        self.state.cleanup()

    def terminal(self):
        return Path(self.output.name).read_text(encoding="utf-8", errors="replace")

    def log(self):
        """The whole log, of which the terminal shows the warnings."""
        log = Path(self.state.name, "tarvellumbry/game.log")
        return log.read_text(encoding="utf-8", errors="replace") if log.exists() else ""

    def has_ended(self):
        return self.process.poll() is not None

    def wait_until(self, condition, meanwhile=lambda: None):
        """The game drops input while a screen or popup moves, so what leads on is repeated until it has worked."""
        deadline = time.monotonic() + PATIENCE_SECONDS
        while True:
            had_ended = self.has_ended()
            if result := condition():
                return result
            if had_ended or time.monotonic() > deadline:
                raise AssertionError("the game has stopped short:\n" + self.terminal() + "\nIts log:\n" + self.log())
            meanwhile()
            time.sleep(0.2)

    def wait_for_log(self, text, meanwhile=lambda: None):
        self.wait_until(lambda: text in self.log(), meanwhile)
