"""Shorthand for node files that are computed rather than written out (see docs/node-files.md)."""

from pipeline.catalog import picture_path


def node(*children, **members):
    return members | ({"children": list(children)} if children else {})


def sprite(picture, *children, **members):
    return node(*children, type="sprite", picture=picture_path(picture), **members)


def nested(path, *children, **members):
    return node(*children, file=path, **members)


def track(name, animated, *keys):
    """Each key is (frame, value) or (frame, value, easing)."""
    return {"node": name, "property": animated, "keys": list(keys)}


def node_file(root, length=0, tracks=(), animations=None):
    if not length:
        return {"root": root}
    named = {"animations": animations} if animations else {}
    return {"root": root, "timeline": {"length": length, **named, "tracks": list(tracks)}}
