"""Sugar ice, the mint biscuit, the lock, the bar and the nut."""

from art.board.cell import cell
from art.board.faces import mirrored
from kit.finishes import drop_shadow, glint, jelly, sparkle
from kit.palette import CHOCOLATE, GOLD, ICE, RED, SPONGE, WHITE, Shades
from kit.svg import circle, clip, ellipse, group, line, linear, outlined, path, placed, radial, rect, rounded_box, star

MINT = Shades("#a4f0a0", "#2ea85a", "#125c34")
SILVER = Shades("#ffffff", "#c4cce4", "#3c3c68")
_HAZEL = Shades("#ffd9a0", "#cf7f34", "#6a3410")
_PANE = rounded_box(-30.5, -30.5, 61, 61, 8)


def _ice_streaks():
    return line("M-25-12L-12-25M-25-4L-21-8M14 25L25 14", WHITE, 2.4, opacity=0.85)


def thin_ice(opacity=0.62):
    cracks = "M30-16L19-13L15-21L8-19M19-13L17-4M-30 14L-20 17L-17 25L-9 23M-20 17L-15 9"
    return group(
        path(_PANE, fill=linear("#c8f0ff", ICE.base, "#58b4f0"), opacity=opacity),
        line(cracks, WHITE, 1.2, opacity=0.85),
        _ice_streaks(),
        path(_PANE, fill="none", stroke="#c8f0ff", stroke_width=1.6),
    )


def thick_ice():
    bevel = linear(WHITE, "#dcf4ff", "#9cd8fa", end=(0.4, 1))
    studs = (placed(sparkle(5), x=x, y=y) for x in (-24, 24) for y in (-24, 24))
    return group(
        path(_PANE, fill=bevel, stroke=ICE.dark, stroke_width=1.6),
        rect(-24.5, -24.5, 49, 49, 5, fill=linear("#a8e0fc", ICE.light), stroke="#78c4f0", stroke_width=1.2),
        placed(_ice_streaks(), scale=0.82),
        *studs,
    )


def mint_leaf():
    outline = "M0 20C-17 16-19-6 0-23C19-6 17 16 0 20Z"
    veins = "M0 24V-13M0 12L-8 5M0 12L8 5M0 3L-7-4M0 3L7-4"
    return group(
        path(outline, fill=linear(MINT.light, MINT.base, MINT.base), stroke=MINT.dark, stroke_width=1.6),
        line(veins, MINT.dark, 1.5),
        glint(-6, -10, -55, 4),
    )


def mint_biscuit():
    outline = star(31, 26, 14, 0.5)
    return group(
        drop_shadow(outline, drop=2, softness=1),
        path(outline, fill=linear(SPONGE.light, SPONGE.base), stroke=SPONGE.dark, stroke_width=1.6),
        circle(0, 0, 23, fill=linear(WHITE, "#fff0d4"), stroke=SPONGE.base, stroke_width=1.4),
        placed(mint_leaf(), x=1, y=-1, rotate=38, scale=1.05),
    )


def chain_link():
    ring = rounded_box(-6, -3.6, 12, 7.2, 3.6)
    return line(ring, SILVER.dark, 4.2) + line(ring, linear(SILVER.light, SILVER.base), 2.3)


def _chain(links):
    """It runs to the right from the origin."""
    joints = "".join(f"M{16 * index + 4} 0h8" for index in range(links - 1))
    rings = (placed(chain_link(), x=16 * index) for index in range(links))
    return group(*rings, line(joints, SILVER.dark, 4.4), line(joints, SILVER.light, 2.4))


def padlock():
    shackle = "M-4.5-4v-3a4.5 4.5 0 0 1 9 0v3"
    return group(
        line(shackle, SILVER.dark, 4.4),
        line(shackle, SILVER.light, 2.2),
        rect(-8, -4.5, 16, 13.5, 3.5, fill=linear(GOLD.light, GOLD.base), stroke=CHOCOLATE.base, stroke_width=1.4),
        circle(0, 1, 2, fill=CHOCOLATE.dark),
        line("M0 1v4", CHOCOLATE.dark, 1.8),
    )


def lock():
    """The chains cross low, which leaves the piece's shape and a timer bomb's number in sight."""
    chains = placed(_chain(4), rotate=-50, scale=0.84), placed(_chain(3), rotate=18, scale=0.84)
    return group(
        rect(-30.5, -30.5, 61, 61, 8, fill="none", stroke=SILVER.dark, stroke_width=3),
        rect(-30.2, -30.2, 60.4, 60.4, 8, fill=SILVER.light, fill_opacity=0.12, stroke=SILVER.base, stroke_width=2),
        placed(mirrored(*chains), y=18),
        placed(padlock(), y=19, scale=1.12),
    )


def bar():
    """A candy cane along the top; the game shifts the picture until it straddles the slot's edge."""
    outline = rounded_box(-31.2, -31.2, 62.4, 8.8, 4.4)
    stripes = (path(f"M{x}-22l6-10h6l-6 10Z", fill=RED.base) for x in range(-36, 32, 12))
    roundness = linear((0, WHITE, 0.2), (0.3, WHITE, 0.55), (0.55, WHITE, 0), (1, RED.dark, 0.4))
    return group(
        path(outline, fill=WHITE),
        group(*stripes, clip_path=clip(path(outline))),
        path(outline, fill=roundness, stroke=RED.dark, stroke_width=1.4),
    )


def nut():
    kernel = "M-20-6C-23 12-12 23-3 26Q0 31 3 26C12 23 23 12 20-6Z"
    cap = "M-24-3C-28-16-14-23 0-23C14-23 28-16 24-3Q0 4-24-3Z"
    scales = "".join(f"M{-30 + row % 2 * 4} {-18 + row * 6}" + "q4 6 8 0" * 8 for row in range(3))
    acorn = group(
        drop_shadow(kernel, drop=2, softness=1),
        jelly(kernel, _HAZEL),
        line("M-8 6Q-8 15-4 21M8 6Q8 15 4 21", _HAZEL.dark, 1.2, opacity=0.3),
        line("M0-22q0-5 4-6.5", CHOCOLATE.dark, 6),
        line("M0-22q0-5 4-6.5", CHOCOLATE.light, 3),
        path(cap, fill=radial("#c8905c", "#8a4a1e", centre=(0.35, 0.2), radius=0.8)),
        group(line(scales, CHOCOLATE.dark, 1.2, opacity=0.6), clip_path=clip(path(cap))),
        outlined(cap, "none", CHOCOLATE.dark, 2),
        glint(-13, 8, 70, 5),
        ellipse(-10, -17, 5, 1.8, fill=WHITE, opacity=0.4),
    )
    return placed(acorn, rotate=14)


def declare(catalog):
    catalog.picture("game_cell_type_boli1", cell(thick_ice()))
    catalog.picture("game_cell_type_boli2", cell(thin_ice()))
    catalog.picture("game_cell_type_yezi", cell(mint_biscuit()))
    catalog.picture("game_cell_state_lock", cell(lock()))
    catalog.picture("game_cell_type_blockstick", cell(bar()))
    catalog.picture("game_cell_type_nut", cell(nut()))
