"""Ambient occlusion, multiplied into vertex colours."""
from math import cos, sin, sqrt

import bpy
from mathutils import Vector
from mathutils.bvhtree import BVHTree

from kit.shape import COLOUR_LAYER

GOLDEN_ANGLE = 2.39996


def _hemisphere(count):
    """Directions about +z, denser where light counts for more."""
    for i in range(count):
        radius = sqrt((i + 0.5) / count)
        yield Vector((radius * cos(i * GOLDEN_ANGLE), radius * sin(i * GOLDEN_ANGLE),
                      sqrt(1 - radius * radius)))


def _blockers(objects, ground):
    points, faces = [], []
    if ground is not None:
        points = [(x * 1e3, y * 1e3, ground) for x, y in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
        faces = [(0, 1, 2, 3)]
    for each in objects:
        faces += [[len(points) + i for i in face.vertices] for face in each.data.polygons]
        points += [each.matrix_world @ vertex.co for vertex in each.data.vertices]
    return BVHTree.FromPolygons(points, faces)


def occlude(objects, reach=0.6, strength=0.6, ground=None, rays=20):
    """Darkens corners that the objects, or a floor at height `ground`, hide from the sky."""
    bpy.context.view_layer.update()
    objects = [each for each in objects if each.type == "MESH"]
    blockers = _blockers(objects, ground)
    directions = list(_hemisphere(rays))

    def openness(point, normal):
        frame = normal.to_track_quat("Z", "Y")
        start = point + normal * reach * 0.01
        hits = (blockers.ray_cast(start, frame @ ray, reach)[3] for ray in directions)
        return 1 - strength * sum(1 - (hit / reach) ** 2 for hit in hits if hit is not None) / rays

    for each in objects:
        mesh, world = each.data, each.matrix_world
        mesh.calc_normals_split()
        colours = mesh.color_attributes[COLOUR_LAYER].data
        known = {}  # Corners that share a vertex and a normal must stay one exported vertex.
        for face in mesh.polygons:
            if mesh.materials[face.material_index].name in ("glow", "light"):
                continue
            for corner in (mesh.loops[i] for i in face.loop_indices):
                key = (corner.vertex_index, corner.normal.to_tuple(2))
                if key not in known:
                    # Slightly inside the face, since corners are often buried in a neighbour.
                    point = mesh.vertices[corner.vertex_index].co.lerp(face.center, 0.1)
                    normal = (world.to_3x3() @ corner.normal).normalized()
                    known[key] = openness(world @ point, normal)
                colour = colours[corner.index].color
                colour[:3] = [channel * known[key] for channel in colour[:3]]
