"""The house on the hill, which the graveyard and the menu share."""
from kit.scenery import crag, ramp
from kit.shape import join
from models.themed._props import crooked, house, lit_arch, turret, window

WALL, ROOF = "#6a5aa8", "#2f2260"


def mansion():
    """About 24 m wide and 30 m high."""
    hall = house(9, 9, 11, 17, WALL, ROOF) + lit_arch(2.6, 4.2).move(y=-4.56)
    hall += join(window(1.3, 2.2).move(x, -4.56, 7.8) for x in (-2.6, 0, 2.6))
    hall += lit_arch(1.6, 2.4, "#4be02a", "#d8ff7a").move(0, -4.56, 11.4)
    wings = house(7, 21, 7.5, 11.5, WALL, ROOF).turn(z=90) + join(
        window(1.2, 2).move(x, -3.56, z) for x in (-8.8, -6.3, 6.3) for z in (2, 5.2) if x + z < 11)

    def tower(radius, height):
        return turret(radius, height, WALL, ROOF) + join(
            lit_arch(radius * 0.55, radius).move(0, -radius - 0.02, height * z).turn(z=turn)
            for z, turn in ((0.8, -30), (0.55, 30)))

    return crooked(hall + wings + tower(2.4, 15).move(10, -2) + tower(1.9, 22).move(-5.5, 2)
                   + tower(1.4, 13).move(-11, -1), 0.003, 0.008)


def on_crag(building, height):
    rock = crag([(30, -4), (19, height * 0.45), (14, height * 0.8), (16, height)], 3, 9, 0.18)
    return rock.paint(ramp((0, "#23486a"), (height, "#4a4a98"))) + building.move(z=height)
