"""The rider's body in its gear. Limbs are the left ones."""
from kit.textured import sweep
from models.bike._atlas import JACKET, TROUSERS
from models.bike._forms import rod
from models.bike._skeleton import ANKLE, ELBOW, HIP, KNEE, SHOULDER, WRIST

LEFT = (0, 1, 0)


def _along(start, end, rows):
    """Stations from rows of (share of the way, radius, radius across)."""
    return [(start.lerp(end, share), first, second) for share, first, second in rows]


def _trunk(rows, patch, **options):
    """From rows of (x, z, half width, half depth)."""
    return sweep([((x, 0, z), width, depth) for x, z, width, depth in rows], patch, LEFT, **options)


def torso():
    return _trunk([(-0.312, 1.322, 0.192, 0.142), (-0.275, 1.368, 0.186, 0.138),
                   (-0.235, 1.412, 0.174, 0.124), (-0.185, 1.462, 0.184, 0.132),
                   (-0.12, 1.525, 0.205, 0.145), (-0.05, 1.585, 0.226, 0.148),
                   (0.01, 1.635, 0.228, 0.13), (0.055, 1.675, 0.175, 0.1),
                   (0.085, 1.705, 0.075, 0.065)], JACKET["torso"], sides=24, roundness=0.82,
                  layout=lambda up, around: (1 - around, up))


def neck():
    return _trunk([(0.05, 1.67, 0.11, 0.1), (0.075, 1.705, 0.122, 0.115),
                   (0.092, 1.73, 0.075, 0.072), (0.14, 1.8, 0.065, 0.065)],
                  JACKET["dark"], sides=12)


def arm():
    upper = _along(SHOULDER, ELBOW, [
        (-0.24, 0.022, 0.022), (-0.17, 0.056, 0.058), (-0.03, 0.08, 0.083), (0.16, 0.087, 0.09),
        (0.38, 0.076, 0.082), (0.58, 0.073, 0.079), (0.68, 0.064, 0.068), (0.82, 0.067, 0.071)])
    elbow = (ELBOW.lerp((SHOULDER + WRIST) / 2, 0.06), 0.066, 0.076)
    lower = _along(ELBOW, WRIST, [(0.22, 0.062, 0.064), (0.42, 0.064, 0.066), (0.62, 0.053, 0.055),
                                  (0.76, 0.055, 0.057), (0.9, 0.042, 0.044)])
    return sweep([*upper, elbow, *lower], JACKET["sleeve"], sides=16)


def glove():
    fist = sweep([(ELBOW.lerp(WRIST, 0.84), 0.056, 0.058), (WRIST, 0.037, 0.043),
                  ((0.325, 0.376, 1.372), 0.033, 0.057), ((0.368, 0.37, 1.358), 0.028, 0.06),
                  ((0.38, 0.37, 1.318), 0.022, 0.057), ((0.345, 0.37, 1.292), 0.015, 0.05)],
                 JACKET["glove"], sides=12, roundness=0.8)
    thumb = rod([(0.29, 0.36, 1.37), (0.3, 0.32, 1.335), (0.335, 0.315, 1.3)],
                [0.026, 0.021, 0.015], JACKET["second"])
    return fist + thumb


def pelvis():
    return _trunk([(-0.425, 1.165, 0.08, 0.04), (-0.408, 1.19, 0.155, 0.1),
                   (-0.375, 1.235, 0.192, 0.135), (-0.335, 1.29, 0.186, 0.134),
                   (-0.28, 1.362, 0.165, 0.118)], TROUSERS["waist"], sides=20, roundness=0.85)


def leg():
    thigh = _along(HIP, KNEE, [
        (-0.2, 0.05, 0.06), (-0.08, 0.092, 0.108), (0.12, 0.106, 0.124), (0.36, 0.102, 0.118),
        (0.56, 0.094, 0.106), (0.68, 0.082, 0.092), (0.8, 0.085, 0.094)])
    knee = (KNEE.lerp((HIP + ANKLE) / 2, 0.06), 0.083, 0.1)
    shin = _along(KNEE, ANKLE, [(0.19, 0.076, 0.084), (0.3, 0.074, 0.082), (0.42, 0.06, 0.066)])
    return sweep([*thigh, knee, *shin], TROUSERS["leg"], LEFT, sides=16)


def boot():
    shaft = sweep(_along(KNEE, ANKLE, [
        (0.33, 0.08, 0.09), (0.38, 0.082, 0.092), (0.6, 0.074, 0.083), (0.85, 0.06, 0.069),
        (1.0, 0.062, 0.076), (1.12, 0.055, 0.07)]),
        TROUSERS["boot"], LEFT, sides=12, roundness=0.85)
    # x, height of the sole, height of the upper, half width.
    last = [(-0.285, 0.5, 0.07, 0.036), (-0.26, 0.494, 0.12, 0.056), (-0.14, 0.488, 0.15, 0.06),
            (-0.06, 0.486, 0.1, 0.063), (0.02, 0.486, 0.075, 0.058), (0.06, 0.492, 0.045, 0.034)]
    upper = sweep([((x, 0.255, z + height / 2), height / 2, width)
                   for x, z, height, width in last], TROUSERS["foot"], roundness=0.6)
    sole = sweep([((x * 1.03, 0.255, z), 0.017, width + 0.005) for x, z, _, width in last],
                 TROUSERS["black"], sides=8, roundness=0.35)
    return shaft + upper + sole
