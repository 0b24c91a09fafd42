"""The game's name, baked and iced."""

from art.world import archer_parts
from art.world.paint import LEAF, cherry, drips, scattered, solid, sprinkle
from kit.palette import BERRY, GOLD, SHADOW, WHITE, Shades
from kit.svg import blur, define, document, element, group, line, linear, path, placed, rect
from kit.typefaces import text_width

SIZE = 620, 344
BACKING = "#5c1650"
HONEY = Shades("#fff7a8", "#ffae14", "#b85a08")
RASPBERRY = Shades("#ff8cc0", "#f02c80", BERRY.dark)
# A stroke in the letter's own colour rounds its corners, like dough that has risen.
RISE = 7
DEPTH = 9


class Word:
    """Letters that dance along a shallow arch, centred on the origin."""

    def __init__(self, text, size, gaps):
        self._size = size
        advances = [text_width(letter, size) + gap for letter, gap in zip(text, gaps)]
        self._letters = []
        x = -sum(advances) / 2
        for index, (letter, advance, gap) in enumerate(zip(text, advances, gaps)):
            middle = x + (advance - gap) / 2
            sway = 1 if index % 2 else -1
            self._letters.append((letter, middle, middle**2 / 3400 + 2 * sway, middle / 34 + 2.5 * sway))
            x += advance

    def layer(self, paint, spread=0, drop=0):
        letters = (
            placed(element("text", letter), x=x, y=y + drop, rotate=turn) for letter, x, y, turn in self._letters
        )
        face = {"font_family": "Roboto", "font_weight": 900, "font_size": self._size, "text_anchor": "middle"}
        return group(
            *letters, fill=paint, stroke=paint, stroke_width=RISE + 2 * spread, stroke_linejoin="round", **face
        )

    def slab(self, paint, spread):
        return group(*(self.layer(paint, spread, drop) for drop in range(0, DEPTH + 1, 3)))

    def painted(self, *paintwork, spread=0, drop=0):
        return group(*paintwork, mask=define("mask", self.layer(WHITE, spread, drop)))

    def baked(self, shades, *topping):
        dough = rect(
            -320, -self._size * 0.8, 640, self._size * 1.2, fill=linear((0.1, shades.light), (0.72, shades.base))
        )
        lit = self.painted(dough, spread=-1, drop=2.5)
        return self.slab(shades.dark, 2.5) + self.painted(rect(-320, -160, 640, 240, fill=WHITE), lit, *topping)


def _icing():
    outline = "M-300 -150H300" + drips(-300, 300, -42, 22, 22, sag=-26) + "Z"
    shadow = placed(path(outline, fill=BERRY.dark, opacity=0.45), y=3.5)
    return shadow, path(outline, fill="#fffaf4"), group(scattered(sprinkle, -300, -110, 300, -60, 15))


def logo():
    upper, lower = Word("Tarvel", 118, (-4, 7, 10, 4, 7, 0)), Word("Lumbry", 140, (6, 7, 7, 7, 11, 0))
    gloss = line("M-200 -42Q0 -68 200 -42", WHITE, 16, opacity=0.35)

    def stacked(draw):
        return placed(draw(upper), y=-34) + placed(draw(lower), y=84)

    wings = (
        placed(archer_parts.wing(), x=side * 176, y=-50, rotate=side * 4, scale=(-side * 1.05, 1.05))
        for side in (-1, 1)
    )
    leaf = solid("M0 0Q10 -22 32 -14Q22 4 0 0Z", LEAF, depth=3)
    return document(
        *SIZE,
        placed(stacked(lambda word: word.layer(SHADOW, 18, DEPTH + 6)), opacity=0.3, filter=blur(4)),
        *wings,
        stacked(lambda word: word.slab(GOLD.base, 19)),
        stacked(lambda word: word.layer(WHITE, 18, 3)),
        stacked(lambda word: word.slab(BACKING, 11)),
        placed(upper.baked(HONEY, upper.painted(gloss, spread=-5)), y=-34),
        placed(lower.baked(RASPBERRY, *_icing()), y=84),
        placed(leaf, x=-146, y=-138, rotate=-20),
        cherry(-156, -122, 17),
        centred=True,
    )
