"""The works: gears, presses and hammers, and the plant that stands around them.

They keep to the matte material, because every further one on a moving part costs a draw call.
"""
from math import cos, radians, sin

from kit.scenery import beam, halo, panel, publish, ramp
from kit.shape import join
from kit.solids import box, cylinder, extrude, lathe, tube
from models.track._steelwork import (NAVY, RED, SLATE, STEEL, WHITE, YELLOW, axle, lamp, mapped,
                                     striped_box, stripes)

TEAL, BRASS, COPPER = "#1f9c94", "#e8a838", "#d0703c"


def gear(radius, width, teeth, depth, colour, tips=STEEL):
    """Turns about y; `radius` reaches to the tips of the teeth."""
    root, pitch = radius - depth, radians(360 / teeth)
    outline = [(r * cos(pitch * share), r * sin(pitch * share))
               for r, share in ((root - 0.1, -0.32), (radius, -0.17), (radius, 0.17),
                                (root - 0.1, 0.32))]
    inner, y = root * 0.8, width / 2
    rim = lathe([(inner, -y), (root, -y), (root, y), (inner, y), (inner, -y)], colour,
                sides=teeth, caps=False).turn(x=90)
    spoke = box((inner, width * 0.8, radius * 0.16), colour).move(x=inner / 2)
    return join([extrude(outline, width - 0.02, tips).ring(teeth, "y"), rim,
                 spoke.ring(6, "y"), axle(radius * 0.22, width + 0.1, colour),
                 axle(radius * 0.1, width + 0.5, NAVY, sides=6)])


def gear_stand():
    """Holds an axle at the origin from behind."""
    leg = extrude([(-3, -16), (3, -16), (0.7, 0.6), (-0.7, 0.6)], 0.6, TEAL, bevel=0.08)
    return leg.move(y=2.9) + axle(0.35, 3, STEEL).move(y=1.5)


def press_frame():
    body = box((3.8, 1.6, 18), TEAL, bevel=0.12).move(0, 3.2, 0)
    crown = box((3.8, 6, 1.8), TEAL, bevel=0.12).move(0, 1, 8.2)
    rails = box((0.3, 0.3, 7.4), STEEL).move(1.1, 2.3, 3.7).mirrored("x")
    anvil = stripes(4, 3, (RED, WHITE)).turn(x=-90).turn(z=90).move(z=0.025)
    dial = (axle(0.4, 0.1, NAVY) + axle(0.32, 0.14, "#ffe2a0", "glow")).turn(z=90)
    pipe = tube([(-2.1, 3.6, -8), (-2.1, 3.6, 5), (-1.6, 3.6, 5.6)], 0.18, COPPER).smooth()
    return join([body, crown, rails, anvil, pipe, dial.move(-1.92, 2.95, 2.2),
                 striped_box((3.9, 1.7, 0.8)).move(0, 3.2, 0.4), lamp(RED).move(-2, 2.6, 3.3),
                 cylinder(0.9, 4.6, SLATE).smooth().move(z=9)])


def press_head():
    """Its face is at z = 0."""
    ram = cylinder(0.5, 6.4, "#dde4ec").smooth().move(z=1.6)
    return join([striped_box((3, 4, 0.8), (RED, WHITE)).move(z=0.4), ram,
                 box((2.7, 3.9, 1), SLATE, bevel=0.15).move(z=1.3)])


def hammers():
    """Two heads, whose outer faces are 4.5 m from the axle."""
    head = striped_box((1.6, 2.4, 1.1), (RED, WHITE), 0.3) + box(
        (1.9, 1.6, 0.7), STEEL, bevel=0.1)
    arm = extrude([(-0.25, -3.5), (0.25, -3.5), (0.5, 0), (-0.5, 0)], 0.6, YELLOW, bevel=0.06)
    return (head.move(z=-3.95) + arm).ring(2, "y") + axle(0.9, 1, SLATE)


def furnace():
    """A boiler house whose front is at y = 0; it reaches 9 m below the origin."""
    hall = box((16, 7, 16), "#b0584a", "corrugated-wall").move(0, 3.5, -1)
    fire = panel(2.4, 3, material="glow", colour=WHITE).paint(
        ramp((-1.5, "#ffe070"), (1.5, "#ff4a10"))).move(y=-0.06)
    bars = join(box((0.12, 0.1, 3), NAVY).move(x, -0.12) for x in (-0.6, 0, 0.6))
    mouth = fire + bars + box((2.9, 0.1, 3.5), NAVY) + halo(3.2, "#a04010").turn(x=90).move(y=-0.25)
    duct = tube([(-8.8, 1, -9), (-8.8, 1, 4), (-7.8, -0.6, 5), (7.8, -0.6, 5), (8.8, 1, 4),
                 (8.8, 1, -9)], 0.45, COPPER, sides=8).smooth()
    return join([hall, duct, box((16.6, 7.6, 0.5), SLATE).move(0, 3.5, 7.2),
                 *(mouth.move(x, 0, 2) for x in (-5, 0, 5))])


def chimney():
    return lathe([(1.7 - 0.1 * i, 3.6 * i - 9) for i in range(8)], sides=10).paint_faces(
        lambda centre, _: (RED, WHITE)[int((centre.z + 9) / 3.6) % 2]).smooth()


def pipes():
    """6 m of pipework to stand behind the track."""
    def run(z, radius, colour):
        return (axle(radius, 6, colour, sides=6) + axle(radius * 1.3, 0.16, STEEL, sides=6)
                ).turn(z=90).move(z=z)
    return run(0.5, 0.24, COPPER) + run(1.15, 0.16, TEAL) + beam((1, 0.25, -0.5), (1, 0.25, 1.4),
                                                                 0.14, SLATE)


PROPS = {
    "roller": gear(5, 4, 36, 0.26, COPPER, BRASS), "gear": gear(4, 0.7, 16, 0.7, COPPER),
    "gearstand": gear_stand(), "pressframe": press_frame(), "presshead": press_head(),
    "hammers": hammers(),
    "furnace": furnace(), "chimney": chimney(), "pipes": pipes(),
    "idler": axle(0.16, 4.6, YELLOW, sides=6),
    "beltend": mapped(panel(0.7, 4, "#ffffff", "belt"), 0.7, 4).turn(x=-90),
}
publish("track/machines", PROPS, floating=PROPS)
