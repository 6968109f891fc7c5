"""What stands in the garage. Each thing stands on the origin and faces -y."""
from kit.scenery import beam, panel
from kit.shape import join
from kit.solids import box, cylinder, extrude, lathe, sphere, torus, tube

ORANGE, CYAN, GOLD, WHITE = "#ff7a1a", "#27d3f5", "#ffc93c", "#f2f4f8"
RED, BLUE, STEEL, DARK, TIMBER = "#d8262c", "#2a62c9", "#b9c3d6", "#232a3a", "#c08a50"


def block(width, depth, height, colour, z=0, bevel=0.015):
    return box((width, depth, height), colour, bevel=bevel).move(z=z + height / 2)


def tool_chest(width, colour, drawers=5):
    height = drawers * 0.18
    fronts = join(block(width - 0.1, 0.03, 0.15, colour, 0.15 + 0.18 * i, 0.01).move(y=-0.28)
                  + block(width - 0.25, 0.04, 0.025, WHITE, 0.25 + 0.18 * i, 0).move(y=-0.31)
                  for i in range(drawers))
    castors = cylinder(0.055, 0.05, DARK, sides=8).turn(x=90).move(width / 2 - 0.1, -0.2, 0.055)
    return (block(width, 0.55, height + 0.05, colour, 0.11) + fronts + castors.mirrored("x")
            + block(width + 0.04, 0.6, 0.04, DARK, height + 0.16))


def spanner(length):
    jaw = extrude([(-0.02, 0), (0.02, 0), (0.05, 0.05), (0.03, 0.1), (0.02, 0.05), (-0.02, 0.05),
                   (-0.03, 0.1), (-0.05, 0.05)], 0.02, WHITE)
    return jaw + box((0.032, 0.02, length), WHITE).move(z=-length / 2)


def tool_board():
    spanners = join(spanner(0.22 + 0.05 * i).move(-0.85 + 0.15 * i, -0.04, 0.78) for i in range(6))
    blade = block(0.014, 0.02, 0.2, WHITE, 0.52, 0)
    drivers = join((block(0.045, 0.03, 0.13, colour, 0.72) + blade).move(0.15 + 0.11 * i, -0.04)
                   for i, colour in enumerate((ORANGE, GOLD, RED, CYAN)))
    hammer = block(0.04, 0.03, 0.45, TIMBER, 0.35) + block(0.2, 0.05, 0.07, STEEL, 0.8)
    return block(2.1, 0.04, 1, "#46587e") + spanners + drivers + hammer.move(0.78, -0.04)


def can(colour, height=0.22):
    return (lathe([(0.06, 0), (0.06, height), (0.02, height + 0.04), (0.02, height + 0.07)], colour,
                  sides=8) + cylinder(0.062, height * 0.35, WHITE, sides=8).move(z=height * 0.3))


def workbench():
    jaws = block(0.06, 0.16, 0.1, STEEL, 1.04).move(0.07).mirrored("x")
    vice = block(0.26, 0.14, 0.1, BLUE, 0.95) + jaws
    cans = join(can(colour).move(0.3 + 0.17 * i, 0.1, 0.95)
                for i, colour in enumerate((GOLD, RED, CYAN)))
    return (block(2.3, 0.7, 0.07, TIMBER, 0.88) + block(0.07, 0.6, 0.88, DARK).move(1.05)
            + tool_chest(1, BLUE, 4).scale(1, 1, 0.95).move(-0.55) + vice.move(-0.7, -0.2) + cans
            + block(0.6, 0.45, 0.4, ORANGE).move(0.5) + tool_board().move(0, 0.38, 1.15))


def trophy(size):
    cup = lathe([(0.07, 0.06), (0.02, 0.1), (0.02, 0.17), (0.09, 0.24), (0.11, 0.38)], GOLD)
    handle = tube([(0.09, 0, 0.35), (0.17, 0, 0.34), (0.15, 0, 0.25), (0.07, 0, 0.22)], 0.012, GOLD,
                  sides=4)
    return (block(0.17, 0.17, 0.06, DARK) + cup.smooth() + handle.mirrored("x")).scale(size)


def trophy_shelf():
    return block(1.5, 0.3, 0.05, WHITE) + join(
        trophy(size).move(x, 0, 0.05) for x, size in ((-0.48, 0.9), (0, 1.3), (0.48, 1.05)))


def tyre():
    knobs = box((0.05, 0.06, 0.11), "#39404f").move(x=0.39).ring(18)
    return torus(0.32, 0.075, "#39404f", sides=18, rings=5).smooth() + knobs


def tyre_stack(count):
    return join(tyre().turn(z=7 * i).move(0.03 * (-1) ** i, 0, 0.075 + 0.15 * i)
                for i in range(count))


def tyre_rack():
    posts = block(0.06, 0.06, 2.1, ORANGE).move(0.7, 0.25).mirrored("x").mirrored("y")
    level = beam((-0.7, 0.25, 0), (0.7, 0.25, 0), 0.05, STEEL).mirrored("y") + join(
        tyre().turn(y=86).move(-0.48 + 0.24 * i, 0, 0.32) for i in range(5))
    return posts + level.move(z=0.2) + level.move(z=1.2)


def drum(colour):
    profile = [(0.29, 0), (0.29, 0.27), (0.305, 0.29), (0.29, 0.31), (0.29, 0.57), (0.305, 0.59),
               (0.29, 0.61), (0.29, 0.86), (0.305, 0.88), (0.27, 0.88), (0.27, 0.86)]
    return lathe(profile, colour, sides=14).smooth().paint_faces(
        lambda centre, _: WHITE if 0.31 < centre.z < 0.57 else None)


def lockers(count):
    vents = join(panel(0.26, 0.02, DARK).move(0, -0.256, 1.65 + 0.06 * i) for i in range(3))
    locker = (block(0.48, 0.5, 1.95, "#5a79b5", 0.05) + vents
              + block(0.03, 0.03, 0.16, WHITE, 1, 0).move(0.16, -0.26))
    return join(locker.move(0.5 * (i - (count - 1) / 2)) for i in range(count))


def traffic_cone():
    body = lathe([(0.14, 0), (0.1, 0.2), (0.075, 0.33), (0.03, 0.55)], ORANGE).smooth()
    return block(0.36, 0.36, 0.03, ORANGE) + body.paint_faces(
        lambda centre, _: WHITE if 0.2 < centre.z < 0.33 else None)


def pendant_lamp():
    """Hangs with its rim at the origin."""
    shade = lathe([(0.3, 0), (0.24, 0.14), (0.07, 0.24), (0.05, 0.34), (0.012, 0.35), (0.012, 2)],
                  ORANGE).smooth()
    return shade + sphere(0.12, "#fff3d6", "glow").scale(1.6, 1.6, 0.7)
