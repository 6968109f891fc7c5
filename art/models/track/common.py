"""The pieces and signs that all campaign levels share. Each stands on the origin, on the track."""
from dataclasses import replace

from kit.scenery import beam, display_font, panel, publish
from kit.shape import Shape, join
from kit.solids import box, cone, cylinder, extrude, lathe, lettering, polygons, tube

NAVY, ORANGE, CYAN, WHITE, STEEL = "#121a2b", "#ff7a1a", "#27d3f5", "#f7f7f2", "#aab4c8"
RED, YELLOW, GREEN = "#e8262d", "#ffc93c", "#3dd66b"
FONT = display_font()
TOWARDS_CAMERA = -55  # degrees; between facing the rider and facing the side view
PAD_LENGTH = 5


def booster_frame():
    kerb = box((PAD_LENGTH + 0.3, 0.3, 0.2), NAVY, bevel=0.04) + box(
        (PAD_LENGTH, 0.1, 0.22), CYAN, "glow")
    fin = extrude([(-0.5, 0), (0.2, 0), (0.9, 0.75), (0.2, 1.5), (-0.5, 1.5), (0.2, 0.75)], 0.16,
                  CYAN, "glow")
    board = box((PAD_LENGTH - 0.6, 0.12, 1.8), NAVY, bevel=0.04).move(z=0.75) + join(
        fin.move(x=x) for x in (-1.4, -0.2, 1))
    legs = beam((1.7, 0, -0.6), (1.7, 0, 0.3), 0.1, STEEL).mirrored("x")
    return kerb.move(y=1.85).mirrored() + (board.move(z=0.45) + legs).move(y=2.3)


def booster_panel():
    sheet = panel(PAD_LENGTH, 3.5, "#ffffff", "booster-arrows").turn(x=-90).move(z=0.03)
    return Shape(sheet.points, [replace(sheet.faces[0], uvs=((0, 0), (3, 0), (3, 1), (0, 1)))])


def dynamite():
    label = panel(0.7, 0.34, WHITE) + lettering("TNT", 0.34, NAVY, font=FONT).move(y=-0.01)
    crate = box((0.9, 0.9, 0.6), RED, "gloss", bevel=0.04) + label.move(y=-0.46).ring(4)
    stick = cylinder(0.09, 0.75, RED, "gloss", 6).smooth()
    bundle = stick.move(x=0.1).ring(3) + cylinder(0.2, 0.1, NAVY, sides=6).move(z=0.45)
    fuse = tube([(0, 0, 0.7), (0.03, 0, 0.85), (0.16, 0, 0.95)], 0.02, "#d9b98a", sides=4)
    keg = lathe([(0.24, 0), (0.3, 0.2), (0.3, 0.4), (0.24, 0.6)], RED, "gloss", 8).paint_faces(
        lambda centre, _: YELLOW if 0.2 < centre.z < 0.4 else None)
    return join([crate.move(z=0.3), crate.turn(z=14).move(0, 1.05, 0.3), bundle + fuse,
                 keg.move(y=-0.85)])


def save_point():
    pole = cylinder(0.07, 4.4, WHITE, sides=6).move(z=-0.4) + cone(0.28, 0.4, NAVY, top=0.12)
    tick = tube([(-0.3, 0, 0.05), (-0.08, 0, -0.2), (0.35, 0, 0.25)], 0.08, WHITE, "glow", 4)
    board = box((4.7, 0.08, 0.7), GREEN, bevel=0.02) + join(
        tick.move(x=x) for x in (-1.9, 1.9)) + lettering(
            "HALF WAY", 0.5, WHITE, "glow", font=FONT).move(y=-0.05)
    line = box((0.3, 4, 0.04), GREEN, "glow").move(z=0.01)
    return (pole.move(x=2.35).mirrored("x") + board.move(z=3.7)).turn(z=-90) + line


def mark(outline, colour=NAVY):
    """A flat shape on a sign's face, from (x, z) points in anticlockwise order."""
    return polygons([(x, -0.075, z) for x, z in outline], [range(len(outline))], colour, "glow")


