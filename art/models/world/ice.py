"""Firs, blue ice and peaks."""
import random

from kit.scenery import beam, crag, panel, publish, ramp, spread
from kit.shape import join
from kit.solids import box, cone, cylinder, extrude, lathe, rock, sphere

SNOW, WOOD, RED = "#f7fcff", "#7b4a30", "#d8382e"


def snowed_on(shape, steepness=0.6):
    return shape.paint_faces(lambda _, normal: SNOW if normal.z > steepness else None)


def fir(tiers=3):
    def tier(i):
        radius = 2 - 1.5 * i / tiers
        boughs = lathe([(radius, 0), (radius * 0.72, 0.7), (0, 2.5)], sides=6, caps=False)
        return boughs.paint_faces(lambda centre, _: SNOW if centre.z > 0.7 else "#13705f").turn(
            z=30 * i).move(z=0.8 + 1.45 * i)
    trunk = beam((0, 0, -0.6), (0, 0, 1.5), 0.4, WOOD)
    return trunk + join(map(tier, range(tiers)))


def grove():
    """Firs of a dozen triangles each, for the distance."""
    def tree(height):
        boughs = cone(height * 0.3, height * 0.75, sides=5).paint(
            ramp((0, "#0f5c58"), (height, "#5fb0a2")))
        return (boughs + cone(height * 0.16, height * 0.42, SNOW, sides=4).move(z=height * 0.55))
    return spread([tree(height) for height in (10, 7, 8.5, 6, 9)], 5.5, 2).move(z=-0.8)


def shards():
    def shard(height, lean):
        spike = lathe([(height * 0.13, -0.5), (height * 0.16, height * 0.7), (0, height)], sides=5,
                      caps=False)
        return spike.paint(ramp((0, "#1483dc"), (height, "#b5f6ff"))).turn(y=lean)
    return spread([shard(4.5, 6), shard(2.8, 25), shard(2, 32), shard(3.2, 18)], 0.9, 3)


def glacier():
    def block(radius, height, seed):
        ice = crag([(radius * 1.1, -2), (radius * 0.95, height * 0.5), (radius, height * 0.9),
                    (radius * 0.75, height)], seed, 7)
        return snowed_on(ice.paint(ramp((0, "#1679d6"), (height, "#8fe9ff"))), 0.3)
    return spread([block(6, 11, 1), block(4, 7, 2), block(3, 4.5, 3)], 8, 4)


def peak(seed):
    chance = random.Random(seed)
    mass = crag([(62, -6), (42, 14), (28, 30), (14, 48), (0, 66)], seed, 10, 0.3).warp(
        lambda point: (point.x, point.y, point.z + chance.uniform(-4, 4)))
    return mass.paint_faces(lambda centre, normal: SNOW if centre.z / 90 + normal.z
                            + chance.uniform(-0.15, 0.15) > 0.92 else "#5878b4")


def cabin():
    walls = extrude([(-2.5, -1), (2.5, -1), (2.5, 2.4), (0, 4.4), (-2.5, 2.4)], 6, RED)
    roof = extrude([(0, 4.3), (3.2, 1.8), (3.3, 2.3), (0, 5)], 6.8, SNOW).mirrored("x")
    window = panel(1.1, 1.1, SNOW) + panel(0.85, 0.85, "#ffd45e").move(y=-0.02)
    return join([walls, roof, box((0.7, 0.7, 2), "#6a7088").move(1.2, 1, 4.4),
                 window.move(1.5, -3.02, 1.5).mirrored("x"), window.move(0, -3.02, 3),
                 window.move(1.4, -2.52, 1.2).mirrored("x").turn(z=90).mirrored("x"),
                 panel(1, 2, WOOD).move(0, -3.02, 0.9)])


def snowman():
    balls = join(sphere(radius, SNOW, sides=7, rings=4).move(z=z)
                 for radius, z in ((0.7, 0.5), (0.5, 1.4), (0.36, 2.1)))
    hat = lathe([(0.42, 2.35), (0.25, 2.42), (0.27, 2.85)], "#232a44", sides=6)
    return join([balls, hat, cylinder(0.38, 0.16, RED, sides=6).move(z=1.72),
                 cone(0.08, 0.45, "#ff7a1a", sides=4).turn(x=90).move(0, -0.3, 2.1),
                 beam((0.4, 0, 1.5), (1.1, 0, 2), 0.06, WOOD).mirrored("x")])


def igloo():
    dome = lathe([(2.4, -0.4), (2.3, 0.8), (1.7, 1.7), (0.8, 2.25), (0, 2.35)], sides=9)
    porch = cylinder(1.1, 3.2, sides=8).turn(x=90)
    blocks = (dome + porch).paint_faces(
        lambda centre, _: ("#f2fbff", "#c8e9fb", "#dff3ff")[int(centre.x * 7 + centre.z * 5) % 3])
    return blocks + cylinder(0.8, 3.22, "#1b4a8a", sides=8).turn(x=90)


def boulders():
    return snowed_on(spread([rock((size * 1.3, size, size), "#5d7199", seed=i).move(z=size * 0.15)
                             for i, size in enumerate((2.2, 1.3))], 1.5, 1))


publish("world/ice", {
    "fir": fir(), "tallfir": fir(4), "grove": grove(), "shards": shards(), "glacier": glacier(),
    "peak": peak(1), "ridge": peak(2).scale(1.4, 0.9, 0.7), "cabin": cabin(), "snowman": snowman(),
    "igloo": igloo(), "boulders": boulders(),
})
