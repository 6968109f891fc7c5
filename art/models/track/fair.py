"""Race day in the desert: the crowd, what flies over it, and the train that passes."""
import random
from math import cos, pi, sin

from kit.scenery import beam, lattice, panel, publish
from kit.shape import join
from kit.solids import box, cone, cylinder, extrude, lathe, polygons, rock, torus

NAVY, ORANGE, CYAN, WHITE, STEEL = "#121a2b", "#ff7a1a", "#27d3f5", "#f7f7f2", "#aab4c8"
RED, GOLD, TEAL, TIMBER, DARK_TIMBER = "#e8402d", "#ffc93c", "#1fa6a0", "#b98150", "#6e4226"
SHIRTS = [ORANGE, CYAN, WHITE, RED, GOLD, "#4a6fe0", "#58c25a", "#ff6fa0"]
SKINS = ["#f2c09a", "#d99a6c", "#9a6240", "#6e4630"]


def spectator(chance):
    """Stands on the origin; two in three have an arm in the air."""
    shirt, skin = chance.choice(SHIRTS), chance.choice(SKINS)
    body = lathe([(0.17, 0), (0.22, 0.7), (0.28, 1.2), (0.08, 1.3)], shirt, sides=4, caps=False)
    body = body.paint_faces(lambda centre, _: "#2c3e6a" if centre.z < 0.7 else None)
    head = rock((0.36, 0.36, 0.4), skin, roughness=0).move(z=1.46).paint_faces(
        lambda centre, _: DARK_TIMBER if centre.z > 1.54 else None)
    arms = [beam((0.2 * side, 0, 1.15), (0.45 * side, -0.1, chance.choice((0.7, 1.75, 1.8))), 0.1,
                 skin) for side in (-1, 1)]
    return join([body, head, *arms]).scale(chance.uniform(0.85, 1.05)).turn(
        z=chance.uniform(-45, 0))


def crowd(count, spacing, seed):
    chance = random.Random(seed)
    return join(spectator(chance).move((i - (count - 1) / 2) * spacing + chance.uniform(-0.2, 0.2),
                                       chance.uniform(-0.15, 0.15)) for i in range(count))


def awning(length, depth, stripes, colour):
    """Slopes down towards the track, and has a scalloped edge."""
    width = length / stripes
    strip = box((width, depth, 0.06)).turn(x=12) + extrude(
        [(-width / 2, 0), (0, -0.4), (width / 2, 0)], 0.04).move(0, -depth * 0.49, -depth * 0.1)
    return join(strip.paint((colour, WHITE)[i % 2]).move(x=width * (i - (stripes - 1) / 2))
                for i in range(stripes))


def grandstand():
    tiers = join((box((8, 1, 1 + 0.6 * i), TIMBER).move(z=-0.5 - 0.3 * i) + crowd(8, 0.95, i))
                 .move(0, i, 0.3 + 0.6 * i) for i in range(3))
    posts = join(beam((3.95, y, -0.5), (3.95, y, z), 0.12, WHITE)
                 for y, z in ((-0.5, 3.7), (2.5, 4.3)))
    return join([tiers, posts.mirrored("x"), awning(8.4, 3.6, 8, ORANGE).move(0, 1, 4),
                 box((8, 0.08, 1.1), NAVY).move(0, -0.55, 0.4),
                 panel(8, 0.12, CYAN).move(0, -0.6, 0.8)])


def tent():
    roof = lathe([(2.5, 1.9), (2.5, 2.2), (0.9, 3), (0, 4)], WHITE, sides=12).paint_faces(
        lambda centre, _: TEAL if centre.to_2d().length > 0.1 and int(
            centre.to_2d().angle_signed((1, 0)) % (2 * pi) / (pi / 6) + 0.5) % 2 else None)
    poles = beam((1.6, 1.6, -0.3), (1.6, 1.6, 2), 0.08, WHITE).ring(4)
    counter = box((2.4, 0.7, 1.1), ORANGE, bevel=0.03).move(0, -1, 0.35)
    return roof + poles + counter + crowd(2, 1, 7)


