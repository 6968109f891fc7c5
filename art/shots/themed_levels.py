"""The level cards of Pellwyn Ride, each with another bike and rider. Needs build/vantorel-drive.

LEVELS="1_2 3_5" art/make shots/themed_levels remakes only those.
"""
import os

from PIL import Image

from kit.driver import ROOT, photograph_bike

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


def choose(showroom, item):
    return [f"load {showroom}", *["tap NEXT_ITEM", "wait 1.6"] * item, "tap SELECT"]


def photograph(name, x, view):
    world, level = map(int, name.split("_"))
    ride = ["store-text UnlockedBikes 1_1_1_1_1_1", "store-text UnlockedCharacters 1_1_1_1_1_1",
            *choose("BikeSelection", (level - 1 + 2 * (world - 1)) % 6),
            *choose("CharacterSelection", (level - 1 + 3 * (world - 1)) % 6),
            f"load Theme{world}_Level{level}", f"ride to {x}"]
    picture = photograph_bike(ride, view, "--game", "themed", "--size", "1260x792")
    card = picture.resize(SIZE, Image.LANCZOS)
    card.save(ROOT / f"assets/textures/themed/levels/{name}.jpg", quality=86)


for chosen in os.environ.get("LEVELS", "").split() or VIEWS:
    photograph(chosen, *VIEWS[chosen])
