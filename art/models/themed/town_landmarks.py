"""The sights that tell the town's levels apart. They show their front to -y."""
from kit.scenery import beam, lattice, publish, ramp
from kit.shape import join
from kit.solids import cone, cylinder, extrude, lathe, tube
from models.themed._forms import (BLOOD, BONE, CANDLE, GOLD, INK, IRON, PUMPKIN, SLIME, SPECTRE,
                                  VIOLET, WOOD, arc, blob, block, skull, spike)
from models.themed._props import (DANGER, facing_out, fire, glare, signboard, towards_rider, window)

PINK, BRICK = "#ff5da8", "#c8584a"


def in_stripes(shape, colour):
    """Paints every other side of something turned about z."""
    return shape.paint_faces(lambda at, _: colour if at.xy.length and
                             at.xy.angle_signed((1, 0)) // 0.5236 % 2 else None)


def traffic_light():
    lamps = join(blob((-0.2, 0, z), 0.2, colour, "glow", 5)
                 for z, colour in ((0.45, DANGER), (0, "#6a4a1c"), (-0.45, "#1c5a3c")))
    head = block((0, 0, 0), (0.4, 0.6, 1.5), GOLD) + lamps + glare((-0.4, 0, 0.45), 0.9, "#a01c1c")
    return (tube([(0, 0, -0.5), (0, 0, 4.6), (0, -0.6, 5.2), (0, -2.6, 5.3)], 0.1, IRON, sides=4)
            + head.turn(x=8).move(0, -2.4, 4.5))


def billboard(text, colour):
    legs = lattice(7.5, 0.6, 0.3, 4, 0.2, IRON).move(2.4, 0.5).mirrored("x")
    return legs + signboard(text, 8.5, 2.3, colour).turn(y=4).move(z=8.4)


def filling_station():
    pump = (block((0, 0, 0.9), (0.9, 0.7, 1.8), BLOOD, bevel=0.12)
            + blob((0, 0, 2.1), 0.36, CANDLE, "glow", 6) + beam((1, 0, 0), (1, 0, 4), 0.25, BONE))
    canopy = (block((0, 0, 0), (10, 5, 0.6), BONE)
              + block((0, 0, 0), (10.1, 5.1, 0.25), PINK, "glow"))
    return (block((0, 0, -4), (12, 7, 8), BRICK) + block((0, 0, -0.1), (12.4, 7.4, 0.3), "#b894a8")
            + (pump.move(2.4).mirrored("x") + canopy.turn(y=3).move(z=4)
               + signboard("LAST GASP", 7, 1.4, SPECTRE).move(0, -2.7, 3.9)
               + fire(3).move(0, 0.5)))


def water_tower():
    tank = lathe([(2, 0), (2.1, 3)], WOOD, sides=9) + cone(2.5, 1.6, "#2f9c9c", sides=9).move(z=3)
    hoops = join(cylinder(2.14, 0.14, INK, sides=9).move(z=z) for z in (0.6, 2.2))
    return lattice(12, 2, 1.3, 4, 0.25, IRON) + (tank + hoops).turn(y=4).move(z=12)


def chimney():
    pot = lathe([(0.2, 1.7), (0.15, 2.3)], PUMPKIN, sides=5).move(0.25).mirrored("x")
    return (block((0, 0, 0.3), (1.1, 0.7, 2.6), BRICK) + pot
            + block((0, 0, 1.6), (1.3, 0.9, 0.2), BONE))


def semaphore():
    arm = block((0, -0.7, 0), (0.08, 1.6, 0.35), DANGER, "glow") + block((0, -1.1, 0),
                                                                         (0.1, 0.2, 0.36), BONE)
    return (beam((0, 0, -0.5), (0, 0, 4.6), 0.18, BONE) + arm.turn(x=-25).move(z=4.1)
            + blob((-0.15, 0, 3.4), 0.2, SLIME, "glow", 5) + glare((-0.2, 0, 3.4), 0.8, "#3c7a0c"))


def station():
    """Its platform is level with the origin."""
    front = join(window(1.2, 1.8).move(x, 0.95, 1.9) for x in (-6, -3.5, 3.5, 6))
    posts = join(beam((x, -1.6, 0), (x, -1.6, 3.8), 0.2, "#2f9c9c") for x in (-7.5, -3, 3, 7.5))
    roof = extrude([(-2.6, 3.7), (4.6, 3.7), (2, 6)], 17, "#4a2a60").turn(z=90)
    return (block((0, 0.8, -5), (18, 7, 10), "#b894a8") + block((0, 2.5, 1.9), (15, 3, 3.8), BRICK)
            + block((0, -2.5, 0), (18, 0.4, 0.06), GOLD) + front + posts + roof
            + signboard("DEAD END", 5.6, 1.2, CANDLE).move(0, -2.7, 3.4))


def big_wheel():
    """Of radius 7 about the origin."""
    rim = tube(arc((0, 0), 7, 0, 360, 16), 0.16, PINK, "glow", 3, caps=False)
    inner = tube(arc((0, 0), 4, 0, 360, 8), 0.1, SPECTRE, "glow", 3, caps=False)
    cars = join((beam((0, 0, 0), (7, 0, 0), 0.14, BONE) + blob((7, -0.3, 0), 0.85, colour, sides=6))
                .turn(y=i * 45) for i, colour in enumerate((PUMPKIN, SLIME, VIOLET, GOLD) * 2))
    return rim + inner + cars + facing_out(skull(PINK, 6)).scale(1.3).move(y=-0.5)


def tent():
    canvas = lathe([(4, 0), (3.8, 4), (4.5, 3.9), (1.6, 6.2), (0.1, 9)], BONE, sides=12)
    flag = extrude([(0, 9.3), (1.6, 9.8), (0, 10.3)], 0.05, SLIME, "glow")
    return in_stripes(canvas, BLOOD) + beam((0, 0, 8.5), (0, 0, 10.3), 0.1, INK) + flag


def clown_arch():
    """A gaping clown that the track runs through."""
    lips = tube(arc((0, 0.4), 3.3, -30, 210, 10), 0.5, BLOOD, "gloss", 5).smooth()
    teeth = join(spike((0, 0, 3), (0, 0, 2.3), 0.3, "#ffffff").turn(y=a).move(z=0.4)
                 for a in range(-60, 61, 20))
    side = (blob((1.2, -0.5, 5.3), (0.6, 0.3, 0.7), INK, sides=6)
            + blob((1.2, -0.8, 5.3), 0.25, CANDLE, "glow", 5)
            + join(blob(at, 1.1, SLIME, sides=6) for at in ((3.2, 0.2, 5.2), (3.9, 0.2, 3.7)))
            + beam((3, 0, -1), (3, 0, -14), 0.5, VIOLET))
    return towards_rider(lips + teeth + blob((0, 0.2, 5), (3, 0.9, 1.6), BONE) + side.mirrored("x")
                         + blob((0, -1, 4.5), 0.65, DANGER, "gloss")
                         + cone(1.2, 2.2, VIOLET, sides=6).move(z=6.3))


def balloons():
    return join(beam((0, 0, 0), (x, 0, z), 0.03, BONE)
                + blob((x, 0, z), (0.32, 0.32, 0.4), colour, "gloss", 5)
                for x, z, colour in ((-0.4, 2, PINK), (0.1, 2.5, SLIME), (0.5, 1.9, GOLD)))


def spoil_heap():
    girders = join(beam((x, 0, 2), (x * 2.2, y, 8), 0.4, PUMPKIN) for x, y in ((-1, 1), (1.4, -1)))
    heap = lathe([(5, -0.5), (3.2, 3), (1.6, 4.2), (0, 6)], sides=7)
    return heap.paint(ramp((0, "#8a6088"), (6, "#e0a888"))) + girders


publish(
    "themed/town_landmarks", {
        "traffic light": traffic_light(),
        "exit sign": billboard("NO EXIT", SLIME),
        "hotel sign": billboard("HOTEL", PINK),
        "keep out sign": billboard("KEEP OUT", GOLD),
        "filling station": filling_station(),
        "water tower": water_tower(),
        "chimney": chimney(),
        "window": window(1, 1.4),
        "semaphore": semaphore(),
        "station": station(),
        "big wheel": big_wheel(),
        "wheel stand": beam((4, 0.6, -16), (0, 0.6, 0), 0.5, VIOLET).mirrored("x"),
        "tent": tent(),
        "clown": clown_arch(),
        "balloons": balloons(),
        "spoil heap": spoil_heap(),
    }, floating=("filling station", "window", "station", "big wheel", "wheel stand", "clown"))
