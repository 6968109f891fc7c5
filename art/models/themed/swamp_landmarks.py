"""The sights that tell the swamp's levels apart. They show their front to -y."""
from kit.scenery import beam, publish, ramp
from kit.shape import join
from kit.solids import cylinder, extrude, lathe, tube
from models.themed._forms import (BLOOD, BONE, CANDLE, DARK_WOOD, GOLD, INK, IRON, SLIME, SPECTRE,
                                  WOOD, arc, blob, block, pipe, skull, spike)
from models.themed._props import (DANGER, facing_out, fire, glare, lit_arch, signboard,
                                  towards_rider, window)

RUST, STEEL = "#c8683c", "#7c9cb8"


def toadstool_house():
    stalk = lathe([(2.6, -1), (2.3, 4), (1.7, 9)], sides=8).paint(ramp((0, "#6ac83c"), (4, BONE)))
    cap = lathe([(1.6, 9), (4.8, 8.4), (4, 10.4), (2, 11.8), (0, 12.2)], material="glow", sides=10)
    spots = join(blob((radius, 0, z), 0.6, "#ffffff", "glow", 5).ring(count)
                 for radius, z, count in ((4, 9.6, 7), (2.6, 11.1, 4)))
    return (stalk.smooth() + cap.paint(ramp((8.4, "#6afff0"), (12, "#1c6ad8"))) + spots
            + window(1, 1.2).move(0, -2.15, 7) + lit_arch(1.3, 2.2).move(0, -2.45, 3))


