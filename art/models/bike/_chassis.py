"""The frame, and the engine and exhaust that hang in it."""
from mathutils import Vector

from kit.shape import join
from kit.solids import box, cylinder, extrude
from kit.textured import project, sweep
from models.bike._atlas import ARM, ENGINE, SILENCER
from models.bike._forms import rod
from models.bike._layout import EXHAUST_TIP, LEFT_PEG


def frame():
    spar = sweep([((0.43, 0.03, 1.08), 0.04, 0.02), ((0.1, 0.1, 0.9), 0.04, 0.02),
                  ((-0.1, 0.125, 0.76), 0.042, 0.02), ((-0.17, 0.145, 0.6), 0.05, 0.02),
                  ((-0.14, 0.145, 0.43), 0.04, 0.02)], ARM["steel"], sides=6, roundness=0.6)
    cradle = rod([(0.43, 0.01, 1.02), (0.3, 0.04, 0.68), (0.27, 0.08, 0.44), (0.17, 0.09, 0.37),
                  (-0.14, 0.11, 0.39)], 0.02, ARM["dark"], sides=5)
    stay = rod([(-0.16, 0.12, 0.64), (-0.68, 0.08, 1.0)], 0.016, ARM["steel"], sides=4)
    peg = project(box((0.07, 0.15, 0.025)).move(*LEFT_PEG).move(z=-0.013), ARM["steel"])
    pivot = rod([(-0.16, 0.1, 0.52), (-0.161, 0.175, 0.521)], 0.022, ARM["anodised"])
    pedal = rod([(-0.13, 0.17, 0.44), (0.02, 0.17, 0.42), (0.08, 0.22, 0.43)], 0.011,
                ARM["anodised"], sides=4)
    head = rod([(0.47, 0, 1.02), (0.39, 0, 1.2)], 0.04, ARM["dark"])
    return join([spar, cradle, stay, peg, pivot, pedal]).mirrored() + head


def _cover(radius, x, z, patch):
    drum = cylinder(radius, 0.045, sides=10, bevel=0.01).turn(x=90)
    return project(drum, patch).move(x, -0.11, z)


def engine():
    case = extrude([(-0.14, 0.43), (-0.06, 0.39), (0.17, 0.39), (0.24, 0.46), (0.22, 0.58),
                    (0.1, 0.63), (-0.13, 0.62)], 0.23, bevel=0.022)
    fins = join(box((0.18, 0.19, 0.018)).move(z=0.04 * i) for i in range(4))
    barrel = (project(box((0.14, 0.15, 0.26)).move(z=0.08), ENGINE["black"])
              + project(fins, ENGINE["steel"])).turn(y=10).move(0.11, 0, 0.65)
    intake = rod([(0.06, 0, 0.68), (-0.06, 0, 0.7), (-0.22, 0, 0.82)], 0.045, ENGINE["black"])
    radiator = box((0.06, 0.13, 0.27)).turn(y=-8).move(0.33, 0.11, 0.9)
    skid_plate = extrude([(-0.1, 0.35), (0.2, 0.335), (0.3, 0.42), (0.3, 0.5), (0.18, 0.39),
                          (-0.1, 0.385)], 0.23)
    covers = (_cover(0.09, 0.01, 0.51, ENGINE["engine cover"])
              + _cover(0.045, 0.16, 0.48, ENGINE["steel"]))
    return join([project(case.paint("#8A8D94"), ENGINE["steel"]), barrel, intake, covers.mirrored(),
                 project(radiator, ENGINE["radiator"], "yz").mirrored(),
                 project(skid_plate, ENGINE["black"])])


def exhaust():
    bends = [((0.18, 0, 0.68), 0.026), ((0.29, -0.02, 0.64), 0.03), ((0.35, -0.08, 0.56), 0.04),
             ((0.33, -0.15, 0.52), 0.05), ((0.27, -0.19, 0.56), 0.058),
             ((0.21, -0.19, 0.64), 0.06), ((0.12, -0.17, 0.7), 0.05), ((-0.04, -0.11, 0.72), 0.026),
             ((-0.3, -0.1, 0.76), 0.022), ((-0.55, -0.13, 0.84), 0.022)]
    pipe = sweep([(point, radius, radius) for point, radius in bends], SILENCER["pipe"], sides=8)
    start = Vector(bends[-1][0])
    can = sweep([(start.lerp(EXHAUST_TIP, share), radius * 1.2, radius) for share, radius in
                 ((0, 0.025), (0.1, 0.05), (0.86, 0.054), (0.97, 0.032))],
                SILENCER["can"], sides=8)
    outlet = rod([start.lerp(EXHAUST_TIP, share) for share in (0.95, 1.04)], 0.021,
                 SILENCER["steel"])
    return pipe + can + outlet
