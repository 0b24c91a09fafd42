"""Draws the measured difficulty curve as SVG."""

from statistics import mean

from curve import LEVEL_COUNT, wanted_rate

WIDTH, HEIGHT = 1000, 360
LEFT, RIGHT, TOP, BOTTOM = 50, 985, 40, 325
WINDOW = 21
MEASURED, WANTED, MEAN, INK = "#c2306b", "#b9b2a6", "#1f6fb2", "#444"


def x_of(number):
    return round(LEFT + (RIGHT - LEFT) * number / LEVEL_COUNT, 1)


def y_of(rate):
    return round(BOTTOM + (TOP - BOTTOM) * rate, 1)


def text(x, y, words, anchor="middle", colour=INK):
    return f'<text x="{x}" y="{y}" text-anchor="{anchor}" fill="{colour}">{words}</text>'


def line(rates, colour, width):
    points = " ".join(f"{x_of(number)},{y_of(rate)}" for number, rate in rates.items())
    return f'<polyline points="{points}" fill="none" stroke="{colour}" stroke-width="{width}"/>'


def axes():
    for percent in range(0, 101, 20):
        yield line({0: percent / 100, LEVEL_COUNT: percent / 100}, "#e8e8e8", 1)
        yield text(LEFT - 6, y_of(percent / 100) + 4, f"{percent} %", "end")
    for number in range(20, LEVEL_COUNT, 20):
        yield text(x_of(number), BOTTOM + 18, number)
    yield text(LEFT, BOTTOM + 18, "level", "start")


def difficulty_plot(rates, tries):
    """`rates` maps level numbers to the share of tries won."""
    means = {number: mean(rates[near] for near in rates if abs(near - number) <= WINDOW // 2) for number in rates}
    return "\n".join([
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {WIDTH} {HEIGHT}" font-family="sans-serif" '
        'font-size="13">',
        f'<rect width="{WIDTH}" height="{HEIGHT}" fill="white"/>',
        *axes(),
        line({number: wanted_rate(number) for number in rates}, WANTED, 1.2),
        line(means, MEAN, 2.5),
        *(f'<circle cx="{x_of(n)}" cy="{y_of(rate)}" r="2.5" fill="{MEASURED}"/>' for n, rate in rates.items()),
        text(LEFT, 22, f"● won by the bot, of {tries} tries", "start", MEASURED),
        text(LEFT + 250, 22, f"— mean of {WINDOW} levels", "start", MEAN),
        text(LEFT + 440, 22, "— aimed at", "start", WANTED),
        "</svg>\n",
    ])
