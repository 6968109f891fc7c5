"""The third world: a swamp that the works on the horizon have poisoned."""
from math import cos, sin

from kit.scenery import beam, panel, publish, ramp, spread
from kit.shape import join
from kit.solids import cylinder, lathe, polygons, rock, tube
from models.themed._forms import (BLOOD, BONE, CANDLE, DARK_WOOD, GOLD, INK, SLIME, WOOD, arc, blob,
                                  block, pipe, skull, spike)
from models.themed._props import (crooked, facing_out, fire, glare, house, lantern, light_pool,
                                  lit_arch, tuft, window)

BARK = ramp((0, "#3f7a3c"), (1.5, "#4a3454"), (9, "#6a4a70"))
MAGENTA = "#ff4fd0"


def cypress():
    trunk = tube([(0, 0, 1), (0.2, 0, 2.6), (-0.4, 0, 5), (0.3, 0, 8)], [0.9, 0.6, 0.45, 0.4],
                 sides=5, caps=False)
    roots = tube([(0.2, 0, 2), (1.3, 0, 1.3), (2, 0, -1)], [0.4, 0.3, 0.16], sides=3,
                 caps=False).ring(5)
    crowns = [(0.3, 0, 8.6, 6), (-2.6, 0.5, 6.9, 4.2), (2.8, -0.6, 6.5, 3.8)]
    boughs = join(spike((-0.3, 0, 4.4), (x * 1.2, y, z + 0.3), 0.35, INK, sides=3)
                  for x, y, z, _ in crowns[1:])
    leaves = join(rock((size, size, size * 0.4), seed=i).move(x, y, z)
                  for i, (x, y, z, size) in enumerate(crowns))
    moss = join(
        spike((x + size * 0.3 * cos(a), y + size * 0.3 * sin(a), z),
              (x + size * 0.32 * cos(a), y + size * 0.32 * sin(a), z - 3 - sin(a * 5)), 0.35,
              "#7fc890", sides=3) for x, y, z, size in crowns for a in (0.3, 3.3, 4.8))
    return (trunk + roots
            + boughs).paint(BARK) + leaves.paint(ramp((6, "#145c5c"), (10, "#3fb070"))) + moss


def stump():
    trunk = (lathe([(1.2, -0.6), (0.65, 0.5), (0.55, 1.7)], sides=5)
             + spike((0.25, 0, 1.5), (0.5, 0, 2.7), 0.35, INK))
    eyes = panel(0.16, 0.1, CANDLE, "glow").turn(y=-20).move(0.14, -0.68, 1.1).mirrored("x")
    return trunk.paint(BARK) + blob((0, -0.5, 1.05), (0.36, 0.16, 0.34), INK, sides=5) + eyes


def toadstools(cap, rim):
    one = (tube([(0, 0, -0.3), (0.12, 0, 0.7), (0, 0, 1.4)], [0.22, 0.13, 0.15], "#d8e8d0", sides=4,
                caps=False) + lathe([(0.85, 1.2), (0.6, 1.65), (0, 1.9)], material="glow", sides=7)
           .paint(ramp((1.2, rim), (1.8, cap))))
    return spread([one, one.scale(0.55).turn(y=18), one.scale(0.35).turn(y=20)], 0.9, 3)


def reeds():
    heads = join(spike((x * 0.3, 0, 0), (x, 0.1, top + 0.7), 0.04, "#5fa84a", sides=3)
                 + beam((x * 0.78, 0.07, top - 0.25), (x * 0.9, 0.08, top + 0.2), 0.11, "#8a4428")
                 for x, top in ((-0.3, 1.5), (0.35, 1.9)))
    return tuft("#1f6a4a", "#a8d84a", 1.6) + heads


def lilies():
    rim = [(cos(i * 0.8), sin(i * 0.8), 0.06) for i in range(8)]
    pad = polygons([(0, 0, 0.06), *rim], [(0, i, i + 1) for i in range(1, 8)], "#1c8058")
    bloom = spike((0, 0, 0.05), (0.3, 0, 0.4), 0.14, MAGENTA, sides=3).ring(4)
    return spread([pad.scale(0.8) + bloom, pad.scale(0.55), pad.scale(0.45)], 1.6, 2)


def drums():
    drum = lathe([(0.45, 0), (0.48, 0.4), (0.48, 0.8), (0.45, 1.2)], GOLD, sides=7).paint_faces(
        lambda at, _: INK if 0.4 < at.z < 0.8 else None) + cylinder(0.38, 1.22, SLIME, "glow", 7)
    return (drum.turn(y=10).move(z=-0.15) + drum.turn(x=65, z=-30).move(1.1, 0.2, 0.2)
            + light_pool(2.2, "#3c8a0c") + glare((0, 0, 1.2), 0.9, "#3c7a0c"))


def shack():
    stilts = beam((2, 1.8, -1), (1.7, 1.6, 2.6), 0.3, DARK_WOOD).mirrored().mirrored("x")
    cabin = (house(4, 3.8, 3.2, 5.8, "#94684c", "#6a2c7a") + window(1, 1.1).move(0.9, -1.95, 1.9)
             + lit_arch(1.1, 2.1, "#4be02a", "#e0ff7a").move(-0.8, -1.95, 0.6) + window(1.2, 1.1)
             .move(0, -2.05, 1.8).turn(z=-90) + block((0, -0.4, 0.5), (5.4, 5.6, 0.25), WOOD)
             + tube([(1, 0.5, 4), (1.2, 0.5, 6), (1.7, 0.5, 6.8)], 0.25, INK, sides=4)
             + lantern().move(-2.3, -2.2, 2.3) + glare((-2.3, -2.2, 2.3), 1.3, "#a05a14"))
    return stilts + crooked(cabin, 0.015, 0.03).move(z=2.4)


