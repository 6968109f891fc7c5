"""How the figures move. Each clip is a loop: a pose for every share of it from 0 to 1."""
from functools import partial
from math import cos, sin, tau

from mathutils import Vector

from models.themed._layout import FITS
from models.themed._skeleton import SIDES, Pose

PLANTED = (0.03, 0.2, 0.1), (-0.03, -0.2, 0.1)


def _both(left):
    return [Vector(left) * flip for flip in SIDES.values()]


def ride(fit, share):
    """The origin is the bike's seat."""
    seat, beat = Vector(fit.seat), tau * share
    return Pose(hips=(0, 0, 0.11 + 0.008 * sin(beat)), chest=(0, fit.lean + 2 * cos(beat), 0),
                head=(0, fit.lean * 0.15 + 3 * sin(beat), -8), fists=_both(Vector(fit.grip) - seat),
                ankles=_both(Vector(fit.peg) - seat + Vector((-0.05, 0, 0.1))),
                knees=(1, 0.55, 0.4))


def swagger(share):
    """Fists on hips, looking about."""
    beat = tau * share
    sway = 0.035 * sin(beat)
    return Pose(hips=(0, sway, 0.835 + 0.01 * cos(2 * beat)), chest=(4 * sin(beat), -4, 0),
                head=(-5 * sin(beat), -3, 24 * sin(beat)), ankles=PLANTED,
                fists=((0.05, 0.27 + sway, 0.9), (0.05, -0.27 + sway, 0.9)), elbows=(-0.3, 1, 0))


def monster_dance(share):
    """Claws up, stomping from side to side."""
    beat = tau * share
    swing, bounce = sin(beat), cos(2 * beat)
    return Pose(hips=(-0.03, 0.08 * swing, 0.77 + 0.04 * bounce), chest=(8 * swing, 8, 22 * swing),
                head=(12 * swing, -6 + 5 * bounce, 8 * swing), ankles=PLANTED, elbows=(0, 0.6, -1),
                fists=[(0.36 - 0.12 * side * swing, 0.42 * side + 0.14 * swing, 1.42
                        + 0.16 * side * swing) for side in (1, -1)])


def shamble(share):
    """On the spot, dragging the right foot."""
    beat = tau * share
    stride, lift = sin(beat), cos(beat)
    return Pose(hips=(0, -0.04 * lift, 0.8 + 0.02 * cos(2 * beat)),
                chest=(7 * lift, 16, 9 * stride), head=(16 + 9 * stride, 2, -14),
                fists=((0.74, 0.24, 1.28 + 0.08 * stride), (0.7, -0.3, 1.12 - 0.08 * stride)),
                ankles=((0.05 + 0.22 * stride, 0.16, 0.1 + 0.13 * max(0, lift)),
                        (-0.1 - 0.16 * stride, -0.2, 0.1)), knees=(1, -0.2, 0))


RIDER_CLIPS = {str(number): (0.75, partial(ride, fit)) for number, fit in enumerate(FITS, 1)}
RIDER_CLIPS |= {"idle1": (3, swagger), "idle2": (1.5, monster_dance)}
ZOMBIE_CLIPS = {"walk": (1.5, shamble)}
