"""Puts the rider together: three skinned meshes on one armature."""
from kit.occlusion import occlude
from kit.shape import join
from models.bike import _clothes as clothes
from models.bike._helmet import helmet
from models.bike._skeleton import build_armature, weights

HEAD_CENTRE = (0.16, 0, 1.83)


def _both(left_shape, root, *limb):
    """A piece for each side, with the chain of bones that moves it."""
    return [(shape, [root, *(side + bone for bone in limb)])
            for side, shape in (("Left", left_shape), ("Right", left_shape.scale(1, -1, 1)))]


def _skinned(name, pieces, armature):
    mesh = join(shape for shape, _ in pieces).build(name, armature, crease=62)
    shares = (weights(point, chain) for shape, chain in pieces for point in shape.points)
    for index, share in enumerate(shares):
        for bone, weight in share.items():
            group = mesh.vertex_groups.get(bone) or mesh.vertex_groups.new(name=bone)
            group.add([index], weight, "REPLACE")
    mesh.modifiers.new("skin", "ARMATURE").object = armature
    return mesh


def build_rider():
    """Adds the rider to the scene and returns his armature."""
    armature = build_armature()
    outfit = {
        "Jacket": [(clothes.torso(), ["Hips", "Spine003"]),
                   (clothes.neck(), ["Spine003", "Head001"]),
                   *_both(clothes.arm() + clothes.glove(),
                          "Spine003", "Arm001", "ForeArm", "Hand")],
        "Trousers": [(clothes.pelvis(), ["Hips"]),
                     *_both(clothes.leg() + clothes.boot(), "Hips", "Thigh", "Shin", "Foot")],
        "Helmetobj": [(helmet().scale(1.05).turn(y=6).move(*HEAD_CENTRE), ["Head001"])],
    }
    meshes = [_skinned(name, pieces, armature) for name, pieces in outfit.items()]
    occlude(meshes, reach=0.14, strength=0.4)
    return armature
