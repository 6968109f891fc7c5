"""Photographs of models: icons on a transparent ground, and contact sheets to judge them by."""
from math import ceil, radians, sqrt

import bpy
from mathutils import Euler, Vector

# Roughness and metalness of the stock materials; any other is photographed as "gloss".
FINISHES = {"matte": (0.85, 0), "gloss": (0.3, 0), "metal": (0.35, 0.7)}
# Strength, colour, and pitch and yaw relative to the camera: a warm key and a cool rim.
LIGHTS = [(3.0, (1, 0.95, 0.86), 48, -35), (2.0, (0.6, 0.85, 1), 65, 140)]


def _show_vertex_colours(material):
    material.use_nodes = True
    nodes = material.node_tree.nodes
    if any(node.type == "TEX_IMAGE" for node in nodes):
        return  # The recipe has dressed this one itself.
    surface = next(node for node in nodes if node.type == "BSDF_PRINCIPLED").inputs
    name = material.name.split(".")[0]
    surface["Roughness"].default_value, surface["Metallic"].default_value = FINISHES.get(
        name, FINISHES["gloss"])
    colour = nodes.new("ShaderNodeVertexColor").outputs["Color"]
    material.node_tree.links.new(colour, surface["Emission" if name == "glow" else "Base Color"])
    if name == "glow":
        surface["Base Color"].default_value = (0, 0, 0, 1)


def _place(data, pitch, yaw):
    placed = bpy.data.objects.new(data.name, data)
    placed.rotation_euler = Euler((radians(pitch), 0, radians(yaw)))
    bpy.context.scene.collection.objects.link(placed)
    return placed


def _framing_camera(objects, size, yaw, pitch, margin):
    camera = _place(bpy.data.cameras.new("camera"), 90 - pitch, yaw)
    turn = camera.rotation_euler.to_matrix()
    seen = [turn.transposed() @ (each.matrix_world @ vertex.co)
            for each in objects for vertex in each.data.vertices]
    low, high = (Vector(map(extreme, zip(*seen))) for extreme in (min, max))
    span = high - low
    camera.location = turn @ ((low + high) / 2 + Vector((0, 0, span.length)))
    camera.data.type, camera.data.sensor_fit = "ORTHO", "HORIZONTAL"
    camera.data.clip_end = span.length * 3
    camera.data.ortho_scale = max(span.x, span.y * size[0] / size[1]) * (1 + 2 * margin)
    return camera


def photograph(file, size=(256, 256), yaw=30, pitch=18, margin=0.05, samples=24, backdrop=False):
    """Renders every visible mesh, framed to fit. Yaw 0 looks along +y; more moves towards +x."""
    scene = bpy.context.scene
    bpy.context.view_layer.update()
    for material in bpy.data.materials:
        _show_vertex_colours(material)
    meshes = [each for each in scene.objects if each.type == "MESH" and not each.hide_render]
    scene.camera = _framing_camera(meshes, size, yaw, pitch, margin)
    rig = [scene.camera]
    for strength, colour, light_pitch, light_yaw in LIGHTS:
        sun = bpy.data.lights.new("sun", "SUN")
        sun.energy, sun.color, sun.angle = strength, colour, 0.2
        rig.append(_place(sun, light_pitch, yaw + light_yaw))
    scene.world = bpy.data.worlds.new("studio")
    scene.world.color = (0.42, 0.47, 0.56)
    scene.view_settings.view_transform = "Standard"
    scene.render.engine = "CYCLES"
    scene.cycles.samples, scene.cycles.max_bounces, scene.cycles.use_denoising = samples, 2, False
    scene.render.threads_mode, scene.render.threads = "FIXED", 2
    scene.render.resolution_x, scene.render.resolution_y = size
    scene.render.film_transparent = not backdrop
    scene.render.filepath = str(file)
    bpy.ops.render.render(write_still=True)
    for each in rig:
        bpy.data.objects.remove(each)


def contact_sheet(file, size=(1200, 700)):
    """Renders the root objects in a grid, scaled alike. It moves them, so export first."""
    bpy.context.view_layer.update()
    roots = [each for each in bpy.context.scene.objects if not each.parent]
    columns = ceil(sqrt(len(roots) * size[0] / size[1]))
    for i, root in enumerate(roots):
        extent = max(max(each.dimensions) for each in [root, *root.children_recursive])
        root.scale = [0.8 / (extent or 1)] * 3
        root.location = (i % columns, 0, -(i // columns))
        root.rotation_euler.z -= radians(30)
    photograph(file, size, yaw=0, samples=6, margin=0.02, backdrop=True)