def balloon(first, second):
    gores = 12
    profile = [(0.9, 2), (3.4, 5), (4.7, 8), (4.4, 10.6), (2.6, 12.5), (0, 13.1)]
    skin = lathe(profile, first, sides=gores, caps=False).paint_faces(
        lambda centre, _: second if int(
            centre.to_2d().angle_signed((1, 0)) % (2 * pi) / (2 * pi / gores) + 0.5) % 2 else None)
    ropes = beam((0.5, 0.5, 0.8), (0.65, 0.65, 2.1), 0.06, DARK_TIMBER).ring(4)
    return skin.smooth() + ropes + box((1.2, 1.2, 0.9), TIMBER).move(z=0.45)


def bunting():
    """Spans the track, high enough for a rider on the ground and for his camera."""
    def sag(y):
        return 4.6 + 0.7 * (y / 2.8) ** 2

    stops = [0.56 * i for i in range(-5, 6)]
    flags = [polygons([(0, a, sag(a)), (0, (a + b) / 2, sag(a) - 0.6), (0, b, sag(b))],
                      [(0, 1, 2), (2, 1, 0)], SHIRTS[i % 5], "glow")
             for i, (a, b) in enumerate(zip(stops, stops[1:]))]
    return join(flags) + beam((0, 2.8, -0.5), (0, 2.8, 5.4), 0.07, WHITE).mirrored()


def hoop():
    """The origin is the middle of the ring; its mast stands behind the track, 24 m tall."""
    radius, lamps = 5.5, 16
    ring = torus(radius, 0.32, ORANGE, "gloss", sides=2 * lamps, rings=5).smooth().turn(y=90)
    bulbs = join(rock((0.5,) * 3, "#fff2b0", "glow", roughness=0).move(
        -0.25, radius * cos(2 * pi * i / lamps), radius * sin(2 * pi * i / lamps))
        for i in range(lamps))
    mast = lattice(24, 0.9, 0.25, 10, 0.16, WHITE).move(0, radius + 0.4, -24)
    return ring + bulbs + mast


def wheels(places, radius):
    wheel = cylinder(radius, 0.16, RED, sides=8).turn(x=90).move(0, -0.85, radius)
    return join(wheel.move(x=x) for x in places)


def locomotive():
    """Runs towards -x, with the top of its funnel at (-2.4, 4.2)."""
    boiler = cylinder(0.9, 4.2, TEAL, "gloss", 10).smooth() + join(
        cylinder(0.94, 0.16, GOLD, "gloss", 10).move(z=z) for z in (0, 1.6, 3.2))
    funnel = lathe([(0.28, 2.6), (0.3, 3.2), (0.7, 3.9), (0.45, 4.2)], NAVY, sides=8)
    cab = box((2, 2.1, 2.4), RED).move(z=2.3) + box((2.5, 2.4, 0.2), NAVY).move(z=3.6) + panel(
        1.1, 0.8, "#ffe9b0", "glow").move(0, -1.06, 2.8)
    plough = extrude([(-4.6, 0.1), (-3.2, 0.1), (-3.2, 1.2)], 2, RED)
    lamp = cone(0.3, 0.3, "#fff2b0", "glow", 6).turn(y=-90).move(-3.2, 0, 2)
    return join([boiler.turn(y=90).move(-3.2, 0, 2), funnel.move(x=-2.4), cab.move(x=2), plough,
                 lamp, box((6.6, 1.7, 0.5), NAVY).move(z=0.95), wheels((-2.6, -1.5), 0.45),
                 wheels((0.1, 1.9), 0.8)])


def carriage(colour):
    windows = join(panel(0.8, 0.8, "#33405e").move(x, -1.06, 2.3)
                   for x in (-2.6, -1.3, 0, 1.3, 2.6))
    roof = extrude([(-1.25, 0), (1.25, 0), (0.7, 0.4), (-0.7, 0.4)], 7.6, WHITE).turn(z=90)
    return join([box((7, 2.1, 2.2), colour).move(z=2), windows, roof.move(z=3.1),
                 box((8, 1.6, 0.3), NAVY).move(z=0.8), wheels((-2.7, -1.7, 1.7, 2.7), 0.4)])


publish("track/fair", {
    "grandstand": grandstand(), "crowd": crowd(5, 0.9, 11), "tent": tent(), "bunting": bunting(),
    "balloon": balloon(ORANGE, WHITE), "blueballoon": balloon(CYAN, GOLD), "hoop": hoop(),
    "train": locomotive() + join(carriage(colour).move(x=7.3 + 8 * i)
                                 for i, colour in enumerate((GOLD, RED, GOLD, RED))),
}, floating=["balloon", "blueballoon", "hoop", "bunting"])
