"""What flies about when things break."""

from art.board.animal import gilded
from art.board.cakes import cherry
from art.board.goo import GOO
from art.board.insect import SHELL, SPECKLE
from art.board.obstacles import chain_link, mint_leaf, padlock
from kit.finishes import glint, jelly
from kit.palette import GOLD, ICE, PIECE_COLOURS, WHITE, YELLOW
from kit.svg import circle, document, group, line, linear, path, placed, polar, polygon, radial, square_document, star


def _droplet(shades):
    outline = polygon([(-11, -4), (1, -12), (12, -1), (4, 11), (-8, 9)], 0.38)
    return jelly(outline, shades, 11, edge=1.4) + glint(-3, -5, size=3.4)


def _splash(shades):
    spatter = (circle(*polar(35, turn), 3, fill=shades.light) for turn in range(20, 360, 40))
    body = path(star(44, 20, 9, 0.5), fill=radial((0.15, WHITE), (0.55, shades.light), (1, shades.base)))
    return group(body, *spatter)


def _crumb():
    outline = polygon([(-10, -6), (-1, -10), (9, -6), (10, 4), (1, 10), (-9, 6)], 0.3)
    pores = (circle(x, y, 1.4, fill="#c0b0a0") for x, y in ((-3, -3), (4, 1), (-2, 4)))
    return group(path(outline, fill=linear(WHITE, "#dcd0c4"), stroke="#98806c", stroke_width=1.2), *pores)


def _ice_shard():
    shard = path("M-9-13L12-4L-3 14Z", fill=linear(WHITE, ICE.base), stroke=WHITE, stroke_width=1.2, opacity=0.95)
    return shard + line("M-9-13L0-1L12-4M0-1L-3 14", WHITE, 0.8)


def _shell():
    outline = "M-11 3Q-4-12 11-6L7-1L8 5L2 3L-2 9L-5 3Z"
    return path(outline, fill=SHELL.base, stroke=SHELL.dark, stroke_width=1.3) + circle(0, -3, 2.4, fill=SPECKLE)


def _goo_tongue():
    """It reaches to the right."""
    outline = "M-32-17C-14-17-10-7 4-8C10-9 12-14 19-14C36-14 36 14 19 14C12 14 10 9 4 8C-10 7-14 17-32 17Q-36 0-32-17Z"
    return jelly(outline, GOO, 17) + glint(18, -7, -10, 5)


def _star():
    return path(star(13, 6.5, 5, 0.25), fill=radial(WHITE, YELLOW.base), stroke=GOLD.dark, stroke_width=1.3)


def declare(catalog):
    for name, shades in (PIECE_COLOURS | {"goo": GOO}).items():
        catalog.picture(f"effects/droplet_{name}", square_document(24, _droplet(shades)))
        catalog.picture(f"effects/splash_{name}", square_document(80, _splash(shades)))
    catalog.picture("effects/crumb", square_document(24, _crumb()))
    catalog.picture("effects/cherry", square_document(16, placed(cherry(), scale=1.3)))
    catalog.picture("effects/ice_shard", square_document(30, _ice_shard()))
    catalog.picture("effects/shell", square_document(26, _shell()))
    catalog.picture("effects/leaf", square_document(40, placed(mint_leaf(), scale=0.76)))
    catalog.picture("effects/link", square_document(20, chain_link()))
    catalog.picture("effects/padlock", square_document(28, padlock()))
    catalog.picture("effects/cage_bar", document(16, 44, gilded("M-3-17L3 0L-1 17", 3.4), centred=True))
    catalog.picture("effects/goo_tongue", document(72, 40, _goo_tongue(), centred=True))
    catalog.picture("effects/star", square_document(28, _star()))
