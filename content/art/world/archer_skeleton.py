"""The archer of the main menu: she flies in, looses an arrow, and then hovers."""

import math

from art.world import archer_parts as parts
from art.world.archer import BONES, TIP_X, TIP_Y
from kit.nodes import track
from pipeline.catalog import picture_path

MOODS = ("happy", "blinking", "aiming", "cheering")
SOFTLY = "sineInOut"

# The menu plays the bowstring's sound at this frame.
RELEASE = 51
SHOT_LENGTH = 96
HOVER_LENGTH = 240
# How far the string is pulled back, by frame.
DRAW = ((0, 20), (26, 20), (44, 42), (RELEASE - 1, 42), (RELEASE + 1, -8), (RELEASE + 4, 5), (RELEASE + 7, 0))
# With the string pulled this far, the free hand holds the nock from where the shoulder rests.
NATURAL_DRAW = 36

AT_REST = {bone.name: bone for bone in BONES}


def _face_picture(mood):
    return picture_path(f"archer/face_{mood}")


def _part_name(bone):
    """Bones that carry the same drawing share the picture of the first of them."""
    return "face_happy" if bone.name == "face" else next(each.name for each in BONES if each.part == bone.part)


def _bone(bone):
    sprite = bone.part.sprite(f"archer/{_part_name(bone)}", name=f"{bone.name}_sprite")
    del sprite["type"]
    parent = {"parent": bone.parent} if bone.parent else {}
    pose = {"position": [bone.x, -bone.y], "rotation": bone.rotate, "scale": bone.scale, "z": bone.z}
    return {"name": bone.name, **parent, **pose, "sprites": [sprite]}


def _moods(*keys):
    return track("face_sprite", "picture", *((frame, _face_picture(mood)) for frame, mood in keys))


def _turns(name, *keys):
    """Eased rotations; None stands for the bone's rotation at rest."""
    rest = AT_REST[name].rotate
    return track(name, "rotation", *((frame, rest if angle is None else angle, SOFTLY) for frame, angle in keys))


def _swing(name, by, period, length):
    frames = range(0, length + 1, period // 2)
    return _turns(name, *((frame, AT_REST[name].rotate + by * (index % 2)) for index, frame in enumerate(frames)))


def _flapping(period, length):
    return _swing("near_wing", -34, period, length), _swing("far_wing", 34, period, length)


def _bowstring():
    bends = [(frame, math.degrees(math.atan2(draw, TIP_Y))) for frame, draw in DRAW]
    stretches = [(frame, [1, math.hypot(draw, TIP_Y) / TIP_Y]) for frame, draw in DRAW]
    return (
        track("upper_string", "rotation", *((frame, 180 + bend) for frame, bend in bends)),
        track("lower_string", "rotation", *((frame, -bend) for frame, bend in bends)),
        track("upper_string", "scale", *stretches),
        track("lower_string", "scale", *stretches),
    )


def _shot():
    pulls = [(frame, draw) for frame, draw in DRAW if frame < RELEASE]
    shoulder, nock, gone = AT_REST["free_arm"], parts.ARM_LENGTH + TIP_X, RELEASE + 10
    hand = [(frame, [shoulder.x + NATURAL_DRAW - draw, -shoulder.y]) for frame, draw in pulls]
    entrance = (0, [-330, -110], "quadOut"), (28, [0, 0])
    recoil = (RELEASE, [0, 0], "quadOut"), (gone, [-16, -8], SOFTLY), (SHOT_LENGTH, [0, 0])
    return [
        track("body", "position", *entrance, *recoil),
        _turns("body", (0, 12), (34, -20), (gone, -22), (SHOT_LENGTH, None)),
        _turns("head", (0, -4), (RELEASE, -8), (gone + 8, 7), (SHOT_LENGTH, None)),
        _turns("hat", (RELEASE, None), (gone, -26), (gone + 14, -4), (SHOT_LENGTH, None)),
        _turns("bow_arm", (gone, 0), (SHOT_LENGTH, None)),
        _turns("free_arm", (RELEASE, 0), (gone + 6, 170), (SHOT_LENGTH, None)),
        _turns("near_leg", (0, 60), (gone, 14), (SHOT_LENGTH, None)),
        _turns("far_leg", (0, 44), (gone, -24), (SHOT_LENGTH, None)),
        track("free_arm", "position", *hand, (gone, [shoulder.x, -shoulder.y])),
        track("arrow", "position", *((frame, [nock - draw, 0]) for frame, draw in pulls), (gone, [620, 0])),
        track("arrow", "visible", (0, True), (gone, False)),
        _moods((0, "happy"), (26, "aiming"), (RELEASE + 3, "cheering"), (SHOT_LENGTH - 4, "happy")),
        *_bowstring(),
        *_flapping(24, SHOT_LENGTH),
    ]


def _hover():
    bobs = ((frame, [0, 14 * (index % 2)], SOFTLY) for index, frame in enumerate(range(0, HOVER_LENGTH + 1, 60)))
    wave = (134, 196), (150, 168), (166, 196), (182, 168), (198, 196)
    swings = (("head", 6, 240), ("hat", -5, 120), ("bow_arm", -9, 120), ("near_leg", 14, 80), ("far_leg", -16, 120))
    return [
        track("body", "position", *bobs),
        track("arrow", "visible", (0, False)),
        _turns("free_arm", (0, None), (110, 140), *wave, (HOVER_LENGTH, None)),
        _moods((0, "happy"), (64, "blinking"), (71, "happy"), (140, "cheering"), (196, "happy")),
        *(_swing(*swing, HOVER_LENGTH) for swing in swings),
        *_flapping(40, HOVER_LENGTH),
    ]


def declare(catalog):
    drawings = {_part_name(bone): bone.part for bone in BONES} | {f"face_{mood}": parts.face(mood) for mood in MOODS}
    for name, drawing in drawings.items():
        catalog.picture(f"archer/{name}", drawing.document())
    movements = {
        "shejian": {"length": SHOT_LENGTH, "loop": False, "blend": 0, "tracks": _shot()},
        "daiji": {"length": HOVER_LENGTH, "loop": True, "blend": 6, "tracks": _hover()},
    }
    catalog.node_file("skeleton/archer.json", {"bones": [_bone(bone) for bone in BONES], "movements": movements})
