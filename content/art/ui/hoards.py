"""The shops' goods: gems or coins in heaps that grow with the price, from a handful to a chest."""

from art.ui.treasure import coin, gem, icon
from kit.finishes import glint, sparkle
from kit.palette import BERRY, CHOCOLATE, GOLD, SHADOW, Shades
from kit.svg import blur, circle, document, ellipse, group, line, linear, outlined, path, placed, radial, rect

WIDTH, HEIGHT = 128, 100
_VELVET = Shades("#c79bff", "#8a4ce0", "#4a2290")
_TILTS = (-14, 9, -4, 17, -20, 6, 13)


def _heap(piece, rows, base, scale):
    """Rows of pieces, counted from the top row down, whose lowest row is centred on the height `base`."""
    spots = [
        ((column - (count - 1) / 2) * 44 * scale, base - (len(rows) - 1 - row) * 29 * scale)
        for row, count in enumerate(rows)
        for column in range(count)
    ]
    tilts = (_TILTS[index % len(_TILTS)] for index in range(len(spots)))
    return group(*(placed(piece, x=x, y=y, rotate=tilt, scale=scale) for (x, y), tilt in zip(spots, tilts)))


def _spilt(piece, reach):
    return placed(piece, x=-reach, y=33, rotate=-20, scale=0.42) + placed(piece, x=reach, y=34, rotate=16, scale=0.38)


def pair(piece):
    return placed(piece, x=17, y=14, rotate=16, scale=0.78) + placed(piece, x=-13, y=10, rotate=-10, scale=0.98)


def handful(piece):
    return _heap(piece, (1, 2), 19, 0.86)


def pile(piece):
    return _heap(piece, (1, 2, 3), 22, 0.76)


def cupcake_case(piece):
    frill = "M-46 2" + "q7.67-9 15.33 0" * 6
    pleats = (line(f"M{x} 5L{x * 0.72} 41", BERRY.dark, 1.6, opacity=0.45) for x in (-30.7, -15.3, 0, 15.3, 30.7))
    return group(
        _heap(piece, (2, 3, 4), -2, 0.52),
        outlined(f"{frill}L35 40Q0 48-35 40Z", linear(BERRY.light, BERRY.base), BERRY.dark),
        *pleats,
        glint(-33, 14, rotate=72),
        _spilt(piece, 47),
    )


def sack(piece):
    cloth = radial(*_VELVET, centre=(0.38, 0.3), radius=0.95)
    return group(
        ellipse(0, -22, 29, 7, fill=_VELVET.dark),
        _heap(piece, (2, 3), -23, 0.42),
        outlined("M-19-6C-50 10-52 45-20 45H20C52 45 50 10 19-6Z", cloth, _VELVET.dark),
        outlined("M-19-6L-33-23Q-24-14-16-18Q-8-12 0-17Q8-12 16-18Q24-14 33-23L19-6Z", cloth, _VELVET.dark),
        rect(-22, -9, 44, 8, 4, fill=linear(GOLD.light, GOLD.base), stroke=GOLD.dark, stroke_width=1.8),
        glint(-27, 13, rotate=-55),
        placed(piece, y=22, scale=0.56),
        _spilt(piece, 47),
    )


def chest(piece):
    wood, brass = linear(CHOCOLATE.light, CHOCOLATE.base), linear(GOLD.light, GOLD.base)
    return group(
        outlined("M-46 0L-50-28Q-50-46-32-46H32Q50-46 50-28L46 0Z", brass, GOLD.dark),
        outlined("M-39 0L-43-27Q-43-39-30-39H30Q43-39 43-27L39 0Z", linear(BERRY.dark, BERRY.base), GOLD.dark, 1.5),
        _heap(piece, (2, 3, 4), -1, 0.5),
        outlined("M-48 4H48L44 44H-44Z", wood, CHOCOLATE.dark),
        line("M-45 21H45M-44 33H44", CHOCOLATE.dark, 1.2, opacity=0.5),
        *(rect(x, 6, 11, 39, 2, fill=brass, stroke=GOLD.dark, stroke_width=1.8) for x in (-38, 27)),
        rect(-51, 1, 102, 10, 4, fill=brass, stroke=GOLD.dark, stroke_width=1.8),
        outlined("M-11 4H11V19Q11 27 0 30Q-11 27-11 19Z", brass, GOLD.dark, 1.8),
        circle(0, 14, 3.4, fill=CHOCOLATE.dark),
        path("M-1.5 15H1.5L2.5 23H-2.5Z", fill=CHOCOLATE.dark),
        _spilt(piece, 50),
    )


HOARDS = (pair, handful, pile, cupcake_case, sack, chest)


def _on_show(hoard, zoom=1):
    ground = ellipse(0, 42, 48, 4, fill=SHADOW, opacity=0.25, filter=blur(1.8))
    twinkles = placed(sparkle(7, GOLD.base), x=-54, y=-18) + placed(sparkle(5, GOLD.base), x=56, y=-8)
    return document(WIDTH, HEIGHT, ground, hoard, twinkles, centred=True, zoom=zoom)


def declare(catalog):
    for number, hoard in enumerate(HOARDS, start=1):
        catalog.picture(f"ui_shop_ui_diamonds_{number:02}", _on_show(hoard(gem()), 0.86))
        catalog.picture(f"ui_shop_ui_gold_{number:02}", _on_show(hoard(coin()), 0.86))
    # The smallest pack is never on offer.
    for number, hoard in enumerate(HOARDS[1:], start=2):
        catalog.picture(f"ui_shop_bv_{number:02}", _on_show(hoard(gem()), 2.2))
    catalog.picture("ui_best_value_baoxiang", _on_show(chest(coin()), 2.2))
    catalog.picture("play_ui_gold_02", icon(placed(sack(coin()), scale=0.53), 104))
    catalog.picture("ui_checkpoint_shop", icon(placed(chest(gem()), scale=0.5), 88))
