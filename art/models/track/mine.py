"""The gold mine: its timbers, its ore carts and its powder store."""
from kit.scenery import beam, display_font, halo, lattice, panel, publish, ramp, spread
from kit.shape import join
from kit.solids import box, cone, cylinder, extrude, lathe, lettering, loft, rock, torus

TIMBER, DARK_TIMBER, PALE_TIMBER = "#a9713f", "#6e4226", "#d9a566"
NAVY, WHITE, STEEL, RED, GOLD = "#121a2b", "#f7f7f2", "#8892a8", "#e8262d", "#ffc93c"
FONT = display_font()
ROCK = ramp((-2, "#7a3428"), (4, "#b9532f"), (10, "#e08a4c"))


def lantern():
    glass = lathe([(0.1, 0), (0.16, 0.15), (0.1, 0.34)], "#ffe9a0", "glow", 5)
    return glass + cone(0.17, 0.14, NAVY, sides=5).move(z=0.34) + halo(0.9, "#a06a20").turn(
        x=90, z=-40).move(z=0.15)


def pit_prop():
    """Holds up the gallery's roof from the far side, so that the camera sees in."""
    post = box((0.4, 0.4, 5.2), TIMBER, bevel=0.04).move(0, 2.6, 2)
    cap = box((0.42, 6.4, 0.42), TIMBER, bevel=0.04).move(0, 0, 4.6)
    brace = beam((0, 2.6, 3), (0, 0.9, 4.5), 0.26, DARK_TIMBER)
    return post + cap + brace + lantern().move(-0.1, 2.1, 2.4)


def gallery():
    """Twelve metres of rock that stand behind the track and lean over it."""
    wall = [rock((8, 4.4, 8), seed=i, detail=2, roughness=0.3).move(x, 5.6, z)
            for i, (x, z) in enumerate(((-3, 1.5), (3, 2)))]
    roof = [rock((9, 12, 5), seed=5 + i, detail=2, roughness=0.3).move(x, 1.4, 7)
            for i, x in enumerate((-3, 3))]
    foot = rock((17, 11, 22), seed=9, detail=2, roughness=0.25).move(0, 9.6, 0)
    veins = join(rock((0.5, 0.3, 0.3), GOLD, "glow", seed=i).turn(y=50 * i).move(x, 3.5, z)
                 for i, (x, z) in enumerate(((-3.6, 1.2), (-2.8, 2.1), (2.5, 2.6), (3.4, 1.5))))
    return join([*wall, *roof, foot]).paint(ROCK) + veins


def portal():
    post = box((0.55, 0.55, 6.4), TIMBER, bevel=0.05).move(2.7, 0, 2.2)
    board = box((6.8, 0.3, 1.2), DARK_TIMBER, bevel=0.05) + lettering(
        "GOLD MINE", 0.85, GOLD, "glow", font=FONT).move(y=-0.17)
    return ((post + lantern().move(2.7, -0.5, 2.9)).mirrored("x") + board.move(0, -0.4, 4.7)).turn(
        z=-90)


def head_frame():
    spokes = beam((0, 0, 0), (1.7, 0, 0), 0.1, RED).ring(6)
    wheel = torus(1.7, 0.14, RED, sides=12, rings=4) + spokes
    stay = beam((0.8, 0.9, 10), (7, 1.4, -0.5), 0.3, DARK_TIMBER).mirrored()
    return join([lattice(11, 2, 0.9, 4, 0.32, TIMBER).move(z=-0.5), stay,
                 box((3, 2.6, 0.25), DARK_TIMBER).move(z=10.5), wheel.turn(x=90).move(z=12.2)])


def shed():
    walls = extrude([(-2, -0.5), (2, -0.5), (2, 2.4), (0, 3.5), (-2, 2.4)], 4.4, TIMBER)
    roof = box((2.8, 5, 0.12), "#c8432b").turn(y=29).move(1.15, 0, 2.95).mirrored("x")
    window = panel(0.9, 0.8, "#ffd878", "glow")
    return join([walls, roof, panel(1.1, 2, "#33201c").move(-0.8, -2.22, 1),
                 window.move(0.9, -2.22, 1.5), window.turn(z=-90).move(-2.02, 0, 1.5)])


def ore_cart():
    """Runs along y, across the track."""
    def rim(x, y, z):
        return [(-x, -y, z), (x, -y, z), (x, y, z), (-x, y, z)]

    rims = [rim(0.6, 0.9, 0.4), rim(0.74, 1.06, 1.1), rim(0.8, 1.12, 1.4), rim(0.85, 1.18, 1.65)]
    tub = loft(rims, RED, "gloss").paint_faces(
        lambda centre, _: WHITE if 1.1 < centre.z < 1.4 else None)
    wheel = cylinder(0.3, 0.12, NAVY, sides=8).turn(y=90).move(0.55, 0.6, 0.33)
    ore = join(rock((1.2, 1, 1), GOLD if i == 1 else "#6a5a58", seed=i).move(0, y, 1.7)
               for i, y in enumerate((-0.6, 0, 0.6)))
    return tub + wheel.mirrored("x").mirrored("y") + ore