def tentacle():
    path = [(0, 0, -0.6), (0.5, 0, 1.2), (0.1, 0, 2.8), *arc((0.6, 4), 0.9, 170, -40, 4)]
    radii = [0.8, 0.62, 0.48, 0.36, 0.28, 0.2, 0.12, 0]
    suckers = join(rock((radius * 0.7, radius * 0.4, radius * 0.7), "#ffc0e8", roughness=0)
                   .move(x, -radius * 0.85, z) for (x, _, z), radius in zip(path[1:5], radii[1:]))
    return pipe(path, radii, INK).paint(ramp((0, "#4a1c8a"), (5, "#d85ae0"))) + suckers


def alligator():
    hide = "#2f7a48"
    back = tube([(-2.6, 0.5, 0), (-1.4, 0, 0), (0, 0, 0), (0.9, 0, 0.05), (2.2, 0, 0.1)],
                [0, 0.4, 0.65, 0.45, 0.25], hide, sides=5)
    jaw = block((0.7, 0, 0), (1.4, 0.55, 0.2),
                hide) + join(spike((x, 0.22, -0.08), (x, 0.22, -0.32), 0.07, BONE, sides=3)
                             for x in (0.7, 1, 1.3)).mirrored()
    scutes = join(spike((x, 0, 0.25), (x - 0.1, 0, 0.85 - abs(x) * 0.2), 0.22, "#1c5040", sides=3)
                  for x in (-1.3, -0.7, -0.1))
    return (back + jaw.turn(y=-32).move(0.9, 0, 0.4) + scutes
            + block((1.5, 0, 0.33), (1.1, 0.36, 0.06), BLOOD)
            + blob((0.7, 0.22, 0.62), 0.15, CANDLE, "glow", 5).mirrored()).turn(z=180)


def outfall():
    duct = tube([(0, 2.5, -1), (0, 2.5, 2.2), (0, 1.7, 3), (0, 0.3, 3), (0, 0.25, 3), (0, -0.2, 3)],
                [0.7, 0.7, 0.7, 0.7, 0.9, 0.9], "#b8603c", sides=7)
    gush = tube([(0, 0, 2.9), (0, -0.8, 2.6), (0, -1.3, 1.5), (0, -1.4, 0.3), (0, -1.4, -0.2)],
                [0.6, 0.5, 0.35, 0.4, 1.3], material="glow",
                sides=5).paint(ramp((0, "#e8ff8a"), (3, "#5ad81c")))
    return duct + gush + glare((0, -1.6, 0.8), 2.2, "#3c7a0c")


def ribcage():
    return join(tube([(x, 2.2, -0.6), (x, 2.9 * size, 2 * size), (x, 2 * size, 4.2 * size),
                      (x, 0.4, 5.2 * size)], [0.36, 0.3, 0.22, 0], BONE, sides=4, caps=False)
                for x, size in ((-2.4, 0.8), (-0.8, 1), (0.8, 0.95), (2.4, 0.7))).mirrored()


def torch():
    return (beam((0, 0, -0.5), (0.05, 0, 2.1), 0.1, WOOD)
            + lathe([(0.06, 1.9), (0.24, 2.25)], BONE, sides=5)
            + fire(0.9, "#ffffff", MAGENTA).move(z=2.2) + glare((0, 0, 2.55), 1.1, "#8a1c78"))


def bubbles():
    dome = lathe([(0.4, 0), (0.3, 0.26), (0, 0.4)], material="glow", sides=6, caps=False)
    return (spread([dome, dome.scale(0.6), dome.scale(0.4)], 1, 5)
            .paint(ramp((0, "#6ad81c"), (0.4, "#f0ffb0"))))


def works():
    cooler = lathe([(12, -3), (8, 14), (7, 23), (7.2, 26), (8, 31)], "#5a7a8c",
                   sides=9).paint_faces(lambda at, _: GOLD if 23 < at.z < 26 else None) + join(
        rock((size, size, size * 0.75), material="glow", seed=i).move(i * i * 1.4, 0, 32 + i * 6)
        .paint(ramp((28, "#d0ff5a"), (58, "#2f9c6c"))) for i, size in enumerate((13, 15, 18)))
    stack = lathe([(2 - z / 60, z) for z in range(0, 49, 8)], BONE,
                  sides=5).paint_faces(lambda at, _: BLOOD if at.z // 8 % 2 else None)
    hall = (block((0, 0, 4), (26, 12, 14), "#3c5470")
            + join(panel(2, 4, SLIME, "glow").move(x, -6.1, 7) for x in range(-10, 11, 4)))
    return cooler.move(-14) + cooler.scale(0.75).move(22, 6) + stack.move(5, 4) + hall.move(4, -12)


publish(
    "themed/swamp", {
        "cypress": cypress(),
        "stump": stump(),
        "pink toadstools": toadstools("#7a1cc8", MAGENTA),
        "blue toadstools": toadstools("#1c6ad8", "#6afff0"),
        "reeds": reeds(),
        "lilies": lilies(),
        "drums": drums(),
        "shack": shack(),
        "tentacle": tentacle(),
        "alligator": alligator(),
        "outfall": outfall(),
        "ribs": ribcage(),
        "torch": torch(),
        "bubbles": bubbles(),
        "wisp": glare((0, 0, 0), 0.6, "#8ad83c") + glare((0, -0.05, 0), 0.16, "#ffffff"),
        "works": works(),
        "skull rock": facing_out(skull(SLIME)).scale(13).turn(x=-10, y=10).move(z=11),
    }, floating=("wisp", ))
