"""The two showrooms, their turntable, and the ride's entrance that the menu flies up to."""
import random

from kit.scenery import beam, halo, panel, publish, ramp
from kit.shape import join, mix
from kit.solids import cylinder, extrude, lathe, polygons, rock, torus, tube
from models.themed._bike_parts import spokes, wheel
from models.themed._forms import (BLOOD, BONE, CANDLE, CHROME, DARK_WOOD, GOLD, INK, IRON, SLIME,
                                  VIOLET, arc, bat, blob, block, bone, coffin, cross, pumpkin,
                                  ribbed_wing, skull, spike)
from models.themed._props import facing_out, fire, lantern, lit_arch

FLOOR, BACK = -0.3, 4.5


def haze(at, radius, colour):
    return halo(radius, colour).turn(x=90).move(*at)


def tiles(columns, rows, size, colour, stagger=0):
    """A flat field of separate quads, so that light and shade can be painted over it."""
    def tile(column, row):
        x, y = (column + stagger * (row % 2)) * size[0], row * size[1]
        right, top = x + size[0] - 0.04, y + size[1] - 0.04
        return polygons([(x, y, 0), (right, y, 0), (right, top, 0), (x, top, 0)], [(0, 1, 2, 3)],
                        colour(column, row))
    return join(tile(column, row) for column in columns for row in rows)


def room(floor_colours, wall_colours):
    """Brightest about the turntable, and wide enough for the widest screen."""
    chance = random.Random(1)

    def flagstone(column, row):
        return mix(floor_colours[(column + row) % 2], INK, (abs(column + 0.5) + abs(row)) / 12)

    def brick(column, row):
        return mix(mix(*wall_colours, chance.random()), INK, (abs(column) + row * 0.5) / 13)

    floor = (tiles(range(-11, 11), range(-6, 5), (1.1, 1), flagstone)
             + panel(30, 16, INK).turn(x=-90).move(z=-0.02))
    wall = (tiles(range(-11, 11), range(14), (1.2, 0.6), brick, 0.5).turn(x=90)
            + panel(30, 20, INK).move(y=0.03))
    return (floor + wall.move(y=BACK)).move(z=FLOOR)


def barred_window(low, high):
    frame = tube([(1, 0, 0), *arc((0, 2), 1, 0, 180, 6), (-1, 0, 0), (1, 0, 0)], 0.16, "#8d8cc0",
                 sides=4)
    bars = join(panel(0.07, 2.9, INK).move(x, -0.1, 1.45) for x in (-0.45, 0, 0.45))
    return (frame + lit_arch(2, 3, low, high).move(y=-0.05) + bars
            + panel(2, 0.07, INK).move(0, -0.1, 1.7))


def cobweb():
    """Hangs in a corner at the origin, towards +x and down."""
    strands = [beam((0, 0, 0), end, 0.015, BONE) for end in arc((0, 0), 1.5, 0, -90, 4)]
    return join(strands + [tube(arc((0, 0), radius, 0, -90, 4), 0.01, BONE, sides=3)
                           for radius in (0.45, 0.85, 1.25)])


def lit_pumpkin(size, x, y, turn):
    return (pumpkin().scale(size).turn(z=turn - 90).move(x, y, FLOOR + size * 0.8)
            + halo(size * 3.4, "#8a420c").move(x, y, FLOOR + 0.02 + size / 50))


