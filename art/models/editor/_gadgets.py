"""The pieces that act on the bike. Each stands on the origin, on top of a deck."""
from kit.shape import join
from kit.solids import box, cone, cylinder, extrude, lathe, sphere, tube

from models.editor._track import NAVY, SIDE, STEEL, WHITE

CYAN, RED, GREEN, FLAME = "#27d3f5", "#e8262d", "#3dd66b", "#ffc93c"


def rocket():
    hull = lathe([(0.26, 0), (0.42, 0.5), (0.44, 1.5), (0.36, 2)], WHITE, "gloss", 10).smooth()
    nose = lathe([(0.36, 2), (0.22, 2.4), (0, 2.75)], CYAN, "gloss", 10).smooth()
    fins = extrude([(0.3, 0.1), (0.85, -0.2), (0.8, 0.4), (0.4, 1)], 0.08, CYAN).ring(4)
    flame = lathe([(0, -1), (0.24, -0.3), (0.16, 0)], FLAME, "glow", 6)
    band = cylinder(0.46, 0.16, NAVY, sides=10).move(z=1.2)
    return (hull + nose + fins + flame + band).turn(y=90)


def booster():
    chevron = extrude([(-0.6, -1.6), (0, -1.6), (0.7, 0), (0, 1.6), (-0.6, 1.6), (0.1, 0)], 0.04,
                      CYAN, "glow").turn(x=90)
    pad = box((4.4, 2 * SIDE + 0.2, 0.3), NAVY, bevel=0.04).move(z=-0.12)
    lights = box((4, 0.06, 0.14), CYAN, "glow").move(y=-SIDE - 0.1, z=-0.1)
    stand = box((0.5, 0.2, 1.3), STEEL).move(z=0.6) + rocket().move(x=-1.1, z=1.6)
    return join([pad, lights, stand.move(y=SIDE + 0.2),
                 *(chevron.move(x=x, z=0.04) for x in (-1.3, 0, 1.3))])


def spark():
    return cone(0.09, 0.3, FLAME, "glow", 4).ring(6, "y")


def bomb():
    ball = sphere(0.85, "#262b3a", "gloss", 14, 8).smooth()
    band = join(box((0.36, 0.06, 0.34), (RED, WHITE)[i % 2]).move(y=0.84).turn(z=360 * i / 14)
                for i in range(14))
    fuse = tube([(0, 0, 1), (0.05, 0, 1.25), (0.3, 0, 1.4)], 0.05, "#d9b98a", sides=5)
    cap = cylinder(0.24, 0.25, STEEL, sides=8).move(z=0.78)
    return (ball + band + cap + fuse + spark().move(0.35, 0, 1.42)).turn(y=15).move(z=0.85)


def dynamite():
    stick = cylinder(0.2, 1.4, RED, "gloss", 8).smooth()
    straps = join(cylinder(0.62, 0.14, NAVY, sides=6).turn(z=30).move(z=z) for z in (0.3, 1))
    fuse = tube([(0, 0, 1.4), (0.05, 0, 1.7), (0.3, 0, 1.85)], 0.04, "#d9b98a", sides=5)
    return stick + stick.move(x=0.38).ring(6) + straps + fuse + spark().move(0.35, 0, 1.87)


def save_point():
    pole = cylinder(0.07, 3.6, WHITE, sides=6) + cone(0.3, 0.3, NAVY, sides=8, top=0.15)
    pennant = extrude([(0, 3.5), (0, 2.5), (-1.6, 3)], 0.04, GREEN)
    line = box((0.4, 2 * SIDE, 0.04), GREEN, "glow").move(z=0.02)
    return (pole + pennant).move(y=SIDE).mirrored() + line
