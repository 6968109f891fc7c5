"""The shop's pictures: bike, helmet, jacket, trousers and the whole pack in each livery."""
from kit import gltf
from models.bike._atlas import LIVERY_NUMBERS
from models.bike._bike import build_bike
from models.bike._rider import build_rider
from renders.bike._wardrobe import picture, pose, wear

SIZE = (256, 192)

STANDING = {"Hips": (0, 0, 1), "Spine003": (0, 0, 1), "Head001": (0.25, 0, 1)}
for side, out in (("Left", 1), ("Right", -1)):
    STANDING |= {side + "Arm001": (0, 0.75 * out, -0.7), side + "ForeArm": (0.35, 0.4 * out, -0.8),
                 side + "Thigh": (0.4, 0.36 * out, -1), side + "Shin": (-0.25, 0.2 * out, -1),
                 side + "Foot": (1, 0.4 * out, -0.41)}


def garment(name):
    rider = build_rider()
    pose(rider, STANDING)
    for mesh in rider.children:
        mesh.hide_render = mesh.name != name


def pack():
    build_bike()
    build_rider()


# Name: how to set the scene, camera yaw and pitch.
ITEMS = {
    "bike": (build_bike, 24, 10),
    "helmet": (lambda: garment("Helmetobj"), 36, 6),
    "jacket": (lambda: garment("Jacket"), 76, 5),
    "trousers": (lambda: garment("Trousers"), 40, 8),
    "pack": (pack, 20, 8),
}

for item, (set_scene, yaw, pitch) in ITEMS.items():
    gltf.clear()
    set_scene()
    for number in LIVERY_NUMBERS:
        wear(number)
        picture(f"shop/{item}{number}", SIZE, yaw, pitch)
