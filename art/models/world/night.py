"""The dockyard: containers, cranes, ships and the lights they are worked by."""
import random

from kit.scenery import beam, halo, panel, publish, ramp, spread
from kit.shape import join, mix
from kit.solids import box, cone, cylinder, extrude, lathe, loft, rock

PAINTS = ["#e8492f", "#1f8fd6", "#f5a623", "#1fb58f", "#d8dde8", "#b8357a"]
STEEL, YELLOW, LAMP = "#4a5578", "#ffb81f", "#fff0c0"
CONTAINER = (6, 2.4, 2.6)


def container(colour):
    return box(CONTAINER, colour, "corrugated-wall").move(z=1.3)


def stack(heights, seed):
    chance = random.Random(seed)
    return join(container(chance.choice(PAINTS)).move(chance.uniform(-0.25, 0.25),
                                                      2.6 * (row - len(heights) / 2), 2.6 * level)
                for row, height in enumerate(heights) for level in range(height))


def beacon(size, colour="#ff4040"):
    return rock((size,) * 3, colour, "glow", roughness=0)


def floodlight():
    head = box((2.6, 0.3, 1.2), STEEL) + join(
        panel(0.65, 0.8, LAMP, "glow").move(x, -0.17) for x in (-0.85, 0, 0.85))
    glare = halo(3, "#a08858").turn(x=90).move(y=-0.4)
    shaft = lathe([(5, 0), (0.9, 12.5)], material="light", sides=8, caps=False).paint(
        ramp((0, "#000000"), (12.5, "#4a4028"))).warp(
        lambda point: (point.x, point.y - 4.5 + point.z * 0.33, point.z))
    return join([beam((0, 0, 0), (0, 0, 13), 0.3, STEEL), (head + glare).turn(x=20).move(z=13),
                 shaft, halo(11, "#e0a050").move(0, -4.5, 0.1)])


def crane():
    leg = beam((5, 5, -2), (5, 5, 20), 1.1, YELLOW) + beam((5, 5, 9), (5, -5, 19), 0.5, YELLOW)
    frame = leg.mirrored("x").mirrored("y") + join(
        beam((-5, -5, z), (5, -5, z), 1, YELLOW).ring(4) for z in (9, 19.5))
    stays = join(beam((0, 3, 31), end, 0.35, "#e8ecf5") for end in ((0, 30, 21), (0, 16, 21),
                                                                   (0, -12, 21)))
    lamps = join(panel(1.2, 0.7, LAMP, "glow").move(x, -5.6, 19.5) for x in (-3.5, 0, 3.5))
    load = beam((0, 20, 20), (0, 20, 13), 0.15, STEEL) + container(PAINTS[0]).move(0, 20, 10.5)
    return join([frame, stays, lamps, load, box((2.2, 46, 1.5), PAINTS[0]).move(0, 9, 20.8),
                 beam((5, 5, 20), (0, 3, 31), 0.7, YELLOW).mirrored("x"),
                 box((5, 6, 3.4), "#e8ecf5").move(0, -6, 23), beacon(1).move(0, 3, 31.6)])


def ship():
    def deck(z, beam_half, bow):
        return [(-34, -beam_half, z), (22, -beam_half, z), (bow, 0, z), (22, beam_half, z),
                (-34, beam_half, z)]
    hull = loft([deck(-2, 5, 32), deck(1.5, 6, 35), deck(6, 6.5, 39)]).paint_faces(
        lambda centre, _: "#c8352c" if centre.z < 1.5 else "#27407c")
    bridge = box((8, 11, 12), "#ffffff", "night-wall").move(-28, 0, 12)
    cargo = join(stack((2 + i % 2, 3 - i % 3), i).scale(1.3, 2, 1).move(8.4 * i - 17, 2.6, 6)
                 for i in range(5))
    return join([hull, bridge, cargo, box((9, 14, 0.8), "#e8ecf5").move(-28, 0, 18.2),
                 cylinder(1.5, 4, YELLOW, sides=6).move(-30, 0, 18)])


def warehouse():
    shed = extrude([(-8, 0), (8, 0), (8, 5.5), (0, 8), (-8, 5.5)], 14, "#5f7fb8",
                   "corrugated-wall")
    roof = extrude([(0, 8), (8.6, 5.3), (8.6, 5.7), (0, 8.4)], 15, "#39456e").mirrored("x")
    door = panel(4, 4, "#ffffff", "glow").move(3.5, -7.05, 2).paint(
        ramp((0, "#ff9a3c"), (4, "#ffe2a0"))) + halo(5, "#a06a30").move(3.5, -8, 0.1)
    return shed + roof + door.mirrored("x") + panel(6, 0.6, "#27d3f5", "glow").move(0, -7.05, 5.6)


def tank():
    drum = lathe([(6, -1), (6, 5), (6, 6.5), (6, 8), (0, 9.4)], "#c5cee6", sides=12).paint_faces(
        lambda centre, _: PAINTS[0] if 5 < centre.z < 6.5 else None)
    return drum.smooth()


def drums():
    return spread([cylinder(0.4, 1.1, colour, sides=7) for colour in PAINTS[:4]], 0.95, 2)


def crates():
    crate = box((1.4, 1.4, 1.4), "#c8914f").move(z=0.7)
    return crate + crate.turn(z=12).move(1.6, 0.2) + crate.paint("#e0b070").turn(z=30).move(
        0.7, 0, 1.4)


def lorry():
    wheels = join(cylinder(0.55, 2.5, "#171a28", sides=6).turn(x=90).move(x, 1.25, 0.5)
                  for x in (-2.2, -1, 4.2))
    cab = extrude([(3.2, 0.6), (5.4, 0.6), (5.4, 2), (5, 3.2), (3.2, 3.2)], 2.3, "#e8ecf5")
    return join([wheels, cab, container(PAINTS[3]).move(z=1.05),
                 box((1.1, 2.34, 0.8), "#1c2a52").move(4.4, 0, 2.5),
                 halo(2.2, "#b0a070").scale(2, 1, 1).move(9, 0, 0.12)])


def lighthouse():
    tower = lathe([(3 - i * 0.25, i * 4.5) for i in range(6)], sides=8).paint_faces(
        lambda centre, _: (PAINTS[4], PAINTS[0])[int(centre.z / 4.5) % 2])
    lamp = cylinder(1.5, 2.4, LAMP, "glow", sides=8) + halo(9, "#908050").turn(x=90).move(y=-2, z=1)
    return join([rock((16, 16, 7), STEEL), tower, lamp.move(z=22.5),
                 cone(2.4, 2, PAINTS[0], sides=8).move(z=24.9)])


def city(seed):
    chance = random.Random(seed)

    def block(i):
        height = chance.uniform(18, 58)
        tint = mix("#ffffff", chance.choice(("#80c8ff", "#ff9ad0", "#ffd890")), 0.6)
        return (box((chance.uniform(12, 17), 14, height), tint, "night-wall").move(z=height / 2)
                ).move(17 * i - 34, chance.uniform(-12, 12), -2)
    return join(map(block, range(5)))


publish("world/night", {
    "container": container("#ffffff"), "stack": stack((2, 3, 1), 1), "lowstack": stack((1, 2), 5),
    "widestack": stack((1, 2, 2, 3), 8), "floodlight": floodlight(), "crane": crane(),
    "ship": ship(), "warehouse": warehouse(), "tank": tank(), "drums": drums(), "crates": crates(),
    "pool": halo(1.9, "#8a6428").scale(2, 1, 1),
    "lorry": lorry(), "lighthouse": lighthouse(), "city": city(1),
})
