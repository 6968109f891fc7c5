"""The fork, the handlebar on top of it, and the swing arm."""
from math import atan2, cos, degrees, sin

from kit.shape import join
from kit.solids import box, extrude
from kit.textured import project, sweep
from models.bike._atlas import ARM, FRONT, HANDLE
from models.bike._forms import panel, rod
from models.bike._layout import ARM_HINGE, FRONT_AXLE, LEFT_GRIP, RAKE, REAR_AXLE, SHOCK_TOP

LEG_Y = 0.112


def _raked(shape):
    """From an upright fork standing on the origin to its place on the bike."""
    return shape.turn(y=-RAKE).move(*FRONT_AXLE)


def _leg(low, high, radius, patch):
    return rod([(0, LEG_Y, low), (0, LEG_Y, high)], radius, patch, sides=8)


def lower_fork():
    guard = sweep([((0.014, LEG_Y + 0.006, z), radius, radius) for z, radius in
                   ((0.05, 0.028), (0.1, 0.041), (0.3, 0.041), (0.37, 0.028))],
                  FRONT["guard"], facing=(0, 1, 0), sides=8)
    foot = box((0.075, 0.05, 0.1), bevel=0.012).move(y=LEG_Y, z=0.01)
    leg = _leg(0, 0.62, 0.025, FRONT["steel"]) + guard + project(foot, FRONT["anodised"])
    caliper = box((0.06, 0.045, 0.11)).move(-0.115, -0.075, 0.06)
    axle = rod([(0, -0.15, 0), (0.001, 0.15, 0.001)], 0.016, FRONT["steel"])
    return _raked(leg.mirrored() + axle + project(caliper, FRONT["black"]))


def upper_fork():
    tubes = _leg(0.45, 0.96, 0.035, FRONT["anodised"]) + _leg(0.43, 0.47, 0.039, FRONT["black"])
    clamp = project(box((0.1, 0.32, 0.04), bevel=0.012), FRONT["black"])
    outline = [(-0.1, 0.15), (-0.14, 0.11), (-0.125, -0.07), (-0.07, -0.14), (0.07, -0.14),
               (0.125, -0.07), (0.14, 0.11), (0.1, 0.15)]
    plate = project(panel(outline, lambda x, z: 0.095 - 1.8 * x * x - 0.08 * z),
                    FRONT["front plate"]).turn(z=90).move(z=0.85)
    return _raked(tubes.mirrored() + clamp.move(z=0.73) + clamp.move(z=0.92) + plate)


def handlebar():
    x, y, z = LEFT_GRIP
    bar = rod([(0.39, 0, 1.28), (0.39, 0.1, 1.28), (0.365, 0.2, z - 0.005), (x, y, z)], 0.016,
              HANDLE["anodised"])
    grip = rod([(x + 0.01, y - 0.075, z), (x - 0.012, y + 0.08, z)], 0.023, HANDLE["black"])
    riser = rod([(0.41, 0.05, 1.21), (0.39, 0.05, 1.29)], 0.022, HANDLE["black"])
    lever = rod([(0.36, 0.24, z), (0.42, 0.28, z), (0.41, 0.43, z - 0.01)], 0.009,
                HANDLE["steel"], sides=4)
    guard = sweep([((0.39, 0.22, z), 0.012, 0.008), ((0.45, 0.28, z), 0.04, 0.01),
                   ((0.46, 0.39, z + 0.005), 0.055, 0.01), ((0.42, 0.47, z), 0.032, 0.008)],
                  HANDLE["hand guard"], sides=6)
    pad = box((0.065, 0.2, 0.06), bevel=0.016).move(0.385, 0, 1.315)
    cable = rod([(0.38, -0.23, z), (0.47, -0.12, 1.37), (0.51, 0.02, 1.33), (0.5, 0.07, 1.22)],
                0.006, HANDLE["black"], sides=3)
    side = bar + grip + riser + lever + project(guard, HANDLE["hand guard"], "yz")
    return side.mirrored() + project(pad, HANDLE["base"]) + cable


def swing_arm():
    (hinge_x, _, hinge_z), (axle_x, _, axle_z) = ARM_HINGE, REAR_AXLE
    length = (ARM_HINGE - REAR_AXLE).length
    beam = extrude([(-0.06, -0.025), (0.4, -0.052), (length + 0.03, -0.035),
                    (length + 0.03, 0.035), (0.4, 0.056), (-0.06, 0.028)], 0.045, bevel=0.009)
    beams = (project(beam, ARM["right arm"]).move(y=-0.118)
             + project(beam.turn(z=180), ARM["left arm"]).turn(z=180).move(y=0.122)
             + project(box((0.12, 0.2, 0.06)).move(x=0.53), ARM["steel"])
             + project(box((0.1, 0.04, 0.06)).move(0.04, -0.08, 0.11), ARM["black"])
             + rod([(0, -0.155, 0), (0.001, 0.155, 0.001)], 0.02, ARM["anodised"]))
    loop = [(axle_x + 0.125 * cos(a), axle_z + 0.125 * sin(a)) for a in (1.6, 2.4, 3.2, 4, 4.8)]
    loop = [(hinge_x + 0.06, hinge_z + 0.05), *loop, (hinge_x + 0.06, hinge_z - 0.07)]
    chain = rod([(x, 0.09, z) for x, z in loop], 0.014, ARM["black"], sides=4)
    slope = degrees(atan2(hinge_z - axle_z, hinge_x - axle_x))
    return beams.turn(y=-slope).move(*REAR_AXLE) + chain


def shock_absorber():
    coils = [(0.045 * cos(step * 1.2), 0.045 * sin(step * 1.2), -0.06 - step * 0.009)
             for step in range(26)]
    return join([rod(coils, 0.011, ARM["base"], sides=3),
                 rod([(0, 0, 0), (0.001, 0, -0.4)], 0.024, ARM["black"])]
                ).turn(y=24).move(*SHOCK_TOP)
