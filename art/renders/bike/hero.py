"""The rider in mid-jump for the title screens, and his portrait as the tutorial's guide."""
from math import radians

from kit import gltf
from kit.shape import node
from models.bike._bike import build_bike
from models.bike._rider import build_rider
from renders.bike._wardrobe import picture, pose, wear

FORK_DROOP = (0.036, 0, -0.071)
# A raised fist on the right, the other arm at ease.
GREETING = {"Hips": (0, 0, 1), "Spine003": (0.05, 0, 1), "Head001": (0.25, 0.08, 1),
            "LeftArm001": (0, 0.3, -1), "LeftForeArm": (0.3, 0, -1),
            "RightArm001": (0.35, -0.8, -0.5), "RightForeArm": (0.35, -0.05, 1)}


def jump():
    gltf.clear()
    parts = {part.name: part for part in [*build_bike(), build_rider()]}
    for name in ("front fork", "front wheel"):
        parts[name].delta_location = FORK_DROOP
    pose(parts["rider"], {"Head001": (0.55, -0.12, 1)})
    flight = node("flight")
    for part in parts.values():
        part.parent = flight
    flight.rotation_euler = (radians(14), radians(-24), 0)
    wear(1)
    picture("ui/hero_jump", (900, 900), yaw=36, pitch=0, samples=16)


def portrait():
    gltf.clear()
    rider = build_rider()
    pose(rider, GREETING)
    for mesh in rider.children:
        mesh.hide_render = mesh.name == "Trousers"
    wear(1)
    picture("ui/hero_portrait", (400, 400), yaw=72, pitch=4, samples=16, keep_top=0.78)


jump()
portrait()
