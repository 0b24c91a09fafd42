"""The archer put together: her bones, and the still pictures posed from them."""

from typing import NamedTuple

from art.world import archer_parts as parts
from art.world.figure import Figure
from art.world.paint import LEMON
from kit.finishes import sparkle
from kit.svg import document, placed


class Bone(NamedTuple):
    """Positions are in the parent's drawing, where y points down. A higher z is nearer the viewer."""

    name: str
    parent: str | None
    part: Figure
    z: int
    x: float = 0
    y: float = 0
    rotate: float = 0
    scale: tuple[float, float] = (1, 1)


TIP_X, TIP_Y = parts.BOW_TIP

BONES = (
    Bone("body", None, parts.body(), 0),
    Bone("near_wing", "body", parts.wing(), -4, -24, -10, 4, (0.92, 0.92)),
    Bone("far_wing", "body", parts.wing(), -3, 24, -10, -4, (-0.92, 0.92)),
    Bone("near_leg", "body", parts.leg(), -1, -17, 36, 26),
    Bone("far_leg", "body", parts.leg(), -2, 17, 36, 8),
    Bone("head", "body", parts.head(), 1, 0, -38),
    Bone("face", "head", parts.face("happy"), 2),
    Bone("hat", "head", parts.hat(), 3, -10, -116, -10),
    Bone("bow_arm", "body", parts.arm(), 4, 29, -22, 30),
    Bone("upper_string", "bow_arm", parts.bowstring(), 5, parts.ARM_LENGTH + TIP_X, -TIP_Y, 180),
    Bone("lower_string", "bow_arm", parts.bowstring(), 5, parts.ARM_LENGTH + TIP_X, TIP_Y),
    Bone("bow", "bow_arm", parts.bow(), 6, parts.ARM_LENGTH),
    Bone("arrow", "bow_arm", parts.arrow(), 7, parts.ARM_LENGTH + TIP_X),
    Bone("fist", "bow_arm", parts.fist(), 8, parts.ARM_LENGTH),
    Bone("free_arm", "body", parts.arm(), 9, -29, -22, 130),
)
ARCHERY = ("upper_string", "lower_string", "bow", "arrow", "fist")


def posed(mood, hidden=("arrow",), **turns):
    """The archer about her middle; `turns` gives bones other rotations than those at rest."""
    bones = {bone.name: bone._replace(rotate=turns.get(bone.name, bone.rotate)) for bone in BONES}

    def in_place(markup, name):
        bone = bones[name]
        markup = placed(markup, x=bone.x, y=bone.y, rotate=bone.rotate, scale=bone.scale)
        return in_place(markup, bone.parent) if bone.parent else markup

    shown = sorted((bone for bone in BONES if bone.name not in hidden), key=lambda bone: bone.z)
    return "".join(in_place(parts.face(mood) if bone.name == "face" else bone.part, bone.name) for bone in shown)


def portrait(mood="happy"):
    """Her head and hat, about the middle of her face."""
    hat = next(bone for bone in BONES if bone.name == "hat")
    return placed(parts.head(), parts.face(mood), placed(hat.part, x=hat.x, y=hat.y, rotate=hat.rotate), y=62)


def _still(*layers):
    return document(230, 280, placed(*layers, x=115, y=206, scale=0.8))


def _cheering():
    limbs = {"free_arm": 196, "bow_arm": -16, "near_leg": 38, "far_leg": -30, "near_wing": 14, "far_wing": -14}
    twinkles = (-112, -160, 15), (108, -176, 18), (122, -112, 10), (-98, -214, 9)
    sparkles = (placed(sparkle(size, LEMON.base), x=x, y=y) for x, y, size in twinkles)
    return _still(posed("cheering", ARCHERY, head=-4, **limbs), *sparkles)


def _sad():
    limbs = {"free_arm": 98, "bow_arm": 82, "near_leg": 2, "far_leg": 4, "near_wing": -62, "far_wing": 62}
    return _still(posed("sad", ARCHERY, head=7, hat=-22, **limbs))


def declare(catalog):
    catalog.picture("ui_novice_guidance_angel", _still(posed("happy", head=4, free_arm=176, bow_arm=32)))
    catalog.picture("ui_playwithplas_angel", _cheering())
    catalog.picture("archer_sad", _sad())