def words(text, height, colour=NAVY):
    return lettering(text, height, colour, "glow", font=FONT).move(y=-0.075)


def sign(symbol, ground=YELLOW, rim=NAVY):
    """A diamond on a post. Its face is unlit, so that it reads by night too."""
    plate = box((1.15, 0.08, 1.15), rim, bevel=0.03) + panel(1, 1, ground, "glow").move(y=-0.055)
    post = beam((0, 0.08, -0.6), (0, 0.08, 2), 0.08, STEEL)
    return (post + (plate.turn(y=45) + symbol).move(z=1.9)).turn(z=TOWARDS_CAMERA)


ARROW = [(-0.36, -0.07), (0.1, -0.07), (0.1, -0.2), (0.4, 0), (0.1, 0.2), (0.1, 0.07),
         (-0.36, 0.07)]


def flip_symbol(colour):
    """An arrow that runs anticlockwise."""
    arc = [mark([(0.2, -0.06), (0.33, -0.1), (0.33, 0.1), (0.2, 0.06)], colour).turn(y=-30 * i)
           for i in range(2, 11)]
    return join(arc) + mark([(0.08, 0), (0.45, 0), (0.25, 0.26)], colour).turn(y=48)


def chevron_board():
    arrow = mark([(-0.3, -0.36), (0, -0.36), (0.32, 0), (0, 0.36), (-0.3, 0.36), (0.02, 0)], WHITE)
    board = box((2.3, 0.1, 0.95), RED, bevel=0.03) + join(arrow.move(x=x) for x in (-0.7, 0, 0.7))
    legs = beam((0.8, 0.08, -0.6), (0.8, 0.08, 1), 0.08, STEEL).mirrored("x")
    return (board.move(z=1.3) + legs).turn(z=-20)


def barrier():
    """Closes the track at either end."""
    stripes = join(box((0.25, 0.55, 0.45), (RED, WHITE)[i % 2]).move(y=0.55 * (i - 3.5))
                   for i in range(8))
    leg = extrude([(-0.45, -0.1), (0.45, -0.1), (0.08, 1.5), (-0.08, 1.5)], 0.14, NAVY)
    return stripes.move(z=0.45) + stripes.move(z=1.15) + leg.move(y=1.65).mirrored()


def billboard():
    """Blank, and square to the track; its face is 4.6 by 1.7 m, about (0, -0.08, 1.9)."""
    board = box((4.6, 0.14, 1.7), NAVY, bevel=0.04) + box((4.6, 0.16, 0.1), ORANGE).move(z=-0.85)
    return board.move(z=1.9) + beam((1.8, 0.1, -0.6), (1.8, 0.1, 1.5), 0.1, STEEL).mirrored("x")


RAMP = mark([(-0.42, -0.2), (0.12, -0.2), (0.12, 0.05)])
publish("track/common", {
    "booster": booster_frame(), "boosterpanel": booster_panel(), "dynamite": dynamite(),
    "savepoint": save_point(), "chevrons": chevron_board(), "barrier": barrier(),
    "billboard": billboard(), "sign-danger": sign(words("!", 1.05)),
    "sign-jump": sign(RAMP + mark(ARROW).scale(0.7, 1, 0.7).turn(y=-28).move(0.12, 0, 0.22)),
    "sign-climb": sign(mark(ARROW).turn(y=-45)),
    "sign-drop": sign(mark(ARROW).turn(y=45)),
    "sign-slow": sign(words("SLOW", 0.48, WHITE), RED, WHITE),
    "sign-wait": sign(words("WAIT", 0.52, WHITE), RED, WHITE),
    "sign-tnt": sign(words("TNT", 0.62, WHITE), RED, WHITE),
    "sign-go": sign(words("GO!", 0.64), CYAN),
    "sign-backflip": sign(flip_symbol(NAVY), ORANGE),
    "sign-frontflip": sign(flip_symbol(NAVY).scale(-1, 1, 1), ORANGE),
}, floating=["boosterpanel"])
