"""Lays pictures out on one labelled contact sheet, at their own size, to be judged together."""

import argparse
from pathlib import Path

from PIL import Image, ImageDraw

GAP = 8
LABEL_HEIGHT = 12
NARROWEST_CELL = 72


def arrange(pictures, sheet_width):
    """Yields each picture's top-left corner, in rows."""
    x = y = GAP
    row_height = 0
    for picture in pictures:
        if x > GAP and x + picture.width > sheet_width:
            x, y, row_height = GAP, y + row_height + LABEL_HEIGHT + GAP, 0
        yield x, y
        x += max(picture.width, NARROWEST_CELL) + GAP
        row_height = max(row_height, picture.height)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path)
    parser.add_argument("pictures", type=Path, nargs="+")
    parser.add_argument("--scale", type=float, default=1)
    parser.add_argument("--width", type=int, default=1400)
    parser.add_argument("--background", default="#4a3a8c")
    options = parser.parse_args()

    pictures = [Image.open(path).convert("RGBA") for path in options.pictures]
    pictures = [each.resize([max(1, round(side * options.scale)) for side in each.size]) for each in pictures]
    corners = list(arrange(pictures, options.width))
    height = max(y + each.height for each, (_, y) in zip(pictures, corners)) + LABEL_HEIGHT + GAP
    sheet = Image.new("RGBA", (options.width, height), options.background)
    for path, picture, (x, y) in zip(options.pictures, pictures, corners):
        sheet.alpha_composite(picture, (x, y))
        letters = max(picture.width, NARROWEST_CELL) // 6
        ImageDraw.Draw(sheet).text((x, y + picture.height), path.stem[-letters:], fill="white")
    sheet.save(options.out)


if __name__ == "__main__":
    main()
