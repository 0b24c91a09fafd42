"""SVG as plain strings.

Gradients, filters and clip paths are written where they are used, as in `circle(0, 0, 9, fill=radial(...))`;
`document` gathers their definitions. Underscores in attribute names stand for hyphens.
"""

import hashlib
import math
import re

_definitions = {}


def _text(value):
    return f"{value:.3f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def element(tag, *children, **attributes):
    written = "".join(
        f' {name.rstrip("_").replace("_", "-")}="{_text(value)}"'
        for name, value in attributes.items()
        if value is not None
    )
    return f"<{tag}{written}>{''.join(children)}</{tag}>"


def define(tag, *children, **attributes):
    """Keeps a gradient, filter, mask or clip path for `document`, and returns the reference to it."""
    name = "d" + hashlib.sha1(element(tag, *children, **attributes).encode()).hexdigest()[:10]
    _definitions[name] = element(tag, *children, id=name, **attributes)
    return f"url(#{name})"


def _used_definitions(markup, found):
    for name in re.findall(r"url\(#(\w+)\)", markup):
        if name not in found:
            found[name] = _definitions[name]
            _used_definitions(found[name], found)
    return found


def document(width, height, *children, centred=False, zoom=1):
    """A picture of width x height units and `zoom` pixels a unit; its origin is the top-left corner or the centre."""
    body = "".join(children)
    left, top = (-width / 2, -height / 2) if centred else (0, 0)
    return element(
        "svg",
        element("defs", *_used_definitions(body, {}).values()),
        body,
        xmlns="http://www.w3.org/2000/svg",
        width=round(width * zoom),
        height=round(height * zoom),
        viewBox=f"{left} {top} {width} {height}",
    )


def square_document(side, *children):
    return document(side, side, *children, centred=True)


# Shapes


def group(*children, **attributes):
    return element("g", *children, **attributes)


def placed(*children, x=0, y=0, rotate=0, scale=1, **attributes):
    """The children scaled (by a number or an (x, y) pair), then turned, then moved."""
    scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({x:.2f} {y:.2f}) rotate({rotate:.2f}) scale({scale_x:.4f} {scale_y:.4f})"
    return group(*children, transform=transform, **attributes)


def path(outline, **attributes):
    return element("path", d=outline, **attributes)


def outlined(outline, fill, edge, width=2.2):
    return path(outline, fill=fill, stroke=edge, stroke_width=width, stroke_linejoin="round")


def line(outline, colour, width, **attributes):
    """A stroked path with round ends."""
    round_ends = {"stroke_linecap": "round", "stroke_linejoin": "round"}
    return path(outline, fill="none", stroke=colour, stroke_width=width, **(round_ends | attributes))


def circle(x, y, radius, **attributes):
    return element("circle", cx=x, cy=y, r=radius, **attributes)


def ellipse(x, y, radius_x, radius_y, **attributes):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, **attributes)


def rect(x, y, width, height, radius=None, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, **attributes)


# Paint


def _stops(colours):
    """Each stop is a colour, spaced evenly, or (offset, colour) or (offset, colour, opacity)."""
    for index, stop in enumerate(colours):
        offset, colour, *opacity = (index / (len(colours) - 1), stop) if isinstance(stop, str) else stop
        yield element("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)


def linear(*colours, start=(0, 0), end=(0, 1), **attributes):
    return define("linearGradient", *_stops(colours), x1=start[0], y1=start[1], x2=end[0], y2=end[1], **attributes)


def radial(*colours, centre=(0.5, 0.5), radius=0.5, **attributes):
    return define("radialGradient", *_stops(colours), cx=centre[0], cy=centre[1], r=radius, **attributes)


def blur(amount):
    blurring = element("feGaussianBlur", stdDeviation=amount)
    region = {"x": "-100%", "y": "-100%", "width": "300%", "height": "300%"}
    return define("filter", blurring, **region, color_interpolation_filters="sRGB")


def clip(*shapes):
    return define("clipPath", *shapes)


# Outlines


def polar(radius, degrees):
    """The point at a distance from the origin, clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def polyline(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


def polygon(points, rounding=0.0):
    """A closed outline whose corners are rounded over `rounding` (0 to 0.5) of each side."""
    corners = []
    for index, (x, y) in enumerate(points):
        neighbours = points[index - 1], points[(index + 1) % len(points)]
        before, after = (f"{x + (nx - x) * rounding:.2f} {y + (ny - y) * rounding:.2f}" for nx, ny in neighbours)
        corners.append(f"{before}Q{x:.2f} {y:.2f} {after}")
    return "M" + "L".join(corners) + "Z"


def star(outer, inner, tips=5, rounding=0.3):
    points = [polar(inner if index % 2 else outer, 180 * index / tips) for index in range(2 * tips)]
    return polygon(points, rounding)


def rounded_box(x, y, width, height, radius):
    across, down, arc = width - 2 * radius, height - 2 * radius, f"a{radius} {radius} 0 0 1"
    return (
        f"M{x + radius} {y}h{across}{arc} {radius} {radius}v{down}{arc} {-radius} {radius}"
        f"h{-across}{arc} {-radius} {-radius}v{-down}{arc} {radius} {-radius}Z"
    )


def disc(radius, x=0, y=0):
    return rounded_box(x - radius, y - radius, 2 * radius, 2 * radius, radius)
