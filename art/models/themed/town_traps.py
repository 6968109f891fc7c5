"""What stands in the rider's way in the ruined town. He arrives from -x."""
from kit.scenery import beam, lattice, panel, publish
from kit.shape import join
from kit.solids import cone, cylinder, extrude, lathe
from models.themed._forms import (BLOOD, BONE, CANDLE, CHROME, EMBER, GOLD, INK, IRON, SLIME,
                                  SPECTRE, VIOLET, blob, block, flame, skull, spike)
from models.themed._props import DANGER, chain, glare, signboard, striped, towards_rider


def wheels(places, radius, colour):
    wheel = cylinder(radius, 0.2, colour, sides=8).turn(x=90)
    return join(wheel.move(x, 1.25, radius) for x in places).mirrored()


def coach(length, colour, light):
    """Lies along x; its flat roof is 3 m up."""
    panes = join(panel(0.9, 0.9, light, "glow").move(x * 1.3, -1.32, 2.05)
                 for x in range(1 - int(length / 2.6), int(length / 2.6))).mirrored()
    ends = towards_rider(panel(1.8, 0.9, light, "glow")).move(-length / 2 - 0.02, 0, 2.05)
    return (block((0, 0, 0.95), (length, 2.6, 0.9), colour)
            + block((0, 0, 2.1), (length, 2.6, 1.4), BONE)
            + block((0, 0, 2.88), (length + 0.3, 3, 0.24), "#7a68a0", bevel=0.08)
            + panes + ends.mirrored("x") + wheels((1.2 - length / 2, length / 2 - 1.2), 0.45, INK))


def tram():
    """Seven metres long, across the track."""
    pole = beam((1, 0, 3), (-1, 0, 4.4), 0.1, INK) + glare((-1, 0, 4.4), 0.9, "#2ca8a8")
    return (coach(7, BLOOD, SLIME) + striped(7.1, 2.7, 0.3).move(z=0.65) + pole).turn(z=90)


def locomotive():
    """Seven metres long, with a skull for a smokebox."""
    boiler = cylinder(1, 4.2, "#6a34b8", "gloss", 10).turn(y=90).move(-2.6, 0, 1.7)
    hoops = join(cylinder(1.04, 0.15, GOLD, sides=10).turn(y=90).move(x, 0, 1.7) for x in (-1, 0.4))
    cab = (block((2.4, 0, 1.8), (2, 2.4, 2), BLOOD) + block((2.4, 0, 2.9), (2.4, 2.8, 0.2), INK)
           + block((2.4, 0, 2.2), (1.1, 2.46, 0.8), CANDLE, "glow"))
    funnel = (lathe([(0.3, 2.5), (0.35, 3), (0.6, 3.4)], INK, sides=6)
              + flame((0, 0, 3.3), (0.7, 0, 4.8), 0.5)).move(-1.7)
    plough = extrude([(-3.7, 0.1), (-2.6, 0.1), (-2.6, 0.9)], 2.4, DANGER, "glow")
    return (boiler + hoops + cab + funnel + plough + striped(6, 2.3, 0.3).move(0.4, 0, 0.8)
            + skull(BLOOD).scale(1.05).turn(z=180).move(-2.6, 0, 1.95)
            + wheels((-1.7, -0.3, 1.1, 2.5), 0.62, BLOOD))


def crane():
    """Stands beyond the track, with its hook 9 m over the origin."""
    mast = lattice(19, 0.9, 0.6, 8, 0.24, GOLD).move(0, 7.5, -9)
    jib = lattice(13, 0.5, 0.25, 7, 0.16, GOLD).turn(x=90).move(0, 12, 9.3)
    cab = block((0, 0, 0), (2.4, 2.4, 2), EMBER, bevel=0.15) + join(
        block((0, 0, 0.2), size, SPECTRE, "glow") for size in ((2.46, 1.7, 0.9), (1.7, 2.46, 0.9)))
    return mast + jib + cab.move(0, 7.5, 3.5) + block((0, 11.4, 8.4), (1.5, 1.8, 1.6), IRON)


def wrecking_ball():
    """Hangs 7 m below the origin."""
    studs = spike((1.2, 0, 0), (1.9, 0, 0), 0.3, DANGER, "glow")
    ball = (blob((0, 0, 0), 1.4, IRON, "gloss", 12) + cylinder(1.43, 0.4, DANGER, "glow", 12)
            .move(z=-0.2) + join(studs.turn(y=tilt).ring(5) for tilt in (-40, 40)))
    return ball.move(z=-7) + chain(5.6).move(z=-5.7)


def blaze():
    """A wall of flame 3.4 m high across the track."""
    return join(flame((x, y, -0.6), (x, y * 1.1, top), 0.62, CANDLE, DANGER)
                for x, y, top in ((0, 0, 3.6), (0.2, -1.2, 3), (-0.2, 1.2, 3.2), (0.3, 0.6, 2.2),
                                  (-0.3, -0.6, 2.4)))


def grate():
    bars = join(block((0, y * 0.5, 0.03), (1.4, 0.2, 0.06), INK) for y in range(-3, 4))
    return (block((0, 0, 0), (1.4, 3.8, 0.06), EMBER, "glow") + bars
            + striped(4, 0.3, 0.1).turn(z=90).move(0.85).mirrored("x"))


def whirligig():
    """Three mallets about the x axis, their heads 4.4 m out."""
    head = (striped(2, 1.2, 1.3).turn(z=90) + skull(BLOOD, 6).scale(0.3, 0.55, 0.55).turn(z=180)
            .move(-0.6))
    bulbs = join(block((-0.15, 0, -z), (0.2, 0.2, 0.2), CANDLE, "glow") for z in (1.2, 2, 2.8))
    arm = beam((0, 0, 0), (0, 0, -4), 0.3, BONE) + bulbs + head.move(z=-4.4)
    return arm.ring(3, "x") + cone(0.8, 0.9, VIOLET, sides=8).turn(y=-90).move(0.3)


def whirligig_mast():
    """Holds the hub 5.6 m over the origin, from behind the plane of the mallets."""
    mast = lathe([(0.35, z) for z in range(-14, 7)], BONE, sides=6).paint_faces(
        lambda at, _: BLOOD if at.z // 1 % 2 else None)
    return ((mast + blob((0, 0, 6.3), 0.55, CANDLE, "glow", 6)).move(1.2, 3)
            + beam((1.2, 3, 5.6), (1.2, -0.2, 5.6), 0.35, VIOLET)
            + beam((1.2, 3, 3.8), (1.2, 1, 5.6), 0.2, VIOLET)
            + beam((1.3, 0, 5.6), (0, 0, 5.6), 0.3, CHROME))


def warning(text):
    post = beam((0, 0.2, -0.6), (0, 0.2, 2), 0.16, CHROME)
    return (post + signboard(text, 2.6, 1.1, GOLD).move(z=2.3)).turn(z=-50)


publish(
    "themed/town_traps", {
        "tram": tram(),
        "carriage": coach(13, "#2f9c9c", CANDLE),
        "locomotive": locomotive(),
        "crane": crane(),
        "ball": wrecking_ball(),
        "blaze": blaze(),
        "grate": grate(),
        "whirligig": whirligig(),
        "mast": whirligig_mast(),
        "wait": warning("WAIT"),
        "slow": warning("SLOW"),
    }, floating=("crane", "ball", "blaze", "grate", "whirligig", "mast"))
