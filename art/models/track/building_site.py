"""Demolition and building work on the rooftops."""
from kit.scenery import beam, publish
from kit.shape import join
from kit.solids import box, cone, cylinder, extrude, lathe, sphere, torus, tube
from models.track._steelwork import (BLUE, NAVY, ORANGE, RED, RUST, SLATE, STEEL, WHITE, YELLOW,
                                     axle, deck, mast, striped_box, stripes, words)

CONCRETE = "#d5d2cc"
CHAIN, SPAN = 7, 16  # metres from pivot to ball; the length of a drawbridge or a girder


def derrick():
    """Carries a pivot at the origin from a mast that is clear of a swing either way."""
    jib = mast(7.5, -0.6, 0.3, YELLOW).turn(x=-90).move(z=0.5)
    stays = tube([(0, 0, 0.8), (0, 4.4, 3), (0, 7.2, 0.8)], 0.05, NAVY, sides=4)
    window = box((1.54, 1, 0.6), "#9fdcff").move(0, -0.38, 0.25)
    cab = box((1.5, 1.7, 1.5), RUST, bevel=0.12) + window
    return join([jib, stays, sphere(0.4, NAVY, sides=8, rings=4), cab.move(0, 4.4, -4),
                 mast(3, -45, 0.5, YELLOW).move(y=4.4),
                 box((1.2, 1.4, 1.4), CONCRETE, bevel=0.08).move(y=6.8)]).turn(z=-35)


def wrecking_ball():
    """Hangs from the origin."""
    ball = sphere(1.1, RED, "gloss", 18, 10).smooth().paint_faces(
        lambda centre, _: WHITE if abs(centre.z) < 0.3 else None)
    link = torus(0.15, 0.055, SLATE, "gloss", 6, 3).turn(x=90).scale(1, 1, 1.7).smooth()
    chain = join(link.turn(z=90 * i).move(z=-0.3 - 0.39 * i) for i in range(15))
    return (ball + cone(0.42, 0.3, NAVY, "gloss", top=0.2).move(z=1)).move(z=-CHAIN) + chain


def rotor():
    """Three blades, 5.2 m long, that turn about y."""
    def part(near, far, colour):
        return extrude([(-0.2 - far * 0.09, -far), (0.2 + far * 0.09, -far),
                        (0.2 + near * 0.09, -near), (-0.2 - near * 0.09, -near)],
                       0.2, colour, "gloss")
    blade = join(part(1.04 * i, 1.04 * (i + 1), (RED, WHITE)[i % 2]) for i in range(5))
    return blade.ring(3, "y") + sphere(0.7, WHITE, "gloss").smooth()


def rotor_stand():
    """Reaches over from the far side, behind a rotor that faces along x."""
    arm = tube([(1.2, 4.2, -40), (1.2, 4.2, -2), (1.2, 3.6, -0.6), (1.2, 2.2, 0), (1.2, 0, 0)],
               0.4, WHITE, "gloss", 8).smooth()
    return arm + axle(0.6, 2, BLUE, "gloss").turn(z=90).move(x=1.2)


def chute():
    """A hopper whose mouth is at the origin."""
    funnel = lathe([(1.3, -0.8), (1.3, 1), (2.3, 3), (2.3, 4)], ORANGE, "gloss", 8)
    arm = mast(5.5, 0, 0.4, BLUE).turn(x=-90).move(z=3)
    return funnel + arm + mast(4, -45, 0.6, BLUE).move(y=5.5)


def skip():
    """Hides what has fallen into it; it stands on a stump of a tower."""
    bin_ = lathe([(2.4, 0), (3.2, 2.6), (2.9, 2.6), (2.7, 2.2), (0, 2.2)], YELLOW, sides=4)
    return (bin_.paint_faces(lambda centre, _: NAVY if abs(centre.z - 2.2) < 0.01 else None)
            + box((7, 7, 50), "#fff0d0", "brick-wall").move(z=-25))


def crate():
    return striped_box((1.4, 1.4, 1.4), (RED, WHITE), 0.35) + join(
        box((1.5, 1.5, 0.16), NAVY).move(z=z) for z in (-0.66, 0.66))


