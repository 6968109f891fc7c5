"""The rider's bones in the attack position, and how skin follows them."""
import bpy
from mathutils import Vector

from kit.shape import node
from models.bike._layout import LEFT_GRIP, on_right

PELVIS, WAIST, NECK, CROWN = map(Vector, (
    (-0.35, 0, 1.27), (-0.22, 0, 1.42), (0.08, 0, 1.7), (0.19, 0, 1.98)))
SHOULDER, ELBOW, WRIST = map(Vector, ((0.01, 0.2, 1.63), (0.04, 0.48, 1.49), (0.28, 0.39, 1.385)))
HIP, KNEE, ANKLE, TOE = map(Vector, (
    (-0.33, 0.11, 1.26), (0.04, 0.235, 0.99), (-0.19, 0.25, 0.6), (0.03, 0.26, 0.51)))

# Name: parent, head, tail.
BONES = {"Hips": (None, PELVIS, WAIST), "Spine003": ("Hips", WAIST, NECK),
         "Head001": ("Spine003", NECK, CROWN)}
for side, place in (("Left", Vector), ("Right", on_right)):
    for name, parent, head, tail in (
            ("Arm001", "Spine003", SHOULDER, ELBOW), ("ForeArm", side + "Arm001", ELBOW, WRIST),
            ("Hand", side + "ForeArm", WRIST, LEFT_GRIP), ("Thigh", "Hips", HIP, KNEE),
            ("Shin", side + "Thigh", KNEE, ANKLE), ("Foot", side + "Shin", ANKLE, TOE)):
        BONES[side + name] = (parent, place(head), place(tail))


def build_armature():
    armature = node("rider", mesh=bpy.data.armatures.new("rider"))
    bpy.context.view_layer.objects.active = armature
    bpy.ops.object.mode_set(mode="EDIT")
    bones = armature.data.edit_bones
    for name, (parent, head, tail) in BONES.items():
        bone = bones.new(name)
        bone.head, bone.tail, bone.parent = head, tail, bones[parent] if parent else None
    bpy.ops.object.mode_set(mode="OBJECT")
    return armature


def _direction(bone):
    _, head, tail = BONES[bone]
    return (tail - head).normalized()


def weights(point, chain, blend=0.07):
    """Shares a point among a chain of bones, blending within `blend` metres of each joint."""
    shares, left = {}, 1
    for bone, child in zip(chain, chain[1:]):
        parent_end, joint = BONES[bone][2], BONES[child][1]
        branches_off = (parent_end - joint).length > 1e-3
        across = _direction(child) + (Vector() if branches_off else _direction(bone))
        beyond = min(1, max(0, 0.5 + (point - joint).dot(across.normalized()) / (2 * blend)))
        beyond = beyond * beyond * (3 - 2 * beyond)
        shares[bone], left = left * (1 - beyond), left * beyond
    return shares | {chain[-1]: left}
