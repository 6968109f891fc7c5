"""The second world: a ruined town burning under a red sunset."""
import random

from kit.scenery import beam, panel, publish, ramp, spread
from kit.shape import join
from kit.solids import cone, cylinder, extrude, lathe, rock, tube
from models.themed._forms import BLOOD, BONE, CANDLE, CHROME, GOLD, INK, IRON, SPECTRE, WOOD, block
from models.themed._props import (crooked, dead_tree, fire, glare, house, lamp_post, light_pool,
                                  lit_arch, plate, turret, window, words)

BRICK, ROOF, GLASS = "#c8584a", "#4a2a60", "#2a1c44"


def boarded(width, height):
    board = panel(width * 1.3, 0.26, "#d89c5c")
    return (panel(width, height, GLASS) + board.turn(y=25).move(0, -0.04, 0.15)
            + board.turn(y=-18).move(0, -0.07, -0.25))


def windows(columns, rows, seed):
    """A wall's worth, lit, dark or boarded up, at those x and z."""
    chance = random.Random(seed)
    kinds = [window(1.1, 1.6), window(1.1, 1.6, "#ff9a3a"), boarded(1.1, 1.6),
             panel(1.1, 1.6, GLASS)]
    sill = panel(1.4, 1.9, BONE).move(y=0.03)
    return join((chance.choice(kinds) + sill).turn(y=chance.uniform(-5, 5)).move(x, 0, z)
                for x in columns for z in rows)


def townhouse(wall, lean, seed):
    porch = plate([(-0.7, 0), (0.7, 0), (0.8, 2.5), (-0.8, 2.5)], BLOOD).move(-1.4)
    front = windows((-1.4, 1.4), (4.4,), seed) + windows((1.4,), (1.6,), seed + 1) + porch
    return crooked(house(6, 6, 6.2, 10, wall, ROOF) + block((0, 0, 3), (6.2, 6.2, 0.25), ROOF)
                   + (front + lit_arch(1, 1.4).move(z=6.8)).move(y=-3.16)
                   + windows((-1.4, 1.4), (1.6, 4.4), seed + 2).move(y=-3.16).turn(z=-90)
                   + block((1.7, 1, 9.4), (0.9, 0.9, 3), BRICK), lean, 0.02)


def ruin(wall, seed):
    """Two broken walls of a tenement, with its floors open to the sky."""
    outline = [(-4.5, -1), (4.5, -1), (4.5, 5.6), (3.4, 6.4), (3.2, 7.6), (1.6, 7.2), (1.2, 10),
               (-0.6, 10.6), (-1, 12.6), (-2.8, 12), (-3.2, 13.6), (-4.5, 14)]
    face = extrude(outline, 0.6).paint(ramp((0, wall), (8, wall), (15, "#4a2440")))
    openings = windows((-2.8, 0, 2.8), (1.7, 4.6), seed) + windows((-2.8, -0.4), (7.9,), seed + 1)
    side = (face + (openings + windows((-3,), (10.8,), seed)).move(y=-0.4)).move(y=-4.3)
    floors = join(block((-(9 - size) / 2 + 0.2, -(9 - size) / 2 + 0.2, z), (size, size, 0.3),
                        "#a890a8") for size, z in ((8.9, 3.1), (7.5, 6.2), (5, 9.4)))
    return (side + side.scale(-1, 1, 1).turn(z=-90) + floors
            + block((-4.4, -4.4, 6.5), (0.8, 0.8, 15), wall) + fire(5).move(-1.6, -1.6, 9.4))


def diner():
    awning = join(block((x - 3.5, -3.5, 2.9), (1, 1.5, 0.12), BONE if x % 2 else BLOOD)
                  for x in range(8))
    sign = block((0, 0, 0), (7, 0.4, 2), GLASS) + words("BRAINS", 2.3, "#ff5da8").move(y=-0.24)
    return (block((0, 0, 1.5), (8.4, 6, 4.6), "#3fb8b0")
            + block((0, 0, 3.9), (8.9, 6.5, 0.35), BONE) + awning
            + join(window(2, 1.6, SPECTRE).move(x, -3.05, 1.6) for x in (-2.6, 0, 2.6))
            + windows((-1.4, 1.4), (1.8,), 3).move(y=-4.3).turn(z=-90)
            + sign.turn(y=7, z=-20).move(0, -1.5, 5.3) + glare((0, -3, 5.3), 4, "#701c48"))


def clock_tower():
    dial = (cylinder(1.7, 0.1, CANDLE, "glow", 10).turn(x=90)
            + beam((0, -0.2, 0), (0.2, -0.2, 1.4), 0.18, INK)
            + beam((0, -0.2, 0), (-0.8, -0.2, 0.5), 0.22, INK)).move(0, -2.85, 17)
    side = dial + windows((0,), (4, 8, 12), 5).move(y=-2.8)
    return crooked(turret(4, 20, "#d8906a", ROOF, 4) + side + side.turn(z=-90), 0.004)


def skyline(seed):
    chance = random.Random(seed)

    def tower(x):
        half, top = chance.uniform(4, 6.5), chance.uniform(20, 48)
        outline = [(-half, -3), (half, -3), (half, top - chance.uniform(0, 9)),
                   (half * 0.3, top - 6), (0, top - 1), (-half, top + chance.uniform(-5, 4))]
        lights = join(panel(1.4, 2, "#ffb84a", "glow").move(column * half / 2, -5.1, z)
                      for column in (-1, 0, 1)
                      for z in range(6, int(top) - 9, 5) if chance.random() < 0.4)
        shell = extrude(outline, 10).paint(ramp((0, "#6a2c5c"), (45, "#3c1c50")))
        return (shell + lights).turn(y=chance.uniform(-7, 7)).move(x, chance.uniform(-8, 8))
    return join(map(tower, (-20, -7, 7, 20)))


