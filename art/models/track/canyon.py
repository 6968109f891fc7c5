"""The canyon: its walls, and the rocks that the rider meets."""
import random

from kit.scenery import beam, crag, display_font, publish, ramp
from kit.shape import mix
from kit.solids import box, lettering, loft, rock

STRATA = ["#b5472c", "#e07c42", "#c4552f", "#eda266", "#cc5f33", "#e88c4c", "#a8402c", "#d9703c"]
RED, WHITE = "#e8262d", "#f7f7f2"


def banded(profile, seed, sides=9, roughness=0.16):
    """Beds lie at the same heights in every rock, as they do in a real canyon."""
    return crag(profile, seed, sides, roughness).paint_faces(
        lambda centre, _: STRATA[int(centre.z // 4.5) % len(STRATA)])


def buttress(height, seed):
    """A ledged tower of rock about 24 m across; a row of them makes a wall."""
    rings = [(19, -3), (15, 4.5)]
    for bed in range(2, int(height / 4.5) + 1):
        rings.append((13.5 - 0.3 * bed + (0.7 if bed % 3 == 0 else 0), 4.5 * bed))
    return banded([*rings, (rings[-1][0] - 3, rings[-1][1] + 1)], seed)


def spire(seed):
    radii = (7, 4.6, 3.8, 3.9, 3, 2.6, 2.9, 2, 2.8, 1.8)
    return banded([(radius, 4.5 * i - 4.5) for i, radius in enumerate(radii)], seed, 7)


def slab():
    """A flat-topped boulder 8 m long and 2.4 m high, with its top at the origin."""
    chance = random.Random(5)
    outline = [(-4, -2.1), (-2.4, -2.9), (0, -3.1), (2.5, -2.8), (4, -2.1), (4, 2.1), (2.2, 3),
               (-0.4, 3.1), (-2.6, 2.8), (-4, 2.1)]

    def ring(z, length, breadth):
        return [(x * length, y * breadth * chance.uniform(0.88, 1.1),
                 z and z + chance.uniform(-0.2, 0.2)) for x, y in outline]

    body = loft([ring(-2.4, 0.9, 0.7), ring(-1.7, 1, 1.05), ring(-0.6, 1, 1.12),
                 ring(0, 0.99, 0.9)])
    body = body.paint_faces(lambda centre, _: mix(
        "#9a6250", "#f0cda0", 1 + centre.z / 2.2 + chance.uniform(-0.2, 0.1)))
    board = box((2.9, 0.08, 1), WHITE) + box((2.7, 0.1, 0.8), RED) + lettering(
        "NUDGE", 0.7, WHITE, "glow", font=display_font()).move(y=-0.06)
    return body + board.turn(z=-90).move(-4.02, 0, -0.9)


def pedestal():
    """Its top is at the origin. The slab swallows the rotten props on it when it drops."""
    profile = [(4.5, -36), (3.2, -22.5), (2.6, -13.5), (2, -9), (2.2, -4.5), (2.8, 0)]
    column = banded(profile, 3, 7, 0.1)
    return column + beam((1.4, 1.4, 0), (2.4, 1.6, 2.2), 0.3, "#6e4226").mirrored().mirrored("x")


publish("track/canyon", {
    "wall": buttress(36, 1), "highwall": buttress(50, 2), "spire": spire(4), "slab": slab(),
    "pedestal": pedestal(),
    "boulder": rock((2, 2, 2), seed=2, detail=2, roughness=0.2).paint(
        ramp((-1, "#8a5a4e"), (1, "#dcae8a"))),
}, floating=["slab", "pedestal", "boulder"])
