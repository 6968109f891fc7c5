"""The skeleton that riders and zombies share, and how it is posed and exported.

At rest a figure stands on the origin with its arms down, facing +x; its left is +y. No bone is
turned at rest, so a pose is simply each bone's turn in model space.
"""
from math import radians, sqrt
from typing import NamedTuple

import bpy
from mathutils import Euler, Quaternion, Vector

from kit import gltf
from kit.occlusion import occlude
from kit.shape import join, node

HIPS, WAIST, NECK = Vector((0, 0, 0.86)), Vector((0, 0, 0.94)), Vector((0, 0, 1.4))
SHOULDER, ELBOW, FIST = Vector((0, 0.27, 1.3)), Vector((0, 0.27, 1)), Vector((0, 0.27, 0.64))
HIP, KNEE, ANKLE = Vector((0, 0.13, 0.86)), Vector((0, 0.13, 0.48)), Vector((0, 0.13, 0.1))
SIDES = {"left": Vector((1, 1, 1)), "right": Vector((1, -1, 1))}
LIMBS = {
    "arm": ("chest", SHOULDER), "forearm": ("arm", ELBOW), "thigh": ("hips", HIP),
    "shin": ("thigh", KNEE), "foot": ("shin", ANKLE)}
FRAMES_PER_SECOND = 24

# Name: parent, joint.
BONES = {"hips": (None, HIPS), "chest": ("hips", WAIST), "head": ("chest", NECK)}
BONES |= {
    f"{side} {limb}": (f"{side} {parent}" if parent in LIMBS else parent, joint * flip)
    for side, flip in SIDES.items() for limb, (parent, joint) in LIMBS.items()}


class Pose(NamedTuple):
    hips: tuple  # position
    chest: tuple  # degrees in model space: roll, forward lean, turn to the left
    head: tuple
    fists: tuple  # positions, left and right
    ankles: tuple
    elbows: tuple = (-0.6, 1, -0.5)  # the way the left elbow points
    knees: tuple = (1, 0.25, 0)


def _turn(degrees):
    return Euler([radians(angle) for angle in degrees]).to_quaternion()


def _reach(root, target, lengths, bend):
    """The turns of a two-bone limb that hangs straight down at rest."""
    upper, lower = lengths
    span = Vector(target) - root
    distance, along = min(span.length, upper + lower - 1e-4), span.normalized()
    run = (upper ** 2 - lower ** 2 + distance ** 2) / (2 * distance)
    joint = along * run + (bend - bend.project(along)).normalized() * sqrt(upper ** 2 - run ** 2)
    first = Vector((0, 0, -1)).rotation_difference(joint)
    return first, joint.rotation_difference(along * distance - joint) @ first


def _turns(pose):
    hips = _turn([angle * 0.5 for angle in pose.chest])
    turns = {None: Quaternion(), "hips": hips, "chest": _turn(pose.chest), "head": _turn(pose.head)}
    waist = Vector(pose.hips) + hips @ (WAIST - HIPS)
    for (side, flip), fist, ankle in zip(SIDES.items(), pose.fists, pose.ankles):
        turns[f"{side} arm"], turns[f"{side} forearm"] = _reach(
            waist + turns["chest"] @ (SHOULDER * flip - WAIST), fist,
            ((SHOULDER - ELBOW).length, (ELBOW - FIST).length), Vector(pose.elbows) * flip)
        turns[f"{side} thigh"], turns[f"{side} shin"] = _reach(
            Vector(pose.hips) + hips @ (HIP * flip - HIPS), ankle,
            ((HIP - KNEE).length, (KNEE - ANKLE).length), Vector(pose.knees) * flip)
        turns[f"{side} foot"] = _turn((0, 0, 10 * flip.y))
    return turns


def _add_clip(armature, name, seconds, pose_at):
    action = armature.animation_data.action = bpy.data.actions.new(name)
    for frame in range(0, round(seconds * FRAMES_PER_SECOND) + 1, 3):
        pose = pose_at(frame / FRAMES_PER_SECOND / seconds)
        turns, bones = _turns(pose), armature.pose.bones
        bones["hips"].location = Vector(pose.hips) - HIPS
        bones["hips"].keyframe_insert("location", frame=frame)
        for bone, (parent, _) in BONES.items():
            bones[bone].rotation_quaternion = turns[parent].inverted() @ turns[bone]
            bones[bone].keyframe_insert("rotation_quaternion", frame=frame)
    for key in (key for curve in action.fcurves for key in curve.keyframe_points):
        key.interpolation = "LINEAR"
    track = armature.animation_data.nla_tracks.new()
    track.name = name
    track.strips.new(name, 0, action)
    armature.animation_data.action = None


def _build_armature():
    armature = node("skeleton", mesh=bpy.data.armatures.new("skeleton"))
    bpy.context.view_layer.objects.active = armature
    bpy.ops.object.mode_set(mode="EDIT")
    bones = armature.data.edit_bones
    for name, (parent, joint) in BONES.items():
        bone = bones.new(name)
        bone.head, bone.tail = joint, joint + Vector((0, 0.1, 0))
        bone.parent = bones[parent] if parent else None
    bpy.ops.object.mode_set(mode="OBJECT")
    armature.animation_data_create()
    return armature


def export_figure(path, parts, clips, heading=0):
    """`parts` maps bones to shapes; one named after a limb is the left one, and is mirrored.
    `clips` maps names to (seconds, pose(share of the loop))."""
    gltf.clear()
    armature = _build_armature()
    shapes = {name: shape for name, shape in parts.items() if name not in LIMBS}
    shapes |= {
        f"{side} {limb}": parts[limb].scale(*flip) for side, flip in SIDES.items()
        for limb in LIMBS}
    body = join(shapes.values()).build("body", armature, crease=70)
    occlude([body], reach=0.14, strength=0.4)
    first = 0
    for name, shape in shapes.items():
        body.vertex_groups.new(name=name).add(range(first, first + len(shape.points)), 1, "REPLACE")
        first += len(shape.points)
    body.modifiers.new("skin", "ARMATURE").object = armature
    for name, (seconds, pose_at) in clips.items():
        _add_clip(armature, name, seconds, pose_at)
    armature.rotation_euler.z = radians(heading)
    gltf.export(path, export_force_sampling=False)
