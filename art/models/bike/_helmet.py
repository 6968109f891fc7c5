"""A peaked motocross helmet with goggles, about the middle of the head."""
from math import cos, pi, radians, sin

from kit.textured import project, skin, sweep
from models.bike._atlas import HELMET
from models.bike._forms import blade

SIDES = 32
# From the rim up: height in the texture, z, reach to the front, back and side, and how far the
# front hangs and is pinched to make the chin bar.
SHELL = [
    (0.00, -0.125, 0.170, 0.100, 0.090, 0.050, 0.35),
    (0.06, -0.122, 0.205, 0.130, 0.116, 0.055, 0.40),
    (0.16, -0.090, 0.236, 0.146, 0.130, 0.045, 0.45),
    (0.31, -0.050, 0.212, 0.160, 0.137, 0.012, 0.38),
    (0.37, -0.035, 0.150, 0.165, 0.139, 0.012, 0.05),
    (0.53, 0.012, 0.140, 0.173, 0.140, 0, 0),
    (0.68, 0.066, 0.152, 0.166, 0.132, 0, 0),
    (0.76, 0.098, 0.134, 0.150, 0.118, 0, 0),
    (0.84, 0.127, 0.106, 0.122, 0.096, 0, 0),
    (0.92, 0.151, 0.064, 0.080, 0.061, 0, 0),
    (0.99, 0.163, 0.012, 0.026, 0.018, 0, 0),
]


def _shell_ring(z, front, back, side, hang, pinch):
    for step in range(SIDES):
        angle = 2 * pi * step / SIDES - pi
        ahead = max(0, cos(angle)) ** 2
        reach = back if cos(angle) < 0 else front
        yield reach * cos(angle), -side * sin(angle) * (1 - pinch * ahead), z - hang * ahead


def _goggles():
    band = [((0.156 * cos(radians(turn)), 0.13 * sin(radians(turn)), 0.012), height, 0.02)
            for turn, height in ((-60, 0.03), (-48, 0.043), (-24, 0.048), (0, 0.047), (24, 0.048),
                                 (48, 0.043), (60, 0.03))]
    return project(sweep(band, HELMET["lens"], sides=8, roundness=0.4), HELMET["lens"], "yz")


def helmet():
    shell = skin([list(_shell_ring(*row[1:])) for row in SHELL], HELMET["shell"],
                 [row[0] for row in SHELL], lambda up, around: (1 - abs(2 * around - 1), up))
    peak = blade([(0.0, 0.128, 0.128), (0.08, 0.13, 0.13), (0.16, 0.122, 0.118),
                  (0.24, 0.125, 0.095), (0.29, 0.124, 0.055)], HELMET["peak"], droop=0.055)
    return shell + peak + _goggles()
