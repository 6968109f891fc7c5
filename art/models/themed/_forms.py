"""The colours and motifs that recur all over Pellwyn Ride. Whatever has a face looks along +x."""
from math import atan2, cos, pi, sin, sqrt

from mathutils import Vector

from kit.shape import join, mix
from kit.solids import box, extrude, lathe, loft, polygons, sphere, tube

BONE, INK, IRON, CHROME, GOLD = "#f4ead0", "#1c1428", "#403a58", "#d5dcec", "#ffc93c"
PUMPKIN, BLOOD, VIOLET, WOOD, DARK_WOOD = "#ff7f17", "#d81e3c", "#8440e0", "#a86a3c", "#5e3630"
SLIME, CANDLE, EMBER, SPECTRE = "#9dff2e", "#ffe35a", "#ff5a14", "#5cf5e0"


def blob(at, size, colour, material="matte", sides=8):
    """A smooth ellipsoid; `size` is one radius or three."""
    radii = size if isinstance(size, tuple) else (size,)
    return sphere(1, colour, material, sides, sides // 2 + 1).scale(*radii).move(*at).smooth()


def block(at, size, colour, material="matte", bevel=0):
    return box(size, colour, material, bevel).move(*at)


def pipe(path, radius, colour, material="matte", sides=6):
    return tube(path, radius, colour, material, sides).smooth()


def spike(root, tip, radius, colour, material="matte", sides=4):
    return tube([root, tip], [radius, 0], colour, material, sides, caps=False)


def bone(start, end, radius):
    """A shaft with a pair of knuckles at each end."""
    along = (Vector(end) - Vector(start)).normalized()
    across = along.cross(Vector((0, 1, 0.01))).normalized() * radius * 0.9
    return pipe([start, end], radius, BONE,
                sides=5) + join(blob(Vector(tip) + across * side, radius * 1.45, BONE, sides=5)
                                for tip in (start, end) for side in (-1, 1))


def skull(eyes=SLIME, sides=10):
    """Of radius 1 about the origin."""
    socket = blob((0.72, 0.38, -0.02), (0.24, 0.3, 0.33), INK, sides=min(sides, 8))
    pupil = blob((0.92, 0.42, -0.04), (0.08, 0.13, 0.15), eyes, "glow", 4)
    teeth = join(block((0.86 - y * y, y, -0.72), (0.14, 0.19, 0.3), "#ffffff")
                 for y in (0.11, 0.33))
    return (blob((0, 0, 0.12), (1, 0.92, 0.9), BONE, sides=sides)
            + block((0.42, 0, -0.45), (0.95, 1, 0.4), BONE, bevel=0.1)
            + block((0.38, 0, -0.76), (0.8, 0.8, 0.3), INK)
            + block((0.38, 0, -0.98), (0.95, 0.9, 0.2), BONE)
            + spike((0.88, 0, -0.46), (0.93, 0, -0.12), 0.17, INK, sides=3)
            + (socket + pupil + teeth).mirrored())


def carving():
    """A lantern's glowing face, wrapped round a sphere of radius 1."""
    def cut(outline):
        points = [(sqrt(1.07 - y * y - z * z), y, z) for y, z in outline]
        return polygons(points, [range(len(points))], CANDLE, "glow")

    grin = [(0, -0.2, -0.6), (0.16, -0.32, -0.48), (0.32, -0.17, -0.56), (0.48, -0.24, -0.38),
            (0.7, 0, -0.04)]
    mouth = join(cut([(y0, low0), (y1, low1), (y1, top1), (y0, top0)])
                 for (y0, top0, low0), (y1, top1, low1) in zip(grin, grin[1:]))
    return (mouth + cut([(0.12, 0.1), (0.55, 0.14), (0.45, 0.52)])).mirrored()


def pumpkin(ribs=8, rings=6):
    """A carved lantern of radius 1 about the origin."""
    def ribbed(point):
        depth = 0.94 + 0.06 * cos(ribs * atan2(point.y, point.x))
        return Vector((point.x * depth, point.y * depth, min(point.z, 0.93)))

    def shade(point):
        return mix("#c93f0c", PUMPKIN, (point.length - 0.88) * 9)

    shell = sphere(1, sides=2 * ribs, rings=rings).turn(z=90 / ribs).warp(ribbed).paint(shade)
    stalk = tube([(0, 0, 0.85), (0, 0, 1.2), (-0.2, 0.1, 1.4)], [0.2, 0.11, 0.1], "#4f9a2c",
                 sides=4)
    return (shell.smooth() + stalk + carving()).scale(1, 1, 0.85)


def flame(root, tip, radius, hot=CANDLE, cool=EMBER):
    root, tip = Vector(root), Vector(tip)
    sway = (tip - root).cross(Vector((0, 0.1, 0)))
    path = [root, root.lerp(tip, 0.25) + sway, root.lerp(tip, 0.6) - sway * 0.5, tip + sway]
    tongue = tube(path, [radius * 0.5, radius, radius * 0.6, 0], material="glow", sides=4,
                  caps=False)
    return tongue.paint(lambda point: mix(hot, cool,
                                          1.5 * (point - root).length / (tip - root).length))


def wing(colour, material="matte"):
    """A bat's wing, 1 long, reaching from the origin along +x in the upright plane."""
    return extrude([(0, 0.1), (0.4, 0.48), (1, 0.3), (0.76, 0.18), (0.72, -0.06), (0.52, 0.05),
                    (0.38, -0.18), (0.22, -0.04), (0, -0.16)], 0.03, colour, material)


def ribbed_wing(colour, ribs):
    """The same with its finger bones, for wings that are seen large."""
    knuckle = (0.4, 0, 0.48)
    fingers = join(spike(knuckle, (x, 0, z), 0.035, ribs)
                   for x, z in ((1.04, 0.29), (0.74, -0.1), (0.38, -0.23), (0.42, 0.62)))
    return wing(colour, "gloss") + fingers + pipe([(0, 0, 0.1), knuckle], 0.04, ribs, sides=5)


def bat():
    """One metre across, seen from -y."""
    side = (wing("#3a2460").scale(0.48).turn(y=-12)
            + spike((0.04, 0, 0.05), (0.07, 0, 0.2), 0.04, INK)
            + block((0.035, -0.07, 0.03), (0.03, 0.03, 0.03), CANDLE, "glow"))
    return side.mirrored("x") + blob((0, 0, 0), (0.08, 0.08, 0.11), INK, sides=5)


def coffin(low, high, colour, material="matte", size=1):
    """A slice of a coffin that lies along x, 2 long, with its head at +x."""
    half = [(-1, 0.2), (0.45, 0.38), (1, 0.22)]
    outline = half + [(x, -y) for x, y in reversed(half)]
    return loft([[(x * size, y * size, z) for x, y in outline] for z in (low, high)], colour,
                material, bevel=0.015)


def cross(height, colour, material="matte"):
    """Stands on the origin, seen from -y."""
    bar = height * 0.16
    return (block((0, 0, height / 2), (bar, bar * 0.8, height), colour, material)
            + block((0, 0, height * 0.7), (height * 0.6, bar * 0.7, bar), colour, material))


def ragged(profile, colour, depth, sides=12):
    """A lathed garment whose first ring is cut into points."""
    def tear(point):
        tooth = round(atan2(point.y, point.x) * sides / (2 * pi) - 0.5) % 2
        return point - Vector((0, 0, depth * tooth * (abs(point.z - profile[0][1]) < 1e-4)))
    return lathe(profile, colour, sides=sides).warp(tear).smooth()


def arc(centre, radius, start, end, steps, y=0):
    """Points in an upright plane about (x, z), from one angle to another in degrees."""
    angles = [(start + (end - start) * i / steps) * pi / 180 for i in range(steps + 1)]
    return [(centre[0] + radius * cos(a), y, centre[1] + radius * sin(a)) for a in angles]