def slings():
    """The cables that a girder hangs by; they stay on its far side and above the rider."""
    middle = SPAN / 2
    hanger = tube([(5, 2.2, 0), (5, 2.2, 3.6), (5, 0, 4.6)], 0.12, YELLOW, sides=4)
    cable = beam((5, 0, 4.6), (0, 0, 8), 0.07, NAVY)
    return ((hanger + cable).mirrored("x") + beam((0, 0, 8), (0, 0, 60), 0.09, NAVY)
            + striped_box((0.7, 0.5, 1), pitch=0.2).move(z=8.3)).move(x=middle)


def winch():
    """The hinge of a drawbridge."""
    cheek = extrude([(-2.4, -1.5), (0.9, -1.5), (0.9, 0.3), (-0.6, 2.6), (-1.6, 2.6)], 0.5, BLUE,
                    bevel=0.08).move(y=2.7)
    return (cheek + axle(0.4, 5.4, NAVY).move(z=-0.5)
            + (axle(0.9, 0.2, YELLOW) + axle(0.3, 0.4, NAVY)).move(-1, 2.4, 1.7))


def skeleton():
    """A tower going up: floors on bare columns, clad only lower down."""
    def storey(z):
        columns = join(beam((x, y, z - 4), (x, y, z), 0.45, RUST)
                       for x in (-7, 0, 7) for y in (-5, 5))
        ring = join([beam((-7, 5, z), (7, 5, z), 0.45, RUST).mirrored(),
                     beam((7, -5, z), (7, 5, z), 0.45, RUST).mirrored("x")])
        brace = beam((-7, -5, z - 4), (0, -5, z), 0.22, RUST).scale((-1) ** (z // 4), 1, 1)
        return columns + ring + brace + box((15, 11, 0.35), CONCRETE).move(z=z - 4)
    return join([*map(storey, range(-4, 13, 4)), box((4, 4, 22), CONCRETE).move(3, 2, 3),
                 box((14.4, 10.4, 60), "#b8ecff", "glass-wall").move(z=-38)])


def supplies():
    bricks = box((1.3, 1, 0.9), "#d9694a", bevel=0.04).move(z=0.6) + box(
        (1.5, 1.1, 0.15), "#c8914f").move(z=0.08)
    pipes = join(axle(0.2, 2.6, STEEL, sides=6).turn(z=90).move(2.4, y, z)
                 for y, z in ((-0.2, 0.2), (0.2, 0.2), (0, 0.54)))
    return bricks + pipes


def mixer():
    drum = lathe([(0.3, 0), (0.6, 0.3), (0.6, 0.7), (0.3, 1.3)], ORANGE, sides=8).smooth()
    return (drum.turn(y=-50).move(0.4, 0, 0.8) + box((1.3, 0.7, 0.5), SLATE).move(z=0.5)
            + axle(0.28, 0.95, NAVY, sides=8).move(0.4, 0, 0.28))


def hoarding():
    face = box((4.4, 0.1, 1.5), NAVY) + words("HARD HAT AREA", 0.5, YELLOW).move(0, -0.07, 0.15)
    legs = cylinder(0.06, 1.6, STEEL, sides=4).move(1.8, 0.1, -0.4).mirrored("x")
    return (face + stripes(4.4, 0.35).move(0, -0.07, -0.57)).move(z=1.5) + legs


def warning_paint(length, width=4):
    return stripes(length, width, (RED, WHITE)).turn(x=-90).move(z=0.025)


def long_target():
    """Frames the 11 m in which something that swings along the track can reach the rider."""
    return (warning_paint(1).move(x=5).mirrored("x")
            + warning_paint(9, 0.5).move(y=1.75).mirrored())


plate, frame = deck(SPAN, RUST)
PROPS = {
    "derrick": derrick(), "ball": wrecking_ball(), "rotor": rotor(), "rotorstand": rotor_stand(),
    "chute": chute(), "skip": skip(), "crate": crate(), "plate": plate, "span": frame,
    "slings": slings(), "winch": winch(), "skeleton": skeleton(), "supplies": supplies(),
    "mixer": mixer(), "hoarding": hoarding(),
    "target": warning_paint(2.4), "longtarget": long_target(),
}
publish("track/building_site", PROPS, floating=PROPS)
