"""Cacti, red rock and what the prospectors left."""
from math import cos, pi, sin

from kit.scenery import beam, crag, lattice, panel, publish, ramp, spread
from kit.shape import join
from kit.solids import box, cone, cylinder, extrude, lathe, polygons, rock, sphere, tube

TIMBER, DARK_TIMBER, TEAL = "#a9713f", "#6e4226", "#1fa6a0"
STRATA = ["#e39552", "#c4552f", "#e07c42", "#b5472c", "#f3bd7e", "#cc5f33", "#e88c4c"]
CACTUS = ramp((0, "#1f7a4d"), (4, "#6cc25a"))


def saguaro():
    def arm(start, reach, top):
        path = [(0, 0, start), (reach * 0.75, 0, start + 0.1), (reach, 0, start + 0.55),
                (reach, 0, top - 0.2), (reach, 0, top)]
        return tube(path, [0.2, 0.22, 0.23, 0.22, 0.08], sides=5)
    trunk = lathe([(0.3, -0.3), (0.38, 2), (0.32, 4.1), (0.12, 4.45)], sides=7)
    flower = rock((0.3, 0.3, 0.2), "#ff5d8f").move(z=4.5)
    return (trunk + arm(1.5, 1, 3.4) + arm(2.1, -0.9, 3.7)).paint(CACTUS) + flower


def prickly_pear():
    pad = sphere(0.42, sides=5, rings=3).scale(0.9, 0.3, 1.15).move(z=0.4)
    pads = pad + pad.scale(0.8).turn(y=40, z=20).move(0.15, 0, 0.7) + pad.turn(y=-45, z=50)
    return pads.paint(ramp((0, "#2a8a5c"), (1.3, "#8fd166"))) + rock(
        (0.18,) * 3, "#ff4f7e").move(0.58, 0.15, 1.28)


def agave():
    leaf = tube([(0, 0, 0), (0.3, 0, 0.35), (0.75, 0, 0.75)], [0.05, 0.13, 0], sides=3, caps=False)
    leaves = leaf.ring(5) + leaf.turn(y=-30, z=30).ring(3)
    return leaves.paint(ramp((0, "#1d6f68"), (0.9, "#7fd6b0")))


def boulders():
    lumps = [rock((size * 1.3, size, size * 0.85), seed=i, roughness=0.3).move(z=size * 0.2)
             for i, size in enumerate((2.2, 1.2, 0.8))]
    return spread(lumps, 1.6, 1).paint(ramp((0, "#b9532f"), (1.3, "#ec9a5a")))


def layered(profile, seed, sides, roughness=0.22):
    """A crag with a colour of its own between each two rings."""
    def stratum(centre, _):
        return STRATA[sum(centre.z > z + 0.01 for _, z in profile[1:]) % len(STRATA)]
    return crag(profile, seed, sides, roughness).paint_faces(stratum)


def mesa(radius, height, seed):
    steps = [(1.75, -0.1), (1.15, 0.3), (1.05, 0.52), (0.98, 0.56), (0.97, 0.78), (0.99, 0.84),
             (0.92, 0.97), (0.8, 1)]
    return layered([(radius * r, height * z) for r, z in steps], seed, 10)


def hoodoo():
    return layered([(3.2, -1), (1.8, 2), (1.5, 4.5), (1.0, 6), (1.3, 7.5), (0.8, 9), (1.9, 9.6),
                    (1.5, 11)], 4, 6)


def arch():
    angles = [pi * i / 8 for i in range(9)]
    span = tube([(10 * cos(a), sin(a * 5) * 0.6, 15 * sin(a) ** 0.7 - 1) for a in angles],
                [4.6, 2.8, 2.3, 1.7, 1.5, 1.9, 2.5, 3.2, 5], sides=6)
    return span.paint_faces(lambda centre, _: STRATA[int(centre.z / 2.4) % len(STRATA)])


def water_tower():
    tank = lathe([(2, 6), (2, 7), (2, 8), (2, 9)], TIMBER, sides=10).paint_faces(
        lambda centre, _: TEAL if 7 < centre.z < 8 else None)
    return (lattice(6.5, 2, 1.4, 2, 0.28, DARK_TIMBER).move(z=-0.5) + tank
            + cone(2.4, 1.3, "#c8432b", sides=10).move(z=9))


def wind_pump():
    blade = polygons([(-0.08, 0, 0.3), (0.08, 0, 0.3), (0.36, 0.1, 1.9), (-0.36, -0.1, 1.9)],
                     [(0, 1, 2, 3), (3, 2, 1, 0)], "#fff1dc")
    wheel = (blade + blade.paint("#d9482b").turn(y=30)).ring(6, "y").move(0, -0.6, 9)
    vane = extrude([(0, 0), (2.6, -0.6), (2.6, 0.6)], 0.06, TEAL).turn(z=90).move(z=9)
    return lattice(9.5, 1.2, 0.15, 4, 0.16, DARK_TIMBER).move(z=-0.5) + wheel + vane


def saloon():
    front = extrude([(-3, -1), (3, -1), (3, 4), (1.5, 4), (1.5, 5), (-1.5, 5), (-1.5, 4), (-3, 4)],
                    0.3, TEAL)
    house = extrude([(-2.8, -1), (2.8, -1), (2.8, 3), (0, 3.9), (-2.8, 3)], 6, TIMBER).move(y=3)
    porch = box((6.4, 2, 0.15), "#c8432b").turn(x=14).move(0, -1, 2.6)
    post = beam((2.9, -1.8, -1), (2.9, -1.8, 2.4), 0.2, DARK_TIMBER)
    window = panel(1, 1, "#33201c").move(1.9, -0.17, 1.5)
    return join([front, house, porch, (post + window).mirrored("x"),
                 panel(1.2, 2, "#33201c").move(0, -0.17, 1),
                 panel(2.6, 0.9, "#fff1dc").move(0, -0.17, 4)])


def dead_tree():
    trunk = tube([(0, 0, -0.3), (0.2, 0, 1.3), (-0.2, 0.1, 2.4), (0.1, 0, 3.6)],
                 [0.3, 0.2, 0.13, 0], sides=4)
    bough = tube([(0.1, 0, 0), (0.9, 0, 0.4), (1.3, 0.2, 1.4)], [0.13, 0.09, 0], sides=3)
    return (trunk + bough.move(z=1.2) + bough.turn(z=160).move(z=1.8)).paint("#7a4a33")


def wagon():
    cover = cylinder(1, 3.2, "#fff1dc", sides=8).turn(y=90).move(-1.6, 0, 1.7)
    wheel = cylinder(0.6, 0.12, DARK_TIMBER, sides=8).turn(x=90).move(1.1, -0.95, 0.5)
    return cover + box((3.5, 1.8, 0.7), TEAL).move(z=1) + wheel.mirrored("x").mirrored("y")


publish("world/desert", {
    "cactus": saguaro(), "pear": prickly_pear(), "agave": agave(), "boulders": boulders(),
    "hoodoo": hoodoo(), "arch": arch(), "watertower": water_tower(), "windpump": wind_pump(),
    "saloon": saloon(), "deadtree": dead_tree(), "wagon": wagon(),
    "mesa": mesa(22, 26, 1).scale(1.4, 1, 1),
    "butte": mesa(9, 30, 2) + mesa(3.5, 24, 3).move(x=14),
})