def steamer():
    hull = extrude([(-8, 3), (-7.5, -1), (6, -1), (9, 3.4)], 5, BLOOD)
    decks = join(block((0, 0, z), (length, 4, 2.2), BONE)
                 + block((0, 0, z + 1.2), (length + 1.5, 5.2, 0.25), "#2f9c9c")
                 + join(window(0.9, 1.1, SLIME).move(x, -2.05, z)
                        for x in range(1 - length // 2, length // 2, 2))
                 for z, length in ((4.1, 12), (6.5, 8)))
    funnel = lathe([(0.5, 7), (0.5, 11), (0.9, 11.8)], INK, sides=6) + fire(1.6).move(z=11.6)
    paddles = (tube(arc((0, 0), 3, 0, 360, 10), 0.16, GOLD, sides=3, caps=False)
               + block((1.7, 0, 0), (3.2, 1, 0.2), BLOOD).ring(8, "y"))
    return (hull + decks + funnel.move(2).mirrored("x") + paddles.move(-6.5, -3, 3)).turn(x=6, y=-6)


def gator_sign():
    return (beam((2.4, 0.3, -1), (2.2, 0.3, 8), 0.35, DARK_WOOD).mirrored("x")
            + signboard("NO FEEDING", 8.5, 1.7, CANDLE).turn(y=-5).move(z=7.8))


def vat():
    drum = lathe([(3, z) for z in (-1, 6, 7, 9)] + [(3.3, 9), (3.3, 9.4)], STEEL, sides=10)
    spill = tube([(1, -2.8, 9.5), (1, -3.5, 9), (1, -3.4, 0)], [0.6, 0.4, 0.5], SLIME, "glow", 4)
    return (drum.paint_faces(lambda at, _: GOLD if 6 < at.z < 7 else None) + spill
            + cylinder(2.9, 9.5, SLIME, "glow", 10) + glare((0, 0, 10), 3.5, "#3c7a0c")
            + facing_out(skull(SLIME, 6)).scale(1, 0.4, 1).move(-0.8, -3, 7.8))


def flare_stack():
    stack = lathe([(1.1 - z / 30, z) for z in range(-2, 15, 2)], BONE, sides=6)
    return (stack.paint_faces(lambda at, _: BLOOD if at.z // 2 % 2 else None)
            + fire(3, "#ffffff", SLIME).move(z=14)
            + pipe([(0, 0, 7), (3, 0, 7), (3.6, 0, 6.4), (3.6, 0, -1)], 0.45, RUST))


def valve():
    wheel = (tube(arc((0, 0), 0.5, 0, 360, 6), 0.07, BLOOD, sides=3, caps=False)
             + beam((0, 0, 0), (0.5, 0, 0), 0.07, BLOOD).ring(3, "y"))
    return beam((0, 0, -0.8), (0, 0, 1.2), 0.26, RUST) + wheel.move(0, -0.2, 1.1)


def rib_arch():
    """Stands over the track; the rib on the camera's side is broken off."""
    path = [(0, 2.2, -0.8), (0, 3.8, 0.6), (0, 4.1, 2.8), (0, 2.8, 4.9), (0, 0, 5.9),
            (0, -1.6, 5.5)]
    return (pipe(path, [0.45, 0.45, 0.4, 0.33, 0.24, 0], BONE, sides=5)
            + pipe([(0, -2.2, -0.8), (0, -3.3, -0.3), (0, -3.6, 0.6)], [0.45, 0.4, 0], BONE,
                   sides=5))


def horned_skull():
    horn = pipe([(0, 0.7, 0.6), (-0.1, 1.3, 0.8), (0.1, 1.6, 1.3), (0.4, 1.3, 1.9)],
                [0.28, 0.24, 0.16, 0], GOLD)
    tusk = spike((0.8, 0.42, -1), (1.15, 0.6, -0.2), 0.12, "#ffffff")
    neck = pipe([(-0.3, 0, -0.5), (-0.8, 0, -1.6), (-0.4, 0, -4)], 0.35, BONE)
    return facing_out(skull(DANGER) + (horn + tusk).mirrored() + neck).scale(3.4).move(z=9.5)


def kraken():
    head = blob((0, 1.5, 11), (5, 5, 6.5), INK, "gloss", 12) + blob((0, 0, 4), (5.2, 4.5, 6), INK,
                                                                    "gloss", 12)
    eye = (blob((2.2, -3.6, 7.6), (1.5, 0.9, 1.3), CANDLE, "glow")
           + blob((2, -4.4, 7.5), (0.3, 0.2, 0.95), INK, sides=6)
           + block((0, 0, 0), (3.4, 1.4, 0.7), "#4a1c8a").turn(y=-22).move(2.2, -3.9, 8.8))
    arms = join(pipe([(x * 0.4, y, 1), (x, y - 1, 1.5), (x * 1.25, y - 1, 5), (x * 1.1, y - 1, top),
                      (x * 0.9, y - 1, top - 0.8)], [1.5, 1.2, 0.8, 0.4, 0], INK, "gloss")
                for x, y, top in ((6.5, -1, 8), (9, 2, 11)))
    maw = blob((0, -4, 4.2), (2.2, 0.8, 1.3), BLOOD) + join(
        spike((x, -4.7, 5.1), (x, -4.9, 3.9), 0.3, "#ffffff") for x in (-1.2, -0.4, 0.4, 1.2))
    skin = ramp((0, "#5a209a"), (16, "#e85ae0"))
    return (head + arms.mirrored("x")).paint(skin) + eye.mirrored("x") + maw


def galleon():
    hull = extrude([(-7, 6.5), (-6, -1), (4, -1), (8, 5), (4, 4), (-3, 4), (-3.2, 6.2)], 4.5, WOOD,
                   bevel=0.3)
    ports = join(window(0.8, 0.8, SPECTRE).move(x, -2.3, 2.8) for x in range(-5, 5, 2))
    rags = [(-2.6, 4), (2.6, 4), (2.8, 0.4), (1.8, 1.3), (1, 0), (0, 1), (-1.2, 0.2), (-1.7, 1.4),
            (-2.8, 0.3)]
    mast = (beam((0, 0, 3), (0, 0, 13), 0.35, DARK_WOOD) + beam((0, -3, 11), (0, 3, 11), 0.25, IRON)
            + towards_rider(extrude(rags, 0.08, "#c8f0e0")).move(-0.3, 0, 7))
    return (hull + ports + mast.move(2.5) + mast.move(-2.5, 0, 1)
            + beam((7, 0, 4.6), (11, 0, 6.5), 0.25, DARK_WOOD)).turn(x=8, y=-10)


publish(
    "themed/swamp_landmarks", {
        "toadstool house": toadstool_house(),
        "steamer": steamer(),
        "gator sign": gator_sign(),
        "vat": vat(),
        "flare stack": flare_stack(),
        "valve": valve(),
        "flange": cylinder(2.12, 0.4, RUST, sides=12).turn(y=90).scale(1, 1.18, 0.55).move(z=-1.2),
        "rib": rib_arch(),
        "horned skull": horned_skull(),
        "kraken": kraken(),
        "galleon": galleon(),
    }, floating=("valve", "flange", "rib"))
