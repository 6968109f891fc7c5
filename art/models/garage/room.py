"""The workshop behind the menus. The bike stands on the podium, whose top is the origin."""
from math import cos, radians, sin

from kit import gltf
from kit.occlusion import occlude
from kit.shape import join
from kit.solids import lathe, polygons, torus, tube
from models.garage import _furniture as things
from models.garage._furniture import BLUE, CYAN, DARK, ORANGE, RED, WHITE, block
from models.garage._lighting import Lamp, bake

FLOOR, BACK, HALF_WIDTH, HEIGHT = -0.16, 3.6, 8, 4.2
DOOR_X, DOOR_WIDTH = 0.35, 4.2
PENDANTS = ((-3.6, 2.6, 2.72), (4.6, 2.4, 2.5))
WARM = "#ffd9a6"

LAMPS = [
    Lamp((0, -0.8, 3.2), "#b8d2ff", 1.4, 4),
    Lamp((DOOR_X, 2.2, 1.7), "#6fc8ff", 2.4, 2.1),
    *(Lamp((DOOR_X + side * 2.3, BACK - 0.6, z), CYAN, 1.5, 0.9)
      for side in (-1, 1) for z in (0.5, 1.4, 2.3)),
    *(Lamp((x, y - 0.3, z - 0.2), WARM, 4, 2) for x, y, z in PENDANTS),
    Lamp((3.6, 0.2, 1.4), "#ffa860", 1.6, 2.4),
]
UNDERGLOW = [Lamp((1.7 * cos(radians(a)), 1.7 * sin(radians(a)), 0.25), ORANGE, 1.6, 0.5)
             for a in range(0, 360, 15)]


def sheet(xs, zs, colour):
    """An upright grid, fine enough to carry baked light; colour(x, z) is that of a cell."""
    points = [(x, 0, z) for z in zs for x in xs]
    cells = [(at, at + 1, at + len(xs) + 1, at + len(xs))
             for at in (row * len(xs) + column
                        for row in range(len(zs) - 1) for column in range(len(xs) - 1))]
    return polygons(points, cells).paint_faces(lambda centre, _: colour(centre.x, centre.z))


def steps(start, end, count):
    return [start + (end - start) * i / count for i in range(count + 1)]


def floor():
    def tile(x, y):
        return "#5d6a86" if (x // 0.8 + y // 0.8) % 2 else "#434d66"
    return sheet(steps(-HALF_WIDTH, HALF_WIDTH, 60), steps(-3.2, 4, 27), tile).turn(x=-90)


def wall():
    def paint(_, z):
        return "#2c3859" if z < 1.05 else ORANGE if z < 1.2 else WHITE if z < 1.25 else "#5f6f94"
    rows = [0, 0.35, 0.7, 1.05, 1.2, 1.25, *steps(1.5, HEIGHT, 8)]
    pillar = join(block(0.3, 0.3, 0.6, "#39466a", 0.6 * i, 0) for i in range(7))
    return (sheet(steps(-HALF_WIDTH, HALF_WIDTH, 48), rows, paint)
            + join(pillar.move(x, -0.1) for x in (DOOR_X - 2.3, DOOR_X + 2.3, -6.2, 7)))


def door():
    """A roller shutter between strip lights."""
    slat = sheet(steps(-DOOR_WIDTH / 2, DOOR_WIDTH / 2, 10), (0, 0.03, 0.17, 0.2),
                 lambda x, z: "#8497bd").warp(
        lambda p: (p.x, -0.03 if 0.01 < p.z < 0.19 else 0, p.z))
    housing = block(DOOR_WIDTH + 0.1, 0.35, 0.8, "#39466a", 2.95, 0.04).move(y=-0.1)
    strips = tube([(2.3, -0.22, 0.25), (2.3, -0.22, 2.85)], 0.035, "#b8f6ff", "glow").mirrored("x")
    return (join(slat.move(z=0.2 * i) for i in range(15)) + housing + strips).move(DOOR_X, -0.08)


def furniture():
    return join((
        things.workbench().move(5.6, BACK - 0.42),
        things.lockers(4).move(-3.25, BACK - 0.3),
        things.tyre_stack(4).move(-4.3, 1.3),
        things.drum(BLUE).move(-5.6, 1.8),
        things.traffic_cone().move(-2.3, 1.7),
        things.tool_chest(1.25, RED).move(3.6, BACK - 0.4),
        things.can(CYAN).move(3.25, BACK - 0.45, 1.1),
        things.block(0.5, 0.25, 0.2, DARK, 1.1).move(3.8, BACK - 0.45),
        things.trophy_shelf().move(3.65, BACK - 0.16, 1.75),
        things.tyre_rack().move(-5.15, BACK - 0.5),
        things.drum(ORANGE).move(4.2, 1.2),
        things.tyre_stack(2).move(3.1, 0.9),
        things.traffic_cone().move(2.2, 1.7),
        *(things.pendant_lamp().move(*at) for at in PENDANTS),
    ))


def podium_side():
    side = lathe([(1.62, 0), (1.62, 0.05), (1.52, 0.16), (1.42, 0.16)], "#39445e", sides=48,
                 caps=False)
    return side + torus(1.62, 0.018, "#ffb05c", "glow", sides=48, rings=4).move(z=0.06)


def podium_top():
    """Lit by the game, so that it takes the bike's shadow."""
    def band(inner, outer, material="matte"):
        return sheet((inner, outer), steps(0, 360, 48), lambda *_: CYAN).made_of(material).warp(
            lambda p: (p.x * cos(radians(p.z)), p.x * sin(radians(p.z)), 0))

    plate = (band(0.001, 1.32) + band(1.35, 1.42)).paint(
        lambda point: "#65739a" if point.length > 1 else "#aab8d8")
    return plate + band(1.32, 1.35, "glow")


gltf.clear()
fittings = (wall() + door()).move(y=BACK) + furniture() + podium_side()
lit = bake(floor(), LAMPS + UNDERGLOW, polish=0.012) + bake(fittings, LAMPS)
room = lit.move(z=FLOOR).build("room")
occlude([room], reach=0.7, strength=0.8, rays=24)
podium_top().build("podium")
gltf.export("menu/garage")
