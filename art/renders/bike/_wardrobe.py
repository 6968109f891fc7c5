"""Dresses and poses the bike and rider for the camera."""
import bpy
from mathutils import Matrix, Vector

from kit.gltf import ASSETS
from kit.shape import COLOUR_LAYER
from models.bike._atlas import SHEETS

# Roughness and metalness; the rest is glossy plastic.
FINISHES = {"seat": (0.8, 0), "jacket": (0.8, 0), "trousers": (0.7, 0), "fork": (0.35, 0.45),
            "engine": (0.4, 0.45), "silencenprote": (0.3, 0.6)}


def wear(number):
    """Shows livery `number` on whichever of the materials are in the scene."""
    for sheet in SHEETS:
        material = bpy.data.materials.get(sheet.material)
        if not material:
            continue
        material.use_nodes = True
        nodes, link = material.node_tree.nodes, material.node_tree.links.new
        surface = nodes["Principled BSDF"].inputs
        surface["Roughness"].default_value, surface["Metallic"].default_value = FINISHES.get(
            sheet.material, (0.3, 0))
        surface["Specular"].default_value = 0.3
        picture, shade, product = (nodes.new("ShaderNode" + kind)
                                   for kind in ("TexImage", "VertexColor", "MixRGB"))
        picture.image = bpy.data.images.load(
            str(ASSETS / "textures" / f"{sheet.path.format(n=number)}.png"))
        shade.layer_name = COLOUR_LAYER
        product.blend_type, product.inputs["Fac"].default_value = "MULTIPLY", 1
        link(picture.outputs["Color"], product.inputs[1])
        link(shade.outputs["Color"], product.inputs[2])
        link(product.outputs["Color"], surface["Base Color"])


def pose(armature, directions):
    """Points bones, parents first, along directions in the armature's space, and fixes the skin."""
    for name, direction in directions.items():
        bone = armature.pose.bones[name]
        turn = bone.vector.rotation_difference(Vector(direction)).to_matrix().to_4x4()
        pivot = Matrix.Translation(bone.head)
        bone.matrix = pivot @ turn @ pivot.inverted() @ bone.matrix
        bpy.context.view_layer.update()
    for mesh in armature.children:
        bpy.context.view_layer.objects.active = mesh
        bpy.ops.object.modifier_apply(modifier="skin")
