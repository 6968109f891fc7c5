"""The arena of the last level: stands, lights and the ring of fire."""
import random

from kit.scenery import beam, panel, publish, ramp
from kit.shape import join
from kit.solids import box, cone, lathe, polygons, torus
from models.track._steelwork import (BLUE, NAVY, ORANGE, RED, SLATE, STEEL, WHITE, YELLOW,
                                     mast, words)

CYAN, PINK = "#27d3f5", "#ff3c8e"
SHIRTS = [ORANGE, CYAN, YELLOW, WHITE, RED, PINK, "#3dd66b", BLUE]
SKINS = ["#f2c29b", "#d99a6c", "#8d5a3b"]
TIERS, STAND_LENGTH = 5, 20


def tier_at(tier):
    """(y, z) of a row of the stand."""
    return 1.1 * tier, 0.75 * tier - 0.3


def fan(chance):
    """A cut-out that faces the play camera: a dozen triangles."""
    def flat(outline, colour):
        return polygons([(x, 0, z) for x, z in outline], [range(len(outline))], colour, "glow")

    shirt, skin = chance.choice(SHIRTS), chance.choice(SKINS)
    body = flat([(-0.2, -0.2), (0.2, -0.2), (0.27, 0.68), (0, 0.78), (-0.27, 0.68)], shirt)
    head = flat([(-0.09, 0.76), (0.09, 0.76), (0.16, 0.93), (0.09, 1.1), (-0.09, 1.1),
                 (-0.16, 0.93)], skin)
    arms = flat([(0.17, 0.7), (0.27, 0.62), (0.42, 1.2), (0.32, 1.22)], skin).mirrored("x")
    return join([body, head, *([arms] if chance.random() < 0.4 else [])]).scale(
        chance.uniform(0.9, 1.1)).turn(z=-35)


def crowd(seed):
    """Half of a stand's people, so that the two halves can jump out of step."""
    chance = random.Random(seed)
    return join(fan(chance).move(1.5 * (seat + 0.5 * seed) - 9.4 + chance.uniform(-0.15, 0.15),
                                 *tier_at(tier))
                for tier in range(TIERS) for seat in range(13) if chance.random() < 0.9)


def stand():
    steps = join(box((STAND_LENGTH, 1.1, 0.75), "#2c3a6e").move(0, *tier_at(tier)).move(z=-0.38)
                 for tier in range(TIERS))
    base = box((STAND_LENGTH, 5.5, 18), "#2a3358").move(0, 2.2, -10)
    back = box((STAND_LENGTH, 0.2, 7.4), NAVY).move(0, 5.05, 2.6)
    title = words("VANTOREL STUNT SHOW", 1.5, YELLOW).move(0, 4.92, 5.1)
    neon = join(panel(STAND_LENGTH, 0.14, colour, "glow").move(0, y, z)
                for colour, y, z in ((PINK, 4.92, 6.2), (CYAN, 4.92, 4.1), (CYAN, -0.72, 0.1)))
    front = box((STAND_LENGTH, 0.15, 1.2), NAVY).move(0, -0.62, -0.4)
    return join([steps, base, back, title, neon, front])


def searchlight():
    return lathe([(0.35, 0), (2.2, 45)], material="light", sides=6, caps=False).paint(
        ramp((0, "#38426a"), (45, "#000000")))


def light_arch():
    """A hoop of bulbs over the track, wide enough for the camera to pass through."""
    hoop = torus(5.6, 0.14, STEEL, sides=20, rings=3) + join(
        torus(radius, 0.08, colour, "glow", 20, 3)
        for radius, colour in ((5.35, PINK), (5.85, CYAN)))
    return hoop.turn(y=90).move(y=-1, z=1) + beam((0, -1, -4.6), (0, -1, -25), 0.4, SLATE)


def fire_ring():
    """Stands about the origin, facing along x."""
    ring = torus(5, 0.28, NAVY, sides=24, rings=4) + torus(4.7, 0.2, "#ffb030", "glow", 24, 4)
    return ring.turn(y=90) + mast(-5.1, -36, 0.5, RED)


def flame_pot():
    return cone(0.2, 1.3, RED, sides=8, top=0.3).move(z=-0.5)


PROPS = {"stand": stand(), "crowd0": crowd(0), "crowd1": crowd(1), "searchlight": searchlight(),
         "lightarch": light_arch(), "firering": fire_ring(), "flamepot": flame_pot()}
publish("track/stunt_show", PROPS, floating=PROPS)
