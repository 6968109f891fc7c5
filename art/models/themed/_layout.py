"""Where the wheels are, and where a rider touches each bike. Grips and pegs are the left ones."""
from typing import NamedTuple

WHEEL_RADIUS = 0.4
FRONT, REAR = (0.825, 0, WHEEL_RADIUS), (-0.825, 0, WHEEL_RADIUS)


class Fit(NamedTuple):
    seat: tuple
    grip: tuple
    peg: tuple
    lean: float  # degrees forward from upright


SCRAMBLER = Fit((-0.3, 0, 0.93), (0.36, 0.35, 1.27), (-0.04, 0.29, 0.4), 24)
CHOPPER = Fit((-0.32, 0, 0.7), (0.16, 0.38, 1.42), (0.3, 0.32, 0.4), -8)
COFFIN = Fit((-0.42, 0, 0.95), (0.46, 0.33, 1.1), (-0.4, 0.35, 0.44), 52)
BONES = Fit((-0.32, 0, 0.92), (0.3, 0.4, 1.32), (-0.12, 0.31, 0.38), 18)
HOT_ROD = Fit((-0.42, 0, 0.9), (0.18, 0.35, 1.33), (-0.12, 0.38, 0.36), 10)
HELLFIRE = Fit((-0.36, 0, 0.9), (0.42, 0.36, 1.16), (-0.26, 0.33, 0.38), 40)
FITS = [SCRAMBLER, CHOPPER, COFFIN, BONES, HOT_ROD, HELLFIRE]
