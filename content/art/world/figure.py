"""Drawings that know their own bounds, so that each can be part of a scene or a tight picture of its own."""

import functools

from kit import nodes
from kit.svg import document, placed


class Figure(str):
    """SVG drawn about an origin: the joint of a limb, or the point where a thing meets the ground."""

    def __new__(cls, markup, bounds):
        self = super().__new__(cls, markup)
        self.left, self.top, self.right, self.bottom = bounds
        self.width, self.height = self.right - self.left, self.bottom - self.top
        return self

    def document(self, zoom=1):
        return document(self.width, self.height, placed(self, x=-self.left, y=-self.top), zoom=zoom)

    def sprite(self, picture, *children, **members):
        """A sprite of the figure's picture, anchored at the figure's origin."""
        anchor = [-self.left / self.width, self.bottom / self.height]
        return nodes.sprite(picture, *children, anchor=anchor, **members)


def figure(left, top, right, bottom):
    """Marks a function that returns layers of SVG, back to front, within these bounds."""

    def decorate(draw):
        @functools.wraps(draw)
        def drawn(*arguments, **options):
            return Figure("".join(draw(*arguments, **options)), (left, top, right, bottom))

        return drawn

    return decorate
