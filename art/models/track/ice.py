"""Obstacles and landmarks of the ice levels. What is ridden on has its top at z = 0."""
import random
from dataclasses import replace
from math import cos, pi, sin

from mathutils import Vector

from kit.scenery import beam, crag, display_font, lattice, panel, publish, ramp
from kit.shape import Shape, join, mix
from kit.solids import box, cone, cylinder, extrude, lathe, lettering, polygons, rock, tube

SNOW, PALE, BLUE, DEEP = "#f7fcff", "#a8f2ff", "#3fb0f2", "#1670d0"
RED, ORANGE, NAVY, WOOD, GOLD = "#e8262d", "#ff7a1a", "#121a2b", "#8a5a3c", "#ffc93c"
FONT = display_font()


def snowed_on(shape):
    return shape.paint_faces(lambda _, normal: SNOW if normal.z > 0.55 else None)


def serac(radius, top, seed, bottom=-34):
    """A column of ice that reaches the floor from any track."""
    chance = random.Random(seed)
    rings = [(1.7, bottom), (1.3, top - 18), (1.1, top - 12), (1.15, top - 8), (0.92, top - 4.5),
             (1.02, top - 1.4), (0.8, top - 0.3), (0.2, top + 0.5)]
    column = crag([(radius * share, z) for share, z in rings], seed, 9, 0.24).warp(
        lambda point: (point.x, point.y, point.z + chance.uniform(-0.15, 0.15) * (top - point.z)))
    return snowed_on(column.paint_faces(lambda centre, _: mix(
        DEEP, PALE, 0.8 + (centre.z - top) / 18 + chance.uniform(-0.18, 0.18))))


def stripes(length, width, count):
    return join(box((length / count, width, 0.06), (RED, SNOW)[i % 2])
                .move(x=length * ((i + 0.5) / count - 0.5)) for i in range(count))


def spike(length, radius):
    return lathe([(0, -length), (radius * 0.55, -length * 0.45), (radius, 0)], sides=5).paint(
        ramp((-length, SNOW), (0, BLUE)))


def icicle():
    """Red at the point, like all that can hurt."""
    return spike(3, 0.5).paint(ramp((-1.6, RED), (0, SNOW))).made_of("glow")


def overhang():
    """A cliff behind the track whose brow hangs 6.5 m over it."""
    brow = join(rock((7, 11, 3.6), seed=i, detail=2).move(x, 3, 7.9)
                for i, x in enumerate((-4, 0, 4)))
    fringe = join(spike(1 + i * 7 % 5 * 0.4, 0.3).move(i * 1.3 - 5.2, 2.6 + i % 2, 6.7)
                  for i in range(9))
    return join([snowed_on(brow.paint(ramp((5, BLUE), (9, PALE)))), fringe,
                 serac(3.6, 10, 1).move(-3, 8.2), serac(3.4, 11, 2).move(3, 8.4)])


def cracked(length, seed):
    """A face of splinters, each of its own shade, with white showing between them."""
    chance = random.Random(seed)
    half = length // 2
    grid = {(x, y): Vector((x + chance.uniform(-0.7, 0.7) * (abs(x) < half),
                            y + chance.uniform(-0.7, 0.7) * (y == 0), 0.01))
            for x in range(-half, half + 1, 2) for y in (-2, 0, 2)}

    def splinter(*cells):
        middle = sum((grid[cell] for cell in cells), Vector()) / 3
        return polygons([grid[cell].lerp(middle, 0.06) for cell in cells], [(0, 1, 2)],
                        mix(BLUE, PALE, chance.uniform(0, 0.7)), "gloss")
    return join(splinter((x, y), (x + 2, y), (x, y + 2))
                + splinter((x + 2, y), (x + 2, y + 2), (x, y + 2))
                for x in range(-half, half, 2) for y in (-2, 0))


def sheet():
    """8 m of thin ice."""
    pane = box((7.9, 4.6, 0.4), material="gloss", bevel=0.08).move(z=-0.2).paint(
        ramp((-0.4, DEEP), (0, SNOW)))
    fringe = join(spike(0.6 + i * 3 % 4 * 0.35, 0.22).move(i - 3.5, -2, -0.35) for i in range(8))
    return pane + cracked(8, 1) + (fringe + stripes(7.8, 0.25, 8).move(y=2.1)).mirrored()


def floe():
    """20 m of ice on a keel."""
    deck = box((19.9, 4.8, 1.2), material="gloss", bevel=0.1).move(z=-0.6).paint(
        ramp((-1.2, BLUE), (0, SNOW)))
    keel = join(crag([(1.4, -16), (2.6, -6), (2.2, -1)], i, 6).scale(1.4, 0.9, 1).move(x=x)
                for i, x in enumerate((-6.5, 0, 6.5))).paint(ramp((-9, DEEP), (-1, BLUE)))
    return deck + keel + cracked(20, 2) + stripes(19.8, 0.25, 20).move(y=2.2).mirrored()


def snowball():
    return rock((2.8, 2.8, 2.8), SNOW, seed=4, detail=2, roughness=0.1).paint_faces(
        lambda centre, _: RED if abs(centre.x + centre.z * 0.5) < 0.35 else None)


