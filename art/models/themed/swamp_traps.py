"""What the rider rides on and dodges in the swamp. He arrives from -x."""
from math import cos, sin

from kit.scenery import publish, ramp
from kit.shape import join
from kit.solids import cylinder, lathe, loft, tube
from models.themed._forms import BLOOD, BONE, CANDLE, INK, blob, block, flame, pipe, spike
from models.themed._props import DANGER, glare, striped

HIDE, BELLY, CREST = "#2a7c6c", "#e0d880", "#ff7f17"


def toadstool():
    """The origin is the middle of its flat top, which is 12 m by 7."""
    cap = lathe([(0.8, -1.5), (6.1, -1.2), (6.4, -0.7), (5.9, 0), (0, 0)], sides=16).paint_faces(
        lambda at, way: "#ffd8f0" if way.z < -0.5 else "#b83cd8" if way.z > 0.9 else "#ff4fd0")
    spots = join(cylinder(0.5 + 0.25 * (i % 3), 0.03, "#ffe8f8", sides=7)
                 .move((1.6 + i * 0.33) * cos(i * 2.4), (1.6 + i * 0.33) * sin(i * 2.4))
                 for i in range(11))
    stalk = pipe([(0, 0, -1.2), (0.3, 0, -4), (-0.4, 0, -9), (0, 0, -18)],
                 [1.2, 0.8, 1.1, 1.6], BONE)
    return (cap + spots).scale(1, 0.6, 1) + stalk.paint(ramp((-9, "#6ac83c"), (-2, BONE)))


def toad():
    """Squats on the origin, 2.4 m high, and looks at the rider."""
    side = (blob((-0.7, 0.7, 2.05), 0.42, DANGER)
            + blob((-0.95, 0.75, 2.1), 0.26, CANDLE, "glow", 6)
            + block((-1.19, 0.78, 2.1), (0.06, 0.3, 0.1), INK)
            + blob((0.6, 1.3, 0.65), (0.9, 0.45, 0.65), BLOOD, sides=6)
            + pipe([(-0.6, 1, 1), (-0.8, 1.35, 0.5), (-1, 1.2, 0)], 0.2, BLOOD, sides=4)
            + blob((-1.1, 1.2, 0.08), (0.45, 0.35, 0.12), CANDLE, sides=5)
            + join(blob(at, 0.22, CANDLE, sides=4) for at in ((0.2, 0.6, 2), (0.1, 1.2, 1.5))))
    body = blob((0, 0, 1.15), (1.4, 1.4, 1), DANGER, sides=10).paint_faces(
        lambda at, _: BELLY if at.z < 1.1 and at.x < 0 else None)
    return body + side.mirrored() + blob((-0.6, 0, 1.3), (0.85, 1.05, 0.09), INK)


def flat_topped(stations, colour):
    """A body through (x, half width, top, depth) stations, with a pale underside."""
    half = ((0.75, 0), (1, 0.3), (0.9, 0.7), (0.5, 1))
    section = [*half, *((-y, down) for y, down in reversed(half))]
    return loft([[(x, y * width, top - down * depth) for y, down in section]
                 for x, width, top, depth in stations],
                colour).paint_faces(lambda _, way: BELLY if way.z < -0.3 else None)


def teeth(root, tip):
    return join(spike((x, 2.1 - x * 0.09, root), (x, 2.15 - x * 0.09, tip), 0.26, "#ffffff")
                for x in (1, 2, 3, 4, 5, 5.8)).mirrored()


def gator():
    """Its back is level with the origin, from x -24 to the hinge of its jaws there."""
    body = flat_topped([(-24, 2, 0, 1.2), (-17, 2.7, 0, 3), (-9, 3.2, 0, 4), (-2, 2.7, 0, 3),
                        (0.2, 2.5, 0, 2.4)], HIDE)
    plates = join(block((-x, 0, 0), (1.4, 2.8, 0.04), "#c8b868") for x in range(1, 24, 2))
    scutes = join(spike((-x, 2, -0.2), (-x - 0.3, 2.1, 0.6), 0.45, CREST)
                  for x in range(3, 23, 2))
    legs = join(pipe([(x, 2.4, -1.8), (x - 1, 4.4, -2.2), (x, 4.6, -5), (x, 4.6, -12)],
                     [1.2, 0.9, 0.7, 0.9], HIDE) for x in (-5, -16))
    eye = (blob((-0.8, 2.1, 0.3), 0.8, HIDE)
           + blob((-0.85, 2.1, 0.55), (0.6, 0.86, 0.5), CANDLE, "glow")
           + block((-0.85, 2.1, 0.6), (0.16, 1.74, 0.6), INK))
    jaw = (flat_topped([(0, 2.4, -1.3, 1.1), (6.2, 1.7, -1.3, 0.6)], BLOOD) + teeth(-1.4, -0.8))
    return body + plates + (scutes + legs + eye).mirrored() + jaw


