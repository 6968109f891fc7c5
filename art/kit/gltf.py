"""Reading and writing the game's model files."""
from pathlib import Path

import bpy
import numpy
from io_scene_gltf2.blender.exp.gltf2_blender_gather_primitives_extract import PrimitiveCreator

ASSETS = Path(__file__).resolve().parents[2] / "assets"

# Blender 3.4's glTF add-on still uses this alias, which numpy has dropped.
numpy.bool = bool


def _read_corner_colours(exporter, attribute):
    layer = exporter.blender_mesh.color_attributes[attribute["blender_name"]]
    colours = numpy.empty(len(layer.data) * 4, dtype=numpy.float32)
    layer.data.foreach_get("color", colours)
    for channel in range(4):
        exporter.dots[f"COLOR_0{channel}"] = colours[channel::4]


# The add-on's own reader looks corner colours up by vertex number, which scrambles them.
PrimitiveCreator._PrimitiveCreator__get_color_attribute = _read_corner_colours


def clear():
    """Empties the scene; call before each model file."""
    bpy.ops.wm.read_factory_settings(use_empty=True)


def export(path, **options):
    """Writes the whole scene to assets/models/PATH.glb; options go to Blender's exporter."""
    target = ASSETS / "models" / f"{path}.glb"
    target.parent.mkdir(parents=True, exist_ok=True)
    bpy.ops.export_scene.gltf(filepath=str(target), export_format="GLB", export_colors=True,
                              export_image_format="NONE", **options)
    meshes = [each.data for each in bpy.context.scene.objects if each.type == "MESH"]
    triangles = sum(len(face.vertices) - 2 for mesh in meshes for face in mesh.polygons)
    print(f"{path}: {triangles} triangles, {target.stat().st_size // 1024} kB")


def load(path):
    """Adds assets/models/PATH.glb to the scene and returns its objects."""
    before = set(bpy.context.scene.objects)
    bpy.ops.import_scene.gltf(filepath=str(ASSETS / "models" / f"{path}.glb"))
    return [each for each in bpy.context.scene.objects if each not in before]
