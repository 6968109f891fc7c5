"""Towers and what stands on them. A tower's main roof is at z = 0, with its shaft far below."""
from kit.scenery import beam, lattice, panel, publish, ramp, spread
from kit.shape import join
from kit.solids import box, cone, cylinder, lathe, lettering, rock, sphere

SHAFT = 110
WHITE, ROOF, ORANGE, YELLOW = "#f4f1ea", "#8e99ab", "#ff7a1a", "#ffc21f"


def block(width, depth, colour, material, top=0, bottom=-SHAFT, roof=ROOF):
    """Walls with a parapet round a flat roof."""
    walls = box((width, depth, top - bottom), colour, material).move(z=(top + bottom) / 2)
    parapet = lathe([(0.73, -0.5), (0.73, 0.6), (0.67, 0.6), (0.67, 0.1), (0, 0.1)], WHITE, sides=4,
                    caps=False).paint_faces(lambda centre, normal: roof if normal.z > 0.9
                                            and centre.z < 0.2 else None)
    return walls + parapet.scale(width, depth, 1).move(z=top)


def water_tank():
    legs = beam((1, 1, 0), (0.9, 0.9, 1.8), 0.16, "#3c4458").ring(4)
    return legs + cylinder(1.5, 2.4, "#b9743f", sides=8).move(z=1.8) + cone(
        1.7, 1, "#4a5268", sides=8).move(z=4.2)


def cooler():
    fan = cone(0.5, 0.08, "#3c4458", sides=7).move(0.65, 0, 1.2).mirrored("x")
    return box((2.6, 1.4, 1.2), "#dde4ec").move(z=0.6) + fan


def mast(height):
    return lathe([(height * 0.025 * (1 - i / 5.5), height * i / 5) for i in range(6)],
                 sides=4).paint_faces(lambda centre, _: ("#e8402f", WHITE)[
                     int(centre.z * 5 / height) % 2])


def billboard():
    face = panel(8, 3.4, WHITE).move(0, -0.17, 4).paint(ramp((2.3, "#ff3d6e"), (5.7, "#ffa51f")))
    return join([box((8.4, 0.3, 3.8), "#121a2b").move(z=4), face,
                 lettering("MOTO", 2.5, WHITE).move(0, -0.25, 4),
                 beam((3, 0, 0), (3, 0, 2.2), 0.3, "#3c4458").mirrored("x")])


def brick_block():
    return join([block(15, 14, "#f08a62", "brick-wall"), water_tank().move(-3.5, 3),
                 cooler().move(3, -3), box((4, 3.5, 2.8), "#d9694a").move(3.5, 3.5, 1.4)])


def garden_block():
    shrubs = spread([rock((size,) * 3, colour, seed=1).move(z=size * 0.4) for size, colour in
                     ((3.4, "#3fae52"), (2.4, "#8fd14f"), (2.2, "#ff9ec4"))], 2.8, 1)
    pool = box((5, 9, 0.4), WHITE).move(z=0.2) + box((4.2, 8.2, 0.1), "#22c8f0").move(z=0.4)
    return (block(16, 15, "#fff0d0", "brick-wall", roof="#7cc95a") + shrubs.move(-3, 1)
            + pool.move(4, 0))


def helipad_tower():
    pad = lathe([(6, 0), (6, 1), (5.3, 1), (4.8, 1), (0, 1)], "#39445e", sides=12, caps=False)
    pad = pad.paint_faces(lambda centre, _: YELLOW if 4.7 < centre.xy.length < 5.2 else None)
    return (block(16, 16, "#8fe8e0", "glass-wall") + pad
            + lettering("H", 7, WHITE).turn(x=-90).move(z=1.08))


def stepped_tower():
    return join([block(20, 20, "#ffcf98", "brick-wall", -18),
                 block(15, 15, "#ffcf98", "brick-wall", -6, -18),
                 block(9, 9, "#ffcf98", "brick-wall", 0, -6), cone(4.5, 13, "#3fc0a8", sides=4)])


def round_tower():
    shaft = lathe([(9, -SHAFT), (9, -14), (7.5, -4), (5, 0)], "#70e0e8", "glass-wall", sides=10)
    return shaft + cylinder(5.4, 1, WHITE, sides=10) + mast(14)


def wedge_tower():
    shaft = box((17, 15, SHAFT), "#8890ff", "glass-wall").move(z=-SHAFT / 2)
    return shaft.warp(lambda p: (p.x, p.y, p.z + (p.x * 0.7 if p.z > -1 else 0)))


def tower_crane():
    jib = lattice(34, 0.7, 0.3, 6, 0.24, YELLOW).turn(y=90).move(-9, 0, 20)
    ties = join(beam((0, 0, 25), (x, 0, 20.5), 0.12, "#3c4458") for x in (-8, 16))
    load = beam((18, 0, 20), (18, 0, 11), 0.1, "#3c4458") + box((7, 0.6, 0.7), "#e8402f").move(
        18, 0, 11)
    floors = join(box((15, 15, 0.4), "#c9ccd4").move(z=z) for z in (-4, 0))
    columns = beam((7, 7, -8), (7, 7, 3), 0.5, "#e8402f").ring(4)
    return join([block(15, 15, "#a8d8ff", "glass-wall", -8), floors, columns, jib, ties, load,
                 lattice(25, 0.9, 0.6, 5, 0.26, YELLOW), box((3, 1.6, 2), ROOF).move(-8, 0, 19)])


def balloon():
    bag = lathe([(0.8, 2), (3.6, 6), (4.5, 9), (3.3, 12), (0, 13.2)], sides=12).paint_faces(
        lambda centre, _: (ORANGE, WHITE)[int(centre.xy.angle_signed((1, 0), 0) * 1.91 + 12.5) % 2])
    return bag + box((1.2, 1.2, 1), "#8a5a34").move(z=0.5) + beam(
        (0.5, 0.5, 1), (0.6, 0.6, 2.2), 0.06, "#3c4458").ring(4)


def airship():
    hull = sphere(5, WHITE, sides=10, rings=8).scale(1, 1, 3).paint_faces(
        lambda centre, _: ORANGE if 5 < abs(centre.z) < 11 else None).smooth()
    fins = box((9, 0.3, 3.5), "#27d3f5").move(z=-12).ring(2) + box(
        (0.3, 9, 3.5), "#27d3f5").move(z=-12)
    return (hull + fins).turn(y=90) + box((6, 2, 1.6), "#121a2b").move(1, 0, -5.4)


TOWERS = {
    "brickblock": brick_block(), "gardenblock": garden_block(), "helipad": helipad_tower(),
    "signblock": block(15, 13, "#f5c860", "brick-wall") + billboard().move(y=3) + cooler().move(
        -3, -3),
    "stepped": stepped_tower(), "round": round_tower(), "wedge": wedge_tower(),
    "slab": block(22, 14, "#ffffff", "glass-wall") + mast(16).move(x=5),
    "crane": tower_crane(), "balloon": balloon(), "airship": airship(),
}
publish("world/skyscrapers", {
    "watertank": water_tank(), "cooler": cooler(), "mast": mast(6), "billboard": billboard(),
    **TOWERS,
}, floating=TOWERS)
