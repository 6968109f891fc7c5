"""Knobbly spoked wheels, about the origin with the axle along y."""
from math import cos, radians, sin

from kit.solids import cylinder, lathe, loft, tube
from kit.textured import project
from models.bike._atlas import ARM
from models.bike._layout import WHEEL_RADIUS

SIDES = 24
RUBBER, TREAD = "#2B2C31", "#45454A"


def _knob(half_length, half_width):
    """Stands on z = 0, without the underside that the tyre hides."""
    corners = ((-1, -1), (1, -1), (1, 1), (-1, 1))
    knob = loft([[(x * half_length * size, y * half_width * size, z) for x, y in corners]
                 for size, z in ((1.2, -0.012), (0.9, 0.024))], TREAD)
    knob.faces = [face for face in knob.faces if any(knob.points[i].z > 0 for i in face.corners)]
    return knob


def _tyre(half_width, rim):
    crown = WHEEL_RADIUS - 0.022
    wall = [(rim, 0.55 * half_width), (rim + 0.035, half_width), (crown - 0.016, 0.8 * half_width)]
    profile = [(radius, -y) for radius, y in wall] + [(crown, 0)] + wall[::-1]
    carcass = lathe(profile, RUBBER, sides=SIDES, caps=False).turn(x=90).smooth()
    shoulders = _knob(0.021, 0.019).turn(x=-42).move(y=0.72 * half_width, z=crown - 0.017)
    middle = _knob(0.02, 0.42 * half_width).move(z=crown - 0.002).turn(y=180 / SIDES)
    return carcass + (shoulders.mirrored() + middle).ring(SIDES, "y")


def _hub_and_rim(half_width, rim):
    lip = 0.62 * half_width
    section = [(rim + 0.008, -lip), (rim - 0.016, -lip), (rim - 0.03, 0), (rim - 0.016, lip),
               (rim + 0.008, lip)]
    hub = lathe([(0.06, -0.065), (0.035, -0.03), (0.035, 0.03), (0.06, 0.065)], sides=8)
    return (lathe(section + section[:1], sides=SIDES, caps=False) + hub).turn(x=90)


def _spokes(rim):
    def spoke(side):
        hub_end = (0.05 * sin(radians(60 * side)), 0.055 * side, 0.05 * cos(radians(60)))
        return tube([hub_end, (0, 0, rim - 0.02)], 0.0055, sides=3, caps=False)
    return (spoke(1) + spoke(-1).turn(y=15)).ring(12, "y")


def _disc(radius, y):
    return project(cylinder(radius, 0.008, sides=16).turn(x=90).move(y=y), ARM["disc"])


def _wheel(half_width, rim):
    return (_tyre(half_width, rim) + project(_hub_and_rim(half_width, rim), ARM["anodised"])
            + project(_spokes(rim), ARM["steel"]))


def front_wheel():
    return _wheel(0.058, 0.305) + _disc(0.145, -0.066)


def rear_wheel():
    return _wheel(0.08, 0.28) + _disc(0.125, -0.07) + _disc(0.125, 0.094)
