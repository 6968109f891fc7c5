"""The level cards of Pellwyn Ride, each with another bike and rider. Needs build/vantorel-drive.

LEVELS="1_2 3_5" art/make shots/themed_levels remakes only those.
"""
import os
import subprocess
import tempfile
from pathlib import Path

from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
SIZE = (420, 264)

# The eye and the point looked at, both counted from the bike, and the field of view.
SIDE = ((-1.2, 1.0, -4.6), (0.8, 0.9, 0), 52)
CHASE = ((-3.6, 1.7, -3.4), (2.2, 1.5, 0), 60)

# world_level: the x that the bike has reached, and the view
VIEWS = {
    "1_1": (365, SIDE), "1_2": (78, CHASE), "1_3": (38, CHASE), "1_4": (342, SIDE),
    "1_5": (38, CHASE),
    "2_1": (147, CHASE), "2_2": (46, CHASE), "2_3": (76, CHASE), "2_4": (59, CHASE),
    "2_5": (12, CHASE),
    "3_1": (106, CHASE), "3_2": (56, CHASE), "3_3": (112, CHASE), "3_4": (40, CHASE),
    "3_5": (290, CHASE),
}


def drive(lines):
    command = [ROOT / "build/vantorel-drive", "--game", "themed", "--size", "1260x792"]
    return subprocess.run(command, cwd=ROOT, text=True, input="\n".join(lines),
                          stdout=subprocess.PIPE, check=True).stdout


def choose(showroom, item):
    return [f"load {showroom}", *["tap NEXT_ITEM", "wait 1.6"] * item, "tap SELECT"]


def photograph(name, x, view):
    world, level = map(int, name.split("_"))
    ride = ["store-text UnlockedBikes 1_1_1_1_1_1", "store-text UnlockedCharacters 1_1_1_1_1_1",
            *choose("BikeSelection", (level - 1 + 2 * (world - 1)) % 6),
            *choose("CharacterSelection", (level - 1 + 3 * (world - 1)) % 6),
            f"load Theme{world}_Level{level}", f"ride to {x}"]
    bike = [float(word) for word in drive([*ride, "print pos body"]).split()]
    eye, target, field_of_view = view
    points = " ".join(str(a + b) for point in (eye, target) for a, b in zip(bike, point))
    with tempfile.NamedTemporaryFile(suffix=".png") as shot:
        drive([*ride, f"shot {shot.name} bare from {points} {field_of_view}"])
        card = Image.open(shot.name).convert("RGB").resize(SIZE, Image.LANCZOS)
    card.save(ROOT / f"assets/textures/themed/levels/{name}.jpg", quality=86)


for chosen in os.environ.get("LEVELS", "").split() or VIEWS:
    photograph(chosen, *VIEWS[chosen])
