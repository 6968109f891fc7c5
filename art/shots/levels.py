"""The levels' thumbnails: the test rider, caught in the act. It needs build/vantorel-drive.

LEVELS="2 7" art/make shots/levels remakes only those.
"""
import os

from PIL import Image

from kit.driver import ROOT, photograph_bike

SIZE = (384, 216)

# level: (the x that the bike has reached, the eye, the point looked at, field of view).
# Both points count from the bike.
VIEWS = {
    1: (297, (-1.5, 0.2, -5), (0.5, 0, 0), 52),
    2: (476, (-4, 0.6, -5.5), (1.5, 0.2, 0), 55),
    3: (474, (-4, 2.5, -5), (2, -0.6, 1), 55),
    4: (397, (-4.5, 0.6, -3.4), (2, 0.2, 0), 58),
    5: (438, (-4.5, 0.8, -4.5), (2.5, 1.4, 0), 58),
    6: (542, (-3, -0.2, -4.6), (1.2, 0.2, 0), 52),
    7: (130, (-4, 1, -6), (1, 1.3, 0), 58),
    8: (268, (-4, 1, -4), (3, 0.6, 1), 55),
    9: (55, (4.5, 0.6, -5), (-1.5, -0.7, 0), 58),
    10: (553, (-4, 1, -5), (2, 1, 0), 58),
    11: (535, (-4.4, -0.6, -4), (1.2, 0.9, 0), 58),
    12: (165, (-3.5, 0.4, -3.6), (3, 1, 0.5), 60),
    13: (60, (-3, 0.8, -4.5), (1.5, -0.6, 1), 58),
}


def photograph(level, x, *view):
    ride = (f"load LEVEL{level}", f"ride to {x}")
    thumbnail = photograph_bike(ride, view, "--size", "1536x864").resize(SIZE, Image.LANCZOS)
    thumbnail.save(ROOT / f"assets/textures/levels/level{level}.jpg", quality=90, subsampling=0)


for chosen in map(int, os.environ.get("LEVELS", "").split() or VIEWS):
    photograph(chosen, *VIEWS[chosen])