def snout():
    """The upper jaw, 6.5 m from its hinge at the origin."""
    stripes = join(block((x, 0, 0), (1, 2.6, 0.04), CANDLE if x % 2 else DANGER, "glow")
                   for x in range(1, 6))
    return (flat_topped([(-0.2, 2.5, 0, 1), (5, 2, 0, 0.8), (6.5, 1.7, 0, 0.6)], HIDE) + stripes
            + teeth(-0.5, -1.3) + blob((5.9, 1.2, 0.05), 0.35, CREST, sides=5).mirrored())


def geyser():
    """A spout of ooze 3.4 m high across the track."""
    jets = join(flame((0, y, -0.6), (0, y * 1.2, top), 0.6, "#ffffff", "#ff4fd0")
                + blob((0, y * 1.1, top - 0.7), (0.7, 0.75, 0.5), DANGER, "glow", 6)
                for y, top in ((0, 3.6), (-1.1, 3), (1.1, 3.1)))
    return jets + glare((0, 0, 2), 2, "#8a1c78")


def vertebra():
    """Three metres of road; the origin is the middle of its top."""
    body = flat_topped([(-1.45, 2.5, 0, 1.4), (0, 2.2, 0, 1.1), (1.45, 2.5, 0, 1.4)], BONE)
    rib = tube([(0, 1.8, -0.5), (0, 3.6, -0.9), (0, 4.2, -3), (0, 3.2, -6.5)], [0.45, 0.4, 0.3, 0],
               BONE, sides=4, caps=False).paint(ramp((-6, "#6ac83c"), (-1, BONE)))
    disc = block((1.5, 0, -0.45), (0.5, 3.7, 0.94), "#8440e0")
    knob = spike((0, 1.9, -0.2), (-0.2, 2.2, 0.7), 0.4, BONE)
    return body + disc + (rib + knob).mirrored() + block((0, 0, 0), (1.6, 2.2, 0.03), "#d8c49c")


def fang():
    """A rib that curves from the origin over towards -y, to bite the middle of the track."""
    path = [(0, 0, -1.5), (0, 0.3, 0.3), (0, -0.4, 1.7), (0, -1.7, 2), (0, -3.3, 1)]
    return pipe(path, [0.5, 0.55, 0.48, 0.36, 0], BONE).paint_faces(
        lambda at, _: DANGER if at.y < -0.5 else None)


def arm():
    """A tentacle that reaches 9 m up from the origin, with its suckers to -y."""
    path = [(0.25 * sin(z), 0.3 * sin(z * 0.8), z) for z in range(-1, 9)] + [(0, 1.2, 8.8)]
    radii = [1.15 - 0.1 * i for i in range(len(path) - 1)] + [0]
    suckers = join(blob((x - radius * 0.6, y - radius * 0.6, z), radius * 0.42, CANDLE, "glow", 5)
                   for (x, y, z), radius in zip(path[2:-1], radii[2:]))
    return pipe(path, radii, INK, "gloss", 7).paint(ramp((0, "#8a2cb8"), (5, DANGER))) + suckers


def shoulder():
    """Where that tentacle comes up out of the ooze."""
    root = pipe([(0, 2.5, -14), (0, 1.6, -5), (0, 0.4, -1.5), (0, 0, 0)], [2, 1.6, 1.3, 1.15], INK)
    return root.paint(ramp((-8, "#4a1c8a"), (0, "#8a2cb8"))) + blob((0, 0, 0), 1.25, "#8a2cb8")


publish(
    "themed/swamp_traps", {
        "toadstool": toadstool(),
        "toad": toad(),
        "gator": gator(),
        "snout": snout(),
        "geyser": geyser(),
        "vertebra": vertebra(),
        "fang": fang(),
        "arm": arm(),
        "shoulder": shoulder(),
        "line": striped(4, 0.35, 0.06).turn(z=90),
    }, floating=("toadstool", "gator", "snout", "geyser", "vertebra", "fang", "arm", "shoulder",
                 "line"))
