"""Dresses, poses and photographs the bike and rider."""
import subprocess

import bpy
from mathutils import Matrix, Vector
from PIL import Image, ImageChops, ImageFilter

from kit import studio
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
        texture, shade, product = (nodes.new("ShaderNode" + kind)
                                   for kind in ("TexImage", "VertexColor", "MixRGB"))
        texture.image = bpy.data.images.load(
            str(ASSETS / "textures" / f"{sheet.path.format(n=number)}.png"))
        shade.layer_name = COLOUR_LAYER
        product.blend_type, product.inputs["Fac"].default_value = "MULTIPLY", 1
        link(texture.outputs["Color"], product.inputs[1])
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


def _haloed(image):
    """A faint glow behind the picture parts tyres and dark cloth from the navy panels."""
    glow = Image.new("RGBA", image.size, "#A9CCF5")
    blurred = image.getchannel("A").filter(ImageFilter.GaussianBlur(image.height ** 0.5 / 6))
    glow.putalpha(blurred.point(lambda alpha: alpha * 0.55))
    return Image.alpha_composite(glow, image)


def _faded_below(image):
    ramp = Image.linear_gradient("L").point(lambda down: min(255, (255 - down) * 8))
    image.putalpha(ImageChops.multiply(image.getchannel("A"), ramp.resize(image.size)))
    return image


def picture(path, size, yaw, pitch, samples=10, keep_top=1):
    """Writes assets/textures/PATH.png; with keep_top below 1 the rest of the view fades away."""
    target = ASSETS / "textures" / f"{path}.png"
    width, height = (round(each / keep_top) for each in size)
    studio.photograph(target, (2 * width, 2 * height), yaw, pitch, margin=0.03, samples=samples)
    left = (width - size[0]) // 2
    image = Image.open(target).resize((width, height), Image.LANCZOS)
    image = _haloed(image.crop((left, 0, left + size[0], size[1])))
    (_faded_below(image) if keep_top < 1 else image).save(target)
    subprocess.run(["pngquant", "-f", "--strip", "--speed=1", "--ext=.png", target], check=True)