def garage():
    pillar = lathe([(0.6, FLOOR), (0.6, 0.3), (0.42, 0.45), (0.42, 3.6), (0.8, 4.2), (0.8, 8)],
                   "#7672b0", sides=6)
    sconce = (facing_out(skull(SLIME)).scale(0.26).move(0, -0.55, 2.1)
              + fire(0.8, CANDLE, "#4be02a").move(0, -0.55, 2.3)
              + haze((0, -0.9, 2.6), 1.3, "#3c7a0c"))
    bay = (pillar + sconce).move(2.5, BACK - 0.4) + cobweb().move(2.9, BACK - 0.1, 4.1)
    bay += barred_window("#ff7f17", "#8a2cc8").move(5.6, BACK, 1.1)
    tyre = wheel(0.24, CHROME, spokes(6, 0.02, CHROME), knobs=12)
    tyres = join(tyre.turn(x=90).move(-3.5 + 0.06 * (i % 2), 2.2, FLOOR + 0.13 + 0.25 * i)
                 for i in range(4))
    bench = (coffin(0.55, 0.85, "#8a4a34", size=1.2)
             + block((0.8, 0, 0.12), (0.16, 0.5, 0.86), DARK_WOOD).mirrored("x")
             + block((-0.4, 0, 1), (0.7, 0.32, 0.3), BLOOD, "gloss", 0.04)
             + bone((0.15, -0.1, 0.9), (0.6, -0.15, 0.9), 0.03)
             + lantern().scale(0.8).move(0.8, 0, 1.1) + haze((0.8, -0.4, 1.1), 0.9, "#a05a14"))
    drum = (lathe([(0.42, FLOOR), (0.46, 0.25), (0.42, 0.8)], GOLD, "gloss", 10)
            + cylinder(0.37, 0.82, SLIME, "glow", 10))
    return (room(("#6a62a8", "#585098"), ("#4a4488", "#6660a8")) + bay.mirrored("x") + tyres
            + barred_window("#2ad8c8", "#3a3ab8").scale(1.25).move(0, BACK, 0.5)
            + bench.move(3.9, 2.9) + drum.move(-4.6, 3)
            + tyre.turn(x=-14, z=20).move(-2.8, 1.9, 0.1) + bat().move(-1.5, 3.6, 3.3)
            + bat().scale(0.7).move(1.4, 3.8, 3.6) + lit_pumpkin(0.45, 3.1, 1.3, -25)
            + lit_pumpkin(0.3, -3.5, 0.9, 30))


def curtain():
    """Drawn aside to the right."""
    def fold(i):
        path = [(3.5 + i * 0.42, 0, FLOOR), (3.7 + i * 0.36, 0, 1.2), (2.6 + i * 0.5, 0, 2.9),
                (1.4 + i * 0.66, 0, 5.6)]
        return tube(path, [0.3, 0.24, 0.36, 0.46], sides=6,
                    caps=False).smooth().move(y=0.12 * (i % 2))

    cloth = (join(map(fold, range(6)))
             .paint(ramp((FLOOR, "#70102c"), (2.5, "#d81e3c"), (5.6, "#70102c"))))
    return cloth + torus(1, 0.07, GOLD, "gloss", 12, 4).scale(1.2, 0.42, 1).move(4.6, 0.05, 1.2)


def parlour():
    candle = cylinder(0.05, 0.3, BONE, sides=6) + fire(0.24).move(z=0.3)
    arms = (tube(arc((0, 1.7), 0.4, 180, 360, 6), 0.03, GOLD, "gloss")
            + join(candle.move(x, 0, z) for x, z in ((-0.4, 1.7), (0, 1.9), (0.4, 1.7))))
    candelabra = lathe([(0.3, FLOOR), (0.05, -0.1), (0.04, 0.7), (0.1, 0.8), (0.03, 0.9),
                        (0.03, 1.9)], GOLD, "gloss", 8)
    candelabra += arms + haze((0, -0.2, 2.1), 1.1, "#a05a14")
    moon = cylinder(1.7, 0.05, material="glow",
                    sides=28).turn(x=90).paint(ramp((-1.7, "#ff9a3a"), (1.2, "#fff6c0")))
    moon += (torus(1.75, 0.13, "#8d8cc0", sides=28, rings=4).turn(x=90)
             + haze((0, -0.2, 0), 3.3, "#6a3c24"))
    cauldron = (lathe([(0.3, FLOOR), (0.62, 0.05), (0.62, 0.35), (0.5, 0.52), (0.6, 0.6)], IRON,
                      "gloss").smooth() + cylinder(0.5, 0.62, SLIME, "glow")
                + haze((0, -0.7, 0.8), 1.1, "#3c7a0c")
                + join(blob((x, 0, z), radius, SLIME, "glow") for x, z,
                       radius in ((0.2, 0.66, 0.14), (-0.15, 0.95, 0.08), (0.1, 1.25, 0.05))))
    casket = (coffin(0, 0.4, "#5a2c9c", "gloss", 1.15)
              + cross(0.9, GOLD, "gloss").turn(x=-90, z=-90).move(-0.2, 0, 0.38))
    return (room(("#b8a8e0", "#3c2c70"), ("#2c5a78", "#3a7890"))
            + (curtain().move(y=3.4) + candelabra.move(2.3, 2.4)).mirrored("x")
            + moon.move(0, BACK - 0.05, 2) + bat().move(-1, BACK - 0.4, 2.9)
            + bat().scale(0.6).move(1.05, BACK - 0.4, 2.4) + cauldron.move(-3.3, 1.4)
            + casket.turn(y=-82).turn(z=65).move(3.7, 2.2, 0.8) + lit_pumpkin(0.36, 2.7, 0.9, -25)
            + lit_pumpkin(0.24, 3.3, 0.6, -35))


