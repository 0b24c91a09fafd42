"""How the content build fails."""


class ContentError(Exception):
    """A fault in the sources, worded for whoever edits them."""
