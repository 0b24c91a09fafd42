"""The white signs on round buttons."""

from typing import NamedTuple

from art.ui.buttons import badge
from kit.palette import GO, SHADOW, WHITE
from kit.svg import disc, document, group, line, outlined, placed, rounded_box, star

SIZE = 56


class Glyph(NamedTuple):
    filled: str = ""
    stroked: str = ""
    weight: float = 7


_HORN = "M-18-6H-11L0-16V16L-11 6H-18Z"
NOTE = Glyph(disc(5, -11, 12) + disc(5, 9, 8) + "M-6-13L14-17V-10L-6-6Z", "M-6.5 12V-12M13.5 8V-16", 4)
PLUS = Glyph(stroked="M-13 0H13M0-13V13", weight=9)
TICK = Glyph(stroked="M-14 1L-4 11L14-10", weight=10)
PLAY = Glyph("M-9-15L16 0L-9 15Z")

GLYPHS = {
    "btn_leaderboard": Glyph(
        "M-10-16H10V-5A10 10 0 0 1-10-5ZM-9 15H9V17H-9Z", "M0 4V14M-10-12H-18Q-18 0-8 0M10-12H18Q18 0 8 0", 4
    ),
    "btn_more": Glyph("".join(rounded_box(x, y, 11, 11, 2) for x in (-15, 4) for y in (-15, 4))),
    "btn_rate": Glyph(star(22, 10, rounding=0.2)),
    "play_ui_pause": Glyph(stroked="M-8-12V12M8-12V12", weight=10),
    "ui_checkpoint_return": Glyph("M-18 0L-3-14V14Z", "M-4 0H13", 12),
    "ui_paly": PLAY,
    "ui_paused_home": Glyph("M0-17L19 0H13V15H5V4H-5V15H-13V0H-19Z"),
    "ui_paused_horn_on": Glyph(_HORN, "M8-6Q12 0 8 6M14-13Q23 0 14 13", 4),
    "ui_paused_note_on": NOTE,
    "ui_retry": Glyph("M18-17V-3H4Z", "M11-9A14.5 14.5 0 1 0 13 7"),
    "ui_x": Glyph(stroked="M-11-11L11 11M11-11L-11 11", weight=10),
    "parts/minus": Glyph(stroked="M-13 0H13", weight=9),
    "parts/plus": PLUS,
    "parts/tick": TICK,
}


def _layer(glyph, colour, spread):
    return outlined(glyph.filled, colour, colour, 3 + spread) + line(glyph.stroked, colour, glyph.weight + spread)


def sign(glyph):
    return placed(_layer(glyph, SHADOW, 4), y=1.2, opacity=0.38) + _layer(glyph, WHITE, 0)


def _struck_out(glyph):
    return group(sign(glyph), opacity=0.6) + sign(Glyph(stroked="M-18-18L18 18", weight=5.5))


def _green_badge(glyph, zoom=1):
    return document(36, 36, badge(GO), placed(sign(glyph), scale=0.52), centred=True, zoom=zoom)


def declare(catalog):
    signs = {name: sign(glyph) for name, glyph in GLYPHS.items()}
    signs["ui_paused_horn_off"] = _struck_out(GLYPHS["ui_paused_horn_on"])
    signs["ui_paused_note_off"] = _struck_out(NOTE)
    for name, drawing in signs.items():
        catalog.picture(name, document(SIZE, SIZE, drawing, centred=True))
    catalog.picture("parts/add_badge", _green_badge(PLUS))
    catalog.picture("parts/tick_badge", _green_badge(TICK, zoom=1.4))
