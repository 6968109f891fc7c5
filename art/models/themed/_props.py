"""Scenery that more than one world uses. Props stand on the origin and show their front to -y."""
import random
from math import cos, sin
from subprocess import check_output

from mathutils import Vector

from kit.scenery import beam, halo, panel, ramp
from kit.shape import join
from kit.solids import cone, extrude, lathe, lettering, polygons, tube
from models.themed._forms import BLOOD, CANDLE, GOLD, INK, IRON, arc, block, flame, pumpkin, spike

HEAVY_FONT = check_output(["fc-match", "-f", "%{file}", "League Spartan:style=Black"], text=True)
CAMERA_YAW = 40
DANGER = "#ff2a3c"


def facing_out(shape):
    """Turns something that looks along +x to look along -y."""
    return shape.turn(z=-90)


def towards_rider(shape):
    """Turns something that shows its front to -y to show it to -x."""
    return shape.turn(z=-90)


def striped(length, width, height):
    """A hazard band lying along x. It is unlit, so that it reads from its shaded side too."""
    count = round(length / 0.5)
    return join(block(((i + 0.5) * length / count - length / 2, 0, 0),
                      (length / count, width, height), GOLD if i % 2 else BLOOD, "glow")
                for i in range(count))


def chain(length):
    return join(block((0, 0, (i + 0.5) * 0.7), (0.26, 0.07, 0.8), IRON).turn(z=90 * i)
                for i in range(round(length / 0.7)))


def glare(at, radius, colour):
    """A haze of light that faces the chase camera."""
    return halo(radius, colour, 8).turn(x=90, z=-CAMERA_YAW).move(*at)


def light_pool(radius, colour):
    return halo(radius, colour, 8).move(z=0.08)


def words(text, height, colour, material="glow"):
    return lettering(text, height, colour, material, font=HEAVY_FONT)


def signboard(text, width, height, colour):
    """Neon letters in a neon frame, centred on the origin."""
    return (block((0, 0, 0), (width, 0.2, height), colour, "glow")
            + block((0, 0, 0), (width - 0.25, 0.3, height - 0.25), INK)
            + words(text, height * 0.95, colour).move(y=-0.18))


def arched(width, height, steps=4):
    """The outline of a door or headstone."""
    top = arc((0, height - width / 2), width / 2, 0, 180, steps)
    return [(-width / 2, 0), (width / 2, 0), *((x, z) for x, _, z in top)]


def plate(outline, colour, material="matte"):
    """An upright outline seen from -y only."""
    return polygons([(x, 0, z) for x, z in outline], [range(len(outline))], colour, material)


def lit_arch(width, height, low="#ff9a2a", high=CANDLE):
    return plate(arched(width, height), low, "glow").paint(ramp((0, low), (height, high)))


def window(width, height, colour=CANDLE):
    bars = panel(width * 0.1, height, INK) + panel(width, width * 0.1, INK)
    return panel(width, height, colour, "glow") + bars.move(y=-0.03)


def house(width, depth, eaves, ridge, wall, roof):
    """Its gable faces -y."""
    x, rise = width / 2, ridge - eaves
    walls = extrude([(-x, -1), (x, -1), (x, eaves), (0, ridge), (-x, eaves)], depth, wall)
    low = eaves - rise * 0.2
    slope = [(0, ridge), (x * 1.25, low), (x * 1.3, low + rise * 0.12), (0, ridge + rise * 0.16)]
    return walls + extrude(slope, depth * 1.14, roof).mirrored("x")


def turret(radius, height, wall, roof, sides=6):
    hat = [(radius * 1.45, height), (radius * 0.6, height + radius * 1.3),
           (0, height + radius * 3.8)]
    return (lathe([(radius * 0.8, -2), (radius, height)], wall, sides=sides, caps=False)
            + lathe(hat, roof, sides=sides))


def crooked(shape, lean, flare=0):
    """Bends a building over and widens it as it rises."""
    def bent(point):
        wider = 1 + flare * point.z
        return Vector((point.x * wider + lean * point.z ** 2, point.y * wider, point.z))
    return shape.warp(bent)


def dead_tree(seed, low, high):
    """About 7 m of bare, curling branches."""
    chance = random.Random(seed)
    trunk = [(0, 0, -0.5), (0.1, 0, 0.7), (-0.3, 0.1, 2.2), (0.35, 0, 3.7), (-0.1, 0, 5.2),
             (0.6, 0, 7)]
    wood = tube(trunk, [1, 0.5, 0.42, 0.32, 0.2, 0], sides=5, caps=False)
    bough = tube([(0, 0, 0), (1, 0, 0.3), (1.6, 0.2, 1.2), (2.5, 0, 1.5), (2.9, 0, 1.1)],
                 [0.24, 0.18, 0.13, 0.08, 0], sides=3, caps=False)
    bough += spike((1.6, 0.2, 1.2), (1.4, 0, 2.3), 0.1, INK, sides=3)
    for i, root in enumerate((trunk[2], trunk[3], trunk[3], trunk[4])):
        wood += bough.scale(1.1 - 0.15 * i).turn(z=180 * i + chance.uniform(-50, 50)).move(*root)
    return wood.paint(ramp((0, low), (7, high)))


def lantern(colour=CANDLE):
    return (lathe([(0.14, -0.25), (0.24, 0.2)], colour, "glow", 4) + cone(0.36, 0.3, IRON, sides=4)
            .move(z=0.2) + block((0, 0, -0.27), (0.24, 0.24, 0.06), IRON))


def lamp_post(light=CANDLE, haze="#a05a14"):
    crook = tube([(0, 0, -0.4), (0, 0, 0.6), (0.08, 0, 2.9), (-0.2, 0, 3.6), (-0.7, 0, 3.6),
                  (-0.85, 0, 3.2)], [0.2, 0.08, 0.06, 0.05, 0.04, 0.03], IRON, sides=4, caps=False)
    return crook + lantern(light).move(-0.85, 0, 2.75) + glare((-0.85, 0, 2.7), 1.1, haze)


def lantern_pumpkin():
    return facing_out(pumpkin(5, 4)).scale(0.55).move(z=0.42)


def fire(size, hot=CANDLE, cool="#ff3d14"):
    tongues = [(-0.06, 1, 0.3), (0.22, 0.62, 0.22)]
    return join(flame((x * 0.6, 0, 0), (x * 1.5, x, top), radius, hot, cool)
                for x, top, radius in tongues).scale(size)


def tuft(low, high, height=0.7):
    blades = join(spike((0.1 * cos(a), 0.1 * sin(a), -0.05),
                        (0.4 * cos(a), 0.4 * sin(a), height * size), 0.09, low, sides=3)
                  for a, size in ((0, 1), (2.1, 0.7), (4.2, 0.85)))
    return blades.paint(ramp((0, low), (height, high)))


def railings():
    """Four metres of iron fence with a stone pier at one end."""
    bars = join(spike((x, 0, -0.3), (x + 0.07 * sin(x * 9), 0, 1.75 + 0.15 * cos(x * 1.6)), 0.075,
                      INK, sides=3) for x in (-1.4, -0.84, -0.28, 0.28, 0.84, 1.4))
    rails = join(beam((-2, 0, z), (2, 0, z + 0.06), 0.06, INK) for z in (0.35, 1.1))
    pier = lathe([(0.3, -0.5), (0.26, 1.45), (0.4, 1.5), (0, 1.95)], "#8d8cc0", sides=4, caps=False)
    return bars + rails + pier.move(2)