def tyres(places, width):
    tyre = cylinder(0.42, width, INK, sides=6).move(z=-width / 2).turn(x=90)
    return join(tyre.move(x, 0, 0.36) for x in places)


def wreck():
    """White, to be tinted."""
    side = [(-2, 0.35), (2, 0.35), (2.05, 0.9), (1, 1.1), (0.5, 1.75), (-1, 1.75), (-1.5, 1.1),
            (-2.05, 1)]
    glass = (extrude([(0.82, 1.15), (0.44, 1.65), (-0.92, 1.65), (-1.3, 1.15)], 1.84, GLASS)
             + extrude([(1.02, 1.15), (0.62, 1.68), (-1.12, 1.68), (-1.52, 1.15)], 1.5, GLASS))
    trim = (block((0, 0, 0.5), (4.3, 1.7, 0.18), CHROME)
            + block((0, 0.6, 0.8), (4.14, 0.3, 0.2), GOLD).mirrored())
    bonnet = block((0.5, 0, 0), (1.1, 1.6, 0.06), "#ffffff").turn(y=-50).move(1, 0, 1.1)
    body = extrude(side, 1.8).paint(ramp((0.3, "#a8603c"), (1, "#ffffff")))
    return (body + glass + trim + bonnet + tyres((-1.25, 1.25), 1.95)).turn(x=5, y=4).move(z=-0.08)


def bus():
    body = extrude([(-4, 0.4), (4.2, 0.4), (4.2, 1.5), (3, 1.7), (2.8, 2.9), (-4, 2.9)], 2.4,
                   "#ffb81c", bevel=0.15)
    panes = join(block((x * 1.25 - 0.6, 0, 2.2), (1, 2.44, 0.75), GLASS) for x in range(-2, 3))
    return (body + panes + block((-0.6, 0, 2.2), (6.9, 1.8, 0.75), GLASS)
            + block((0, 0, 1.35), (8.1, 2.44, 0.14), INK)
            + tyres((-2.6, 2.8), 2.5)).turn(x=-9, y=9) + fire(2.6).move(3.4, 0, 0.9)


def burning_barrel():
    drum = lathe([(0.42, -0.1), (0.46, 0.35), (0.42, 0.55), (0.46, 0.75), (0.42, 1.1)], "#3a78b8",
                 sides=6)
    return (drum + fire(1.3).move(z=1.05) + glare((0, 0, 1.5), 1.3, "#a0400c")
            + light_pool(2.2, "#8a3a0c"))


def rubble():
    lumps = [rock((size * 1.5, size, size * 0.8), colour, seed=i, roughness=0.4)
             for i, (size, colour) in enumerate(((1.5, "#b8a0b8"), (0.9, BRICK)))]
    return spread(lumps, 1.2, 4) + beam((0, 0, 0), (1, 0.3, 1.4), 0.16, WOOD)


def barricade():
    stripes = join(block((x * 0.5 - 1, 0, 0.9), (0.5, 0.08, 0.34), BONE if x % 2 else "#ff7f17")
                   for x in range(5))
    legs = beam((0.95, 0.35, -0.1), (0.95, 0, 1.1), 0.1, IRON).mirrored().mirrored("x")
    return stripes.turn(y=6) + legs + cone(0.28, 0.75, "#ff7f17", sides=5).move(1.7, -0.4)


def pole():
    wire = tube([(0.4, 0.9, 6.4), (1.6, 0.9, 4.4), (2, 1, 2.2)], 0.03, INK, sides=3, caps=False)
    return (beam((0, 0, -0.5), (0, 0, 7.2), 0.26, "#6a3c38") + wire.move(-0.4)
            + join(beam((0, -1.1, z), (0, 1.1, z), 0.16, "#6a3c38") for z in (5.7, 6.5))).turn(x=7,
                                                                                               y=8)


def hoarding():
    """Four metres of broken board fence."""
    chance = random.Random(3)
    boards = join(plate([(-0.26, -0.3), (0.26, -0.3), (0.26, top - 0.25), (0, top),
                         (-0.26, top - 0.25)], chance.choice(("#c88a5c", "#a86a4c", "#e0b080")))
                  .turn(y=chance.uniform(-8, 8)).move(i * 0.58 - 1.74, -0.01 * i)
                  for i, top in enumerate((1.7, 1.5, 1.8, 0.9, 1.6, 1.75, 1.3)))
    return boards + beam((-2, 0.1, 0.7), (2, 0.1, 0.8), 0.14, "#6a3c38")


publish(
    "themed/town", {
        "teal house": townhouse("#4aa8a8", 0.008, 1),
        "yellow house": townhouse("#e8b05a", -0.009, 5),
        "brick ruin": ruin(BRICK, 2),
        "grey ruin": ruin("#9a86c0", 7),
        "diner": diner(),
        "tower": clock_tower(),
        "skyline": skyline(2),
        "wreck": wreck(),
        "bus": bus(),
        "barrel": burning_barrel(),
        "rubble": rubble(),
        "barricade": barricade(),
        "pole": pole(),
        "fence": hoarding(),
        "lamp": lamp_post(SPECTRE, "#14686a"),
        "tree": dead_tree(4, "#3c2038", "#6a3048"),
    })
