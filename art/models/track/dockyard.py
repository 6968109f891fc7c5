"""The dock lift, the lit arrow boards and the call point that sets a piece of track moving."""
from kit.scenery import beam, halo, panel, publish
from kit.shape import join
from kit.solids import box, torus
from models.track._steelwork import (BLUE, NAVY, RED, SLATE, STEEL, YELLOW, axle, deck, lamp,
                                     mapped, mast, striped_box, stripes, words)

LIFT_LENGTH, LIFT_RISE = 14, 7.8


def lift_cage(frame):
    runner = box((1.5, 1.3, 2.2), YELLOW, bevel=0.08).move(5.2, 3, 0.4).mirrored("x")
    rails = join(beam((-7, 2.2, z), (7, 2.2, z), 0.07, YELLOW) for z in (0.55, 1.05))
    posts = join(beam((x, 2.2, 0), (x, 2.2, 1.05), 0.07, YELLOW) for x in range(-7, 8, 2))
    lamps = lamp("#ffa020").move(5.2, 2.6, 1.75).mirrored("x")
    label = words("STOP", 1.7, YELLOW).turn(x=-90).turn(z=-90).scale(2, 1, 1).move(1, 0, 0.02)
    return frame + (runner + rails + posts + lamps + label).move(x=LIFT_LENGTH / 2)


def lift_shaft():
    """Stands still around the lift."""
    top = LIFT_RISE + 4
    towers = (mast(top, -9, 0.45, BLUE) + axle(0.8, 0.3, STEEL).move(y=-0.6, z=top)).move(5.2, 3.1)
    head = striped_box((12, 1.1, 0.7)).move(0, 3.1, top)
    cables = beam((5.2, 2.5, -1), (5.2, 2.5, top), 0.05, STEEL)
    board = box((5.4, 0.2, 1.5), NAVY, bevel=0.05) + words("DOCK LIFT", 0.95, YELLOW).move(y=-0.12)
    bars = join(beam((-5.2, 3.2, z), (5.2, 3.2, z), 0.16, BLUE) for z in (2.3, 3.3))
    return join([(towers + cables).mirrored("x"), head, bars, board.move(0, 3, 2.8)]).move(
        x=LIFT_LENGTH / 2)


def buffer():
    """The wall at the end of a lift, padded with tyres."""
    wall = box((0.3, 4.7, LIFT_RISE + 8), SLATE).move(0.2, 0, LIFT_RISE / 2 - 4.1)
    tyres = join(torus(0.42, 0.17, "#22263a", sides=10, rings=4).smooth().turn(y=90).move(0.1, y, z)
                 for y in (-1.3, 0, 1.3) for z in (0.65, 1.85))
    band = stripes(4.7, 0.6, (RED, "#ffffff")).turn(z=-90).move(0.03, 0, 2.9).made_of("glow")
    return wall + tyres + band


def call_point():
    post = beam((0, 2.3, -0.4), (0, 2.3, 1.9), 0.12, STEEL)
    head = striped_box((0.5, 0.5, 0.6), pitch=0.16).move(0, 2.3, 1.6)
    return post + head + stripes(4, 1.2).turn(x=-90).turn(z=90).move(z=0.025)


def board_frame():
    legs = beam((2.2, 0.1, -0.8), (2.2, 0.1, 1), 0.12, STEEL).mirrored("x")
    return box((6.3, 0.16, 1.3), NAVY, bevel=0.04).move(0, 0.1, 1.3) + legs


plate, frame = deck(LIFT_LENGTH, BLUE)
PROPS = {
    "liftplate": plate, "liftcage": lift_cage(frame), "liftshaft": lift_shaft(),
    "buffer": buffer(), "callpoint": call_point(),
    "calllamp": lamp("#ffa020", 0.5).move(0, 2.3, 2.1) + halo(3, "#805010").move(z=0.05),
    "boardframe": board_frame(),
    "boardface": mapped(panel(6, 1, "#ffffff", "lit-arrows"), 5, 1).move(z=1.3),
}
publish("track/dockyard", PROPS, floating=PROPS)
