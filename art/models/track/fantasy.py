"""Obstacles and landmarks of the fantasy levels. What is ridden on has its top at z = 0."""
from math import cos, pi, sin

from kit.scenery import beam, crag, panel, publish, ramp
from kit.shape import join
from kit.solids import box, cone, cylinder, extrude, lathe, torus, tube

CREAM, GOLD, VIOLET, DUSK = "#fff0dc", "#ffc93c", "#6a45c8", "#4b2f96"
GLOW, RED, LILAC, WOOD = "#9dfff4", "#f0284e", "#cdb4f4", "#c88a54"


def isle(radius, seed):
    rings = [(0, -1.5), (0.4, -0.9), (0.75, -0.5), (0.98, -0.14), (1.04, -0.1), (0.95, 0)]
    mass = crag([(radius * r, radius * z) for r, z in rings], seed, 9, 0.12)
    return mass.paint(ramp((-1.4 * radius, DUSK), (0, "#c884c4"))).paint_faces(
        lambda centre, _: "#4fd48c" if centre.z > -0.13 * radius else None)


def gem(height):
    return lathe([(0, -height / 2), (height * 0.26, 0), (0, height / 2)], material="glow",
                 sides=6, caps=False).paint_faces(
        lambda centre, normal: ramp((-1.2, "#2a62e8"), (1, GLOW))(normal.xxx * 0.7 + normal))


def chevron(colour):
    return extrude([(-0.5, -0.9), (0, -0.9), (0.6, 0), (0, 0.9), (-0.5, 0.9), (0.1, 0)], 0.04,
                   colour, "glow").turn(x=90)


def paving(length, colours, rim):
    """Boards or flagstones between two kerbs."""
    count = round(length)
    boards = join(box((0.96, 4.2, 0.3), colours[i % 2], bevel=0.03)
                  .move(i + 0.5 - count / 2, 0, -0.15)
                  for i in range(count))
    return boards + box((length, 0.3, 0.55), rim, bevel=0.05).move(0, 2.2, -0.2).mirrored()


def raft():
    """12 m of flagstones on a rock."""
    keel = crag([(0, -4), (1.5, -2), (2.3, -0.3)], 3, 8, 0.1).scale(2.5, 0.95, 1).paint(
        ramp((-4, DUSK), (0, "#b070c4")))
    post = cylinder(0.12, 0.9, GOLD, sides=5) + gem(0.7).move(z=1.3)
    return join([paving(12, (LILAC, "#b498e8"), GOLD), keel,
                 box((11.6, 4.74, 0.12), GLOW, "glow").move(z=-0.25),
                 post.move(5.7, 2.2).mirrored("x"), torus(1.2, 0.08, GLOW, "glow", 12, 4).scale(
                     1, 1, 0.3)])


def plank():
    """16 m long, about its axle. The striped ends say that it will move."""
    ends = join(box((0.5, 4.74, 0.6), (RED, CREAM)[i % 2]).move(7.76 - 0.5 * i, 0, -0.29)
                for i in range(3))
    wheel = cylinder(0.8, 0.3, GOLD, "metal", 10) + box((2, 0.3, 0.26), GOLD, "metal").move(
        z=0.15).ring(4)
    return join([paving(16, (WOOD, "#b07444"), VIOLET), ends.mirrored("x"),
                 wheel.turn(x=90).move(0, -2.35, -0.5).mirrored()])


def pivot():
    stand = extrude([(-1.6, -5), (1.6, -5), (0.4, -0.4), (-0.4, -0.4)], 3.6, LILAC, bevel=0.1)
    return stand + isle(3.4, 2).move(z=-4.9)


def petal():
    """6 m of a bridge that folds up about its far edge, which lies along the x axis."""
    boards = paving(6, ("#ff9ad0", "#f478bc"), GOLD).scale(0.98, 1, 1)
    marks = chevron(CREAM).move(x=-1.5) + chevron(CREAM).move(x=1.5)
    underside = box((5.8, 4.2, 1.5), bevel=0.3).move(z=-1.05).paint(
        ramp((-1.8, DUSK), (-0.3, "#d890c8"))) + marks.move(z=-1.8)
    return (boards + marks + underside).move(y=-2.3)


def runes():
    """Marks on 20 m of track."""
    return join(chevron(GLOW).move(x, 0, 0.02) for x in range(-9, 10, 3))


def cap():
    """Flat for 5 m around its middle. Its stalk is a spring."""
    dome = lathe([(1, -1.2), (5.4, -1.5), (5.7, -1), (5.5, -0.35), (5, 0), (0, 0)], sides=20,
                 material="gloss", caps=False).smooth().paint(ramp((-1.5, "#b01860"), (0, RED)))
    spots = cylinder(0.6, 0.03, CREAM, sides=10).move(x=3.9).ring(9) + cylinder(
        0.4, 0.03, CREAM, sides=8).move(2.4, 0.8).ring(6)
    target = torus(1.4, 0.14, GLOW, "glow", 16, 4).scale(1, 1, 0.3) + chevron(GLOW)
    coil = tube([(1.5 * cos(pi * i / 4), 1.5 * sin(pi * i / 4), -1.2 - 0.13 * i) for i in range(44)],
                0.2, GOLD, "metal", 4)
    return join([dome, spots, target, coil, cylinder(0.9, 7, CREAM, sides=8).smooth().move(z=-8)])


def ring():
    """Stands across the track, to be flown through."""
    stud = gem(1.6).turn(y=90).move(x=6.2)
    band = torus(5, 0.3, GOLD, "gloss", 24, 5).smooth() + torus(4.6, 0.1, GLOW, "glow", 24, 3)
    return (band + stud.ring(8)).turn(y=90)


def mill():
    body = cone(2.4, 8, CREAM, sides=8, top=1.6) + cone(2.3, 3.4, "#5b4be0", sides=8).move(z=8)
    return join([isle(6, 4), body, beam((0, 0, 7.5), (0, -2.6, 7.5), 0.4, WOOD),
                 panel(1.1, 2, DUSK).move(0, -2.26, 1),
                 panel(0.7, 1, GOLD, "glow").move(0, -1.9, 4.6)])


def sails():
    cloth = join(box((1.5, 0.08, 1.1), (RED, CREAM)[i % 2]).move(0.85, 0, 1.8 + 1.1 * i)
                 for i in range(4))
    return (cloth + beam((0, 0, 0), (0, 0, 6), 0.2, WOOD)).ring(4, "y")


def spring():
    """An isle whose pond spills over the edge at the origin."""
    return (isle(6, 5) + cylinder(3.6, 0.15, "#5fd4fa", "glow", 9).move(y=-1)).move(y=5.2)


PIECES = {
    "raft": raft(), "plank": plank(), "pivot": pivot(), "petal": petal(), "runes": runes(),
    "cap": cap(), "isle": isle(4, 1), "ring": ring(), "mill": mill(), "sails": sails(),
    "gem": gem(3), "spring": spring(),
}
publish("track/fantasy", PIECES, floating=PIECES)
