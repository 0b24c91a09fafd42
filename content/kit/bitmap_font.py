"""Bitmap fonts: a BMFont text file and the page of glyphs beside it."""

import math

from kit.svg import document, placed
from kit.typefaces import text_width

_GAP = 2
_COLUMNS = 8


def declare_bitmap_font(catalog, name, characters, draw, size, margin, tracking=0):
    """Declares fonts/<name>.fnt. `draw(character)` returns a glyph of type size `size`, centred on the origin.

    `margin` is the room that outlines and shadows need on every side; `tracking` is added to each advance.
    """
    height = math.ceil(size) + 2 * margin
    widths = {character: math.ceil(text_width(character, size)) for character in characters}
    column_width = max(widths.values()) + 2 * margin + _GAP
    page_size = column_width * _COLUMNS, (height + _GAP) * math.ceil(len(characters) / _COLUMNS)

    glyphs, records = [], []
    for index, (character, width) in enumerate(widths.items()):
        row, column = divmod(index, _COLUMNS)
        x, y, box_width = column * column_width, row * (height + _GAP), width + 2 * margin
        glyphs.append(placed(draw(character), x=x + box_width / 2, y=y + height / 2))
        records.append(
            f"char id={ord(character)} x={x} y={y} width={box_width} height={height} "
            f"xoffset={tracking // 2 - margin} yoffset=0 xadvance={width + tracking} page=0 chnl=15"
        )

    header = [
        f'info face="{name}" size={size}',
        f"common lineHeight={height} base={height - margin} scaleW={page_size[0]} scaleH={page_size[1]} pages=1",
        f'page id=0 file="{name}.png"',
        f"chars count={len(records)}",
    ]
    catalog.file(f"fonts/{name}.fnt", "\n".join(header + records) + "\n")
    catalog.drawing(f"fonts/{name}.png", document(*page_size, *glyphs))
