"""The win popup's three stars, and the timelines that drop one, two or three of them into their sockets."""

from kit.nodes import nested, node, node_file, sprite, track

_STARS = "ui/parts/win_stars.csb"
# From left to right: position, rotation and scale.
_SOCKETS = (((-150, -16), -16, 0.76), ((0, 10), 0, 1), ((150, -16), 16, 0.76))
_FRAMES_APART = 22
_FALL = 14
_SETTLE = 22


def _socket(number, position, rotation, scale):
    return node(
        sprite("win_star_02", scale=0.94),
        sprite("parts/twinkle", name=f"win_flash{number}", opacity=0),
        sprite("win_star_01", name=f"win_star{number}", opacity=0),
        position=position,
        rotation=rotation,
        scale=scale,
    )


def _drop(number):
    star, flash = f"win_star{number}", f"win_flash{number}"
    start = (number - 1) * _FRAMES_APART
    landed, settled = start + _FALL, start + _FALL + _SETTLE
    return (
        track(star, "opacity", (start, 0), (start + _FALL // 2, 255)),
        track(star, "scale", (start, 2.6, "quadIn"), (landed, 0.82, "backOut"), (settled, 1)),
        track(star, "rotation", (start, -70, "quadIn"), (landed, 0)),
        track(flash, "opacity", (start, 0, "step"), (landed, 255, "quadIn"), (settled, 0)),
        track(flash, "scale", (landed, 3, "quadOut"), (settled, 7)),
    )


def declare(catalog):
    sockets = (_socket(number, *socket) for number, socket in enumerate(_SOCKETS, start=1))
    catalog.node_file(_STARS, node_file(node(*sockets)))
    for count in range(1, len(_SOCKETS) + 1):
        tracks = [each for number in range(1, count + 1) for each in _drop(number)]
        length = (count - 1) * _FRAMES_APART + _FALL + _SETTLE
        catalog.node_file(f"ui/play_win_xingxing_{count:02}.csb", node_file(nested(_STARS), length, tracks))