def stand():
    """Its top is at the origin."""
    plinth = lathe([(1.75, FLOOR), (1.75, -0.2), (1.6, -0.16), (1.6, -0.04), (1.55, 0), (1.1, 0),
                    (1.05, 0), (0, 0)], "#4a4484",
                   sides=40).paint_faces(lambda at, _: GOLD if 1.04 < at.xy.length < 1.1 else None)
    return (plinth + torus(1.6, 0.035, SLIME, "glow", 40, 4).move(z=-0.1) + halo(3, "#3c6a14", 24)
            .move(z=FLOOR + 0.01) + spike((1.7, 0, -0.24), (1.95, 0, -0.12), 0.07, BONE).ring(12))


def entrance():
    """A skull 14 m high whose mouth the track runs into, along +y."""
    cranium = (blob((0, 2, 9.6), (5.8, 5, 4.8), BONE, sides=20)
               + blob((0, -0.6, 6.1), (4, 2, 1.3), BONE, sides=16))
    socket = blob((0, 0, 0), (1.7, 1, 1.45), INK, sides=16).turn(y=-20, z=22).move(2.3, -1.9, 9.3)
    eye = (blob((2.3, -2.8, 9.2), (0.6, 0.3, 0.75), SLIME, "glow")
           + haze((2.3, -3.3, 9.2), 1.5, "#4c9a14"))
    jaw = tube([(3.9, 0, -0.5), (4.1, 0, 3), (3.7, -0.4, 5.4)], [1.2, 0.8, 1.1], BONE,
               sides=10).smooth()
    jaw += blob((3.7, -0.8, 6.8), 1.6, BONE, sides=10)
    teeth = join(block((x, -2.1 + x * 0.2, 4.9), (0.85, 0.5, 1.2), "#ffffff", bevel=0.12)
                 for x in (0.48, 1.44))
    fangs = (spike((2.5, -1.5, 5.4), (2.4, -1.7, 3), 0.6, "#ffffff", sides=6)
             + spike((2.9, -1.6, 0), (2.7, -1.8, 1.9), 0.5, "#ffffff", sides=6))
    brazier = (lathe([(0.7, -0.5), (0.35, 0.5), (0.3, 2), (0.9, 2.6)], "#7672b0", sides=6)
               + fire(2.2).move(z=2.5) + haze((0, -1, 3.4), 2.6, "#a0400c")
               + halo(4, "#8a3a0c").move(z=0.1))
    side = (socket + eye + jaw + teeth + fangs + brazier.move(6.2, -4)
            + rock((8, 8, 11), "#4a4a98", seed=3, detail=2).move(7.5, 4.5, 1.5)
            + ribbed_wing(VIOLET, BONE).scale(11).turn(y=-12).move(4.4, 3, 9))
    throat = extrude([(-4, -0.5), (4, -0.5), (4, 6.5), (-4, 6.5)], 0.2,
                     material="glow").paint(ramp((0, "#ff9a2a"), (6, "#8c1060")))
    return (cranium + side.mirrored("x") + spike((0, -2.4, 7), (0, -2.9, 8.7), 0.8, INK, sides=3)
            + throat.move(y=1.2))


publish("themed/stages", {
    "garage": garage(),
    "parlour": parlour(),
    "stand": stand(),
    "entrance": entrance()
}, floating=("garage", "parlour", "stand"))
