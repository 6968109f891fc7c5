"""The furniture of a race. Things that repeat along the track are built along x."""
from math import sin

from kit.scenery import beam, display_font, halo, lattice, panel, publish
from kit.shape import join
from kit.solids import box, cone, cylinder, extrude, lathe, lettering, polygons, rock

NAVY, ORANGE, CYAN, WHITE, STEEL = "#121a2b", "#ff7a1a", "#27d3f5", "#f7f7f2", "#aab4c8"
TIMBER = "#8a5430"
FONT = display_font()
GATE_HALF_WIDTH = 2.9


def cloth(rows, colours):
    """A rippled sheet seen from both sides, through (z, breadth) rows."""
    points = [point for z, breadth in rows
              for point in ((0, 0, z), (-breadth, 0.1 * sin(z * 4), z))]
    quads = [(i, i + 1, i + 3, i + 2) for i in range(0, len(points) - 2, 2)]
    return join(polygons([points[i] for i in corners], [(0, 1, 2, 3)], colour)
                for quad, colour in zip(quads, colours) for corners in (quad, quad[::-1]))


def flag(colour):
    rows = [(0.8, 0.3), (1.2, 0.5), (1.4, 0.54), (2, 0.6), (2.5, 0.5), (2.85, 0.08)]
    return beam((0, 0, -0.4), (0, 0, 2.9), 0.045, WHITE) + cloth(
        rows, [NAVY, WHITE, colour, colour, colour])


def tyres():
    def tyre(level, colour):
        return lathe([(0.33, 0), (0.4, 0.06), (0.4, 0.2), (0.33, 0.26), (0.2, 0.24), (0.2, 0)],
                     colour, sides=8, caps=False).smooth().move(0.03 * (-1) ** level, 0,
                                                                0.25 * level - 0.03)
    return join(tyre(*each) for each in enumerate(("#262a36", WHITE, ORANGE)))


def bale():
    straps = box((0.05, 0.57, 0.52), "#a8562a").move(x=0.28).mirrored("x")
    return (box((1.1, 0.55, 0.5), "#f2c455", bevel=0.06) + straps).move(z=0.22)


def fence():
    rails = join(box((3.05, 0.05, 0.12), "#fbe6c4").move(0, -0.08, z) for z in (0.4, 0.8))
    return rails + box((0.14, 0.14, 1.4), TIMBER).move(-1.5, 0, 0.3)


def railing():
    rails = join(beam((-1.52, 0, z), (1.52, 0, z), 0.05, WHITE) for z in (0.5, 0.95))
    return rails + beam((-1.5, 0, -0.3), (-1.5, 0, 0.98), 0.07, WHITE)


def banner(text, ground, ink):
    posts = beam((1.7, 0.05, -0.4), (1.7, 0.05, 1.1), 0.07, STEEL).mirrored("x")
    return join([posts, box((3.4, 0.04, 0.8), ground).move(z=0.6),
                 panel(3.4, 0.07, ink).move(0, -0.025, 0.27),
                 lettering(text, 0.62, ink, font=FONT).move(0, -0.03, 0.64)])


def chevrons():
    arrow = extrude([(-0.2, -0.25), (0, -0.25), (0.22, 0), (0, 0.25), (-0.2, 0.25), (0.02, 0)],
                    0.07, WHITE)
    board = box((1.4, 0.05, 0.7), ORANGE) + join(arrow.move(x=x) for x in (-0.4, 0, 0.4))
    return board.move(z=1.2) + beam((0.5, 0.05, -0.4), (0.5, 0.05, 1), 0.06, STEEL).mirrored("x")


def lamp():
    post = beam((0, 0, -0.4), (0, 0, 3.6), 0.09, STEEL) + beam((0, 0, 3.6), (0, -0.9, 3.8), 0.07,
                                                              STEEL)
    head = rock((0.36, 0.6, 0.2), "#fff0c0", "glow", roughness=0) + halo(0.9, "#907040").turn(
        x=90, z=-40)
    return post + head.move(0, -1, 3.75)


def traffic_cone():
    body = lathe([(0.17, 0), (0.12, 0.22), (0.09, 0.36), (0.03, 0.58)], ORANGE, sides=7)
    return box((0.42, 0.42, 0.06), NAVY) + body.paint_faces(
        lambda centre, _: WHITE if 0.22 < centre.z < 0.36 else None)


def chequers(columns, rows, size):
    return join(panel(size, size, (WHITE, NAVY)[(column + row) % 2]).move(
        (column - (columns - 1) / 2) * size, 0, (row - (rows - 1) / 2) * size)
        for column in range(columns) for row in range(rows))


def gate(text, colour, decoration):
    """Reaches over the track from its far side: a post on the near one would hide the bike."""
    tower = lattice(7.4, 0.3, 0.2, 8, 0.08, STEEL).move(z=-0.5) + box(
        (0.9, 0.9, 1.7), colour, bevel=0.05).move(z=0.05)
    stays = join(beam((-GATE_HALF_WIDTH, 0, 6.8), (x, 0, 4.8), 0.06, STEEL) for x in (0.2, 3))
    face = decoration + lettering(text, 0.95, WHITE, "glow", font=FONT).move(y=-0.02)
    board = box((6.6, 0.5, 1.3), colour, bevel=0.05) + face.move(y=-0.26).ring(2)
    sill = box((5, 0.6, 0.3), NAVY).move(-0.7, 0, -0.55)
    pennant = flag(colour).scale(0.6).move(0, 0, 6.9)
    return ((tower + pennant).move(x=-GATE_HALF_WIDTH) + stays + board.move(z=4.2)
            + sill).turn(z=-90)


def start_gate():
    light = cylinder(0.3, 0.05, NAVY).turn(x=90) + cone(0.22, 0.12, "#58ff6a", "glow").turn(x=90)
    return gate("START", ORANGE, light.move(x=2.5).mirrored("x"))


def finish_arch():
    line = chequers(3, 10, 0.4).turn(x=-90).move(z=0.02)
    return line + gate("FINISH", NAVY, chequers(4, 4, 0.3).move(x=2.6).mirrored("x"))


publish("world/trackside", {
    "flag": flag(ORANGE), "blueflag": flag(CYAN), "tyres": tyres(), "bale": bale(),
    "fence": fence(), "railing": railing(), "banner": banner("VANTOREL", NAVY, ORANGE),
    "orangebanner": banner("FULL TILT", ORANGE, WHITE), "chevrons": chevrons(), "lamp": lamp(),
    "cone": traffic_cone(), "startgate": start_gate(), "finisharch": finish_arch(),
})