def chute():
    """Falls 3 m from a cave at y = 14 to the track's edge at y = 2."""
    bed = extrude([(2, -0.02), (16, 3.48), (16, 2), (2, -1.2)], 3.6, BLUE, "gloss").turn(z=90)
    rail = stripes(14.4, 0.3, 12).scale(1, 1, 9).turn(y=-14, z=90).move(1.9, 9.2, 1.9)
    mouth = [(2.5 * cos(pi * i / 6), 12, 3.6 + 3.4 * sin(pi * i / 6)) for i in range(-1, 8)]
    dark = extrude([(x, z) for x, _, z in mouth], 0.1, "#0c2250", "glow").move(y=12.2)
    return join([bed, rail.mirrored("x"), snowed_on(tube(mouth, 0.7, BLUE, sides=5)), dark,
                 serac(4.4, 10, 5).move(y=17), serac(2, 0, 6).move(y=8),
                 box((5, 4, 4.6), BLUE, bevel=0.5).move(0, 14.3, 4.6),
                 stripes(4, 0.3, 8).turn(z=90).move(x=1.8).mirrored("x")])


def plate():
    return join(stripes(4, 0.5, 8).turn(z=90 + 180 * i).move(x=i * 0.5 - 0.5) for i in range(3))


def falls():
    """The cliff behind `torrent`."""
    return serac(4.5, 14, 7).move(y=5) + serac(3, 16, 8).move(-5.5, 2.5) + serac(
        3.2, 12, 9).move(5.8, 2.5)


def torrent():
    """4 m wide, from the origin outwards and 44 m down."""
    path = [(3, 0.2), (0, 0.2), (-1, -0.6), (-1.8, -4), (-2.6, -14), (-4.4, -44)]
    water = polygons([(x, y, z) for y, z in path for x in (-2, 2)],
                     [(i, i + 2, i + 3, i + 1) for i in range(0, 10, 2)], material="torrent")
    return Shape(water.points, [replace(face, uvs=tuple(
        ((water.points[i].y + water.points[i].z) / 9, i % 2) for i in face.corners))
        for face in water.faces])


def grandstand():
    chance = random.Random(3)

    def fan(x, row):
        coat = chance.choice((RED, ORANGE, GOLD, "#27d3f5", "#3dd66b", "#7a4cf0"))
        figure = join([cone(0.26, 0.8, coat, sides=4, top=0.3),
                       rock((0.45, 0.45, 0.45), "#f2c49c", roughness=0).move(z=1),
                       beam((0.2, 0, 0.7), (0.45, -0.1, chance.choice((0.2, 1.3))), 0.12,
                            coat).mirrored("x")])
        return figure.move(x + chance.uniform(-0.2, 0.2), row * 1.1, row * 0.8)
    steps = join(box((14, 1.1, 0.8), WOOD).move(0, row * 1.1, row * 0.8 - 0.4) for row in range(3))
    roof = join(box((1.8, 4.4, 0.15), (RED, SNOW)[i % 2]).move(x=1.8 * i - 6.3) for i in range(8))
    return join([steps, roof.turn(x=10).move(0, 1.1, 4.4),
                 beam((6.8, 2.7, -30), (6.8, 2.7, 4.6), 0.3, RED).mirrored("x"),
                 beam((6.8, -0.4, -30), (6.8, -0.4, 4.1), 0.3, RED).mirrored("x"),
                 box((14, 0.1, 1.1), NAVY).move(0, -0.65, -0.3),
                 lettering("VANTOREL OPEN", 1, GOLD, "glow", font=FONT).move(0, -0.72, -0.3),
                 *(fan(x, row) for row in range(3) for x in range(-6, 7))])


def tower():
    """The judges' box; its floor is at z = 0."""
    cabin = box((4.6, 4.6, 3), RED, bevel=0.1).move(z=1.5) + join(
        panel(1.1, 1.2, "#ffe9a0", "glow").move(x, -2.32, 1.8) for x in (-1.3, 0, 1.3)).ring(4)
    return join([lattice(36, 3.4, 1.8, 9, 0.3, WOOD).move(z=-36), cabin,
                 cone(4, 1.8, SNOW, sides=4).move(z=3), pennant(3).move(z=4.6)])


def pennant(height):
    cloth = extrude([(0, 0), (height * 0.6, -height * 0.16), (0, -height * 0.34)], 0.05, ORANGE)
    return cylinder(height * 0.018, height, SNOW, sides=5) + cloth.move(z=height)


def marker(metres):
    """A distance board beside the landing slope."""
    board = box((1.7, 0.1, 1.1), RED, bevel=0.03) + lettering(
        str(metres), 1, SNOW, "glow", font=FONT).move(y=-0.07)
    post = beam((0, 0.1, -1), (0, 0.1, 1.5), 0.1, NAVY)
    return (board.move(z=1.7) + post).turn(z=-40).move(y=2.6)


def summit():
    board = box((6, 0.2, 1.5), NAVY, bevel=0.05) + lettering(
        "SUMMIT", 1.4, GOLD, "glow", font=FONT).move(y=-0.12)
    return serac(4, 1, 11, -40) + (pennant(8) + board.move(0, -0.3, 3.2)).turn(z=-45)


publish("track/ice", {
    "icicle": icicle(), "overhang": overhang(), "sheet": sheet(), "floe": floe(),
    "snowball": snowball(), "chute": chute(), "plate": plate(), "falls": falls(),
    "torrent": torrent(), "grandstand": grandstand(), "tower": tower(), "summit": summit(),
    "serac": serac(3, 0, 12), **{f"marker{metres}": marker(metres) for metres in (40, 50, 60, 70)},
}, floating=["icicle", "overhang", "sheet", "floe", "snowball", "chute", "plate", "falls",
             "torrent", "grandstand", "tower", "summit", "serac"])