def crossing():
    """Thirty-six metres of cart track on stilts, across the riding line."""
    rails = box((0.1, 36, 0.05), STEEL, "gloss").move(0.6, 0, 0.01).mirrored("x")
    sleeper = box((2, 0.4, 0.14), DARK_TIMBER).move(z=-0.08)
    stilts = (beam((0.8, 0, -0.1), (1.6, 0, -16), 0.26, TIMBER)
              + beam((0.8, 0, -0.6), (-1, 0, -4), 0.16, PALE_TIMBER)).mirrored("x")
    stripes = join(box((0.35, 0.5, 0.04), (GOLD, NAVY)[i % 2]).move(1.6, 0.5 * (i - 3.5))
                   for i in range(8))
    side = join([*(sleeper.move(y=y) for y in range(3, 19)),
                 *(stilts.move(y=y) for y in (6, 11.5, 17)),
                 box((1.8, 0.3, 0.9), RED).move(0, 18, 0.45)])
    return rails + side.mirrored() + stripes.mirrored("x")


def plate():
    stripes = join(box((0.3, 0.5, 0.08), (GOLD, NAVY)[i % 2]).move(1.35, 0.5 * (i - 3.5))
                   for i in range(8))
    return box((2.4, 4, 0.06), STEEL, "gloss") + stripes.mirrored("x")


def plank(length, colours):
    """A span of loose boards whose top is at the origin."""
    width = length / 5
    boards = join(box((width - 0.05, 4.2 + 0.25 * (i * 7 % 3), 0.14), colours[i % 3], bevel=0.02)
                  .move(width * (i - 2), 0, -0.07) for i in range(5))
    kerb = join(box((width, 0.22, 0.4), (RED, WHITE)[i % 2]).move(width * (i - 2), 1.95, -0.14)
                for i in range(5))
    return boards + kerb.mirrored()


def trestle_bent():
    """What is left standing when the boards have gone."""
    leg = beam((0, 2.4, -0.3), (0, 4, -18), 0.34, DARK_TIMBER) + join(
        beam((0, 2.45 + 0.09 * z, -z - 1), (0, -2.8 - 0.09 * z, -z - 5), 0.18, TIMBER)
        for z in (0, 4, 8))
    post = beam((0, 2.4, -0.3), (0, 2.4, 2.2), 0.2, DARK_TIMBER) + lantern().move(0, 2.4, 2.2)
    return leg.mirrored() + post


def powder_crate():
    """1.3 m each way, about its middle."""
    label = panel(1, 0.55, WHITE) + lettering("TNT", 0.5, RED, font=FONT).move(y=-0.01)
    frame = box((0.16, 0.16, 1.32), DARK_TIMBER).move(0.59, 0.59).ring(4)
    return box((1.26,) * 3, RED) + frame + join(label.move(y=-0.64).turn(z=z) for z in (0, -90))


def plunger():
    """A detonator beside a trip line across the track."""
    handle = beam((0, 0, 0.8), (0, 0, 1.5), 0.07, STEEL) + beam((-0.4, 0, 1.5), (0.4, 0, 1.5), 0.12,
                                                               NAVY)
    case = powder_crate().scale(0.65).move(z=0.4)
    return (case + handle).move(y=2.5) + box((0.3, 4, 0.05), RED, "glow")


def ore_heap():
    lumps = [rock((size, size, size * 0.7), colour, seed=i) for i, (size, colour) in enumerate(
        ((2, "#6a5a58"), (0.8, GOLD), (1, "#7d6a64"), (0.6, GOLD), (0.9, "#6a5a58")))]
    return spread(lumps, 1.1, 3).move(z=0.15)


publish("track/mine", {
    "pitprop": pit_prop(), "gallery": gallery(), "portal": portal(), "headframe": head_frame(),
    "shed": shed(), "cart": ore_cart(), "crossing": crossing(), "bent": trestle_bent(),
    "plank": plank(4, (PALE_TIMBER, TIMBER, "#c48c50")), "crate": powder_crate(),
    "plunger": plunger(), "plate": plate(), "ore": ore_heap(),
    "lantern": beam((0, 0, -0.4), (0, 0, 2.2), 0.12, DARK_TIMBER) + lantern().move(z=2.2),
}, floating=["gallery", "crossing", "bent", "plank", "crate"])
