"""The levels' thumbnails: the test rider, caught in the act. It needs build/vantorel-drive.

LEVELS="2 7" art/make shots/levels remakes only those.
"""
import os
import subprocess
import tempfile
from pathlib import Path

from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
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


def drive(*lines):
    command = [ROOT / "build/vantorel-drive", "--size", "1536x864"]
    return subprocess.check_output(command, cwd=ROOT, text=True, input="\n".join(lines))


def photograph(level, x, eye, target, field_of_view):
    ride = (f"load LEVEL{level}", f"ride to {x}")
    bike = [float(word) for word in drive(*ride, "print pos body").split()]
    view = " ".join(str(a + b) for point in (eye, target) for a, b in zip(bike, point))
    with tempfile.NamedTemporaryFile(suffix=".png") as shot:
        drive(*ride, f"shot {shot.name} bare from {view} {field_of_view}")
        thumbnail = Image.open(shot.name).convert("RGB").resize(SIZE, Image.LANCZOS)
    thumbnail.save(ROOT / f"assets/textures/levels/level{level}.jpg", quality=90, subsampling=0)


for chosen in map(int, os.environ.get("LEVELS", "").split() or VIEWS):
    photograph(chosen, *VIEWS[chosen])
