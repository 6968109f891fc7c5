"""Seat, tank and the plastics that carry the livery."""
from kit.solids import cylinder, extrude
from kit.textured import project, sweep
from models.bike._atlas import BODY, FRONT, SEAT
from models.bike._forms import blade, panel


def _pair(right, name):
    """Each side has a picture of its own, so that its lettering reads forwards."""
    left = right.scale(1, -1, 1).turn(z=180)
    return project(right, BODY[f"right {name}"]) + project(left, BODY[f"left {name}"]).turn(z=180)


def _shrouds():
    outline = [(-0.16, 1.0), (0.08, 1.04), (0.27, 1.125), (0.44, 1.11), (0.6, 1.02), (0.45, 0.91),
               (0.39, 0.74), (0.27, 0.77), (0.14, 0.86), (-0.16, 0.87)]
    return _pair(panel(outline, lambda x, z: 0.145 + 0.15 * x - 2.6 * max(0, z - 0.95) ** 2),
                 "shroud")


def _side_plates():
    def stand_off(x, z):
        over_silencer = 0.075 * min(1, (-0.14 - x) / 0.35)
        return 0.125 + over_silencer - 6 * max(0, z - 0.94) ** 2

    return _pair(panel([(-0.14, 1.01), (-0.14, 0.87), (-0.27, 0.72), (-0.42, 0.76), (-0.58, 0.86),
                        (-0.86, 1.05), (-0.8, 1.075), (-0.45, 1.03)], stand_off), "plate")


def seat():
    stations = [(-0.76, 1.085, 0.012, 0.05), (-0.68, 1.075, 0.036, 0.092),
                (-0.38, 1.035, 0.055, 0.118), (-0.1, 1.025, 0.06, 0.115),
                (0.08, 1.055, 0.058, 0.098), (0.22, 1.11, 0.035, 0.06),
                (0.26, 1.135, 0.012, 0.04)]
    return sweep([((x, 0, z), height, width) for x, z, height, width in stations],
                 SEAT["seat cover"], sides=12, roundness=0.65)


def plastics():
    tank = sweep([((0.0, 0, 0.92), 0.06, 0.09), ((0.16, 0, 0.98), 0.11, 0.13),
                  ((0.3, 0, 1.04), 0.115, 0.135), ((0.39, 0, 1.06), 0.08, 0.08)],
                 BODY["black"], roundness=0.7)
    cap = project(cylinder(0.036, 0.04, sides=8).move(0.3, 0, 1.145), BODY["anodised"])
    air_box = extrude([(-0.12, 0.98), (-0.2, 0.78), (-0.33, 0.74), (-0.45, 0.92), (-0.7, 1.02)],
                      0.19)
    tail = blade([(-1.17, 1.165, 0.035), (-1.12, 1.15, 0.075), (-0.95, 1.112, 0.11),
                  (-0.76, 1.075, 0.125), (-0.55, 1.035, 0.12)], BODY["tail"], droop=0.05)
    mudguard = blade([(0.39, 0.76, 0.06), (0.43, 0.9, 0.085), (0.52, 1.0, 0.09),
                      (0.68, 1.04, 0.105), (0.88, 1.04, 0.11), (1.05, 1.005, 0.092),
                      (1.15, 0.965, 0.06), (1.18, 0.945, 0.025)], FRONT["mudguard"], droop=0.055)
    return (tank + cap + project(air_box, BODY["black"]) + tail + mudguard + _shrouds()
            + _side_plates())
