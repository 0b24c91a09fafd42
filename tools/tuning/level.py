"""A level file's map properties, and the ways to make it longer or shorter without touching its layout."""

import re
from pathlib import Path

FOLDER = Path(__file__).resolve().parents[2] / "content" / "levels"
PROPERTY = r'<property name="{}"[^>]*? value="([^"]*)"'

# The counts of the other goals are what the board holds.
RENEWABLE_GOAL = re.compile(r"normal\d|nut|5xiao|\w+Xiao|\w+Jia\w+")


def scaled(count, factor):
    """Changes by at least one, down to 1. Large counts stay round."""
    step = 5 if count >= 20 else 1
    wanted = round(count * factor / step) * step
    return max(wanted, count + step) if factor > 1 else max(1, min(wanted, count - step))


class Level:
    def __init__(self, number):
        self.number = number
        self.path = FOLDER / f"level{number}.tmx"
        self.text = self.path.read_text()

    def get(self, name):
        return re.search(PROPERTY.format(name), self.text)[1]

    def set(self, name, value):
        start, end = re.search(PROPERTY.format(name), self.text).span(1)
        self.text = f"{self.text[:start]}{value}{self.text[end:]}"
        self.path.write_text(self.text)

    def names(self, pattern):
        return re.findall(f'<property name="({pattern})"', self.text)

    def scale(self, names, factor):
        """Returns whether anything has changed."""
        before = self.text
        for name in names:
            self.set(name, scaled(int(self.get(name)), factor))
        return self.text != before

    def scale_goals(self, factor):
        counts = [name.replace("target", "num") for name in self.names(r"target\d")
                  if RENEWABLE_GOAL.fullmatch(self.get(name))]
        return self.scale(counts + self.names("bossHealth"), factor)

    def scale_timers(self, factor):
        before = self.text
        for name in self.names(r"(?:specialDrop|drop)\d+"):
            self.set(name, re.sub(r"(?<=_timer)\d+", lambda timer: str(scaled(int(timer[0]), factor)), self.get(name)))
        self.scale(self.names(r"bombTimer\d+"), factor)
        return self.text != before
