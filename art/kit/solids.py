"""The solids that models are put together from. Z is up; round things stand on the origin."""
import random
from math import cos, pi, sin

import bmesh
import bpy
from mathutils import Vector

from kit.shape import Face, Shape, linear

WHITE = "#ffffff"


def polygons(points, faces, colour=WHITE, material="matte"):
    """Faces as given, each a list of point indices, anticlockwise seen from outside."""
    colour = linear(colour)
    return Shape(points, (Face(tuple(face), (colour,) * len(face), material) for face in faces))


def _from_bmesh(mesh, colour, material, bevel=0):
    bmesh.ops.remove_doubles(mesh, verts=mesh.verts, dist=1e-5)
    bmesh.ops.recalc_face_normals(mesh, faces=mesh.faces)
    if bevel:
        sharp = [edge for edge in mesh.edges if edge.calc_face_angle(0) > 0.95]
        bmesh.ops.bevel(mesh, geom=sharp, offset=bevel, segments=1, affect="EDGES", profile=0.5,
                        clamp_overlap=True)
    mesh.verts.index_update()
    return polygons([vertex.co.copy() for vertex in mesh.verts],
                    [[vertex.index for vertex in face.verts] for face in mesh.faces],
                    colour, material)


def loft(rings, colour=WHITE, material="matte", bevel=0, caps=True):
    """A skin over rings of equally many points."""
    mesh = bmesh.new()
    rows = [[mesh.verts.new(point) for point in ring] for ring in rings]
    for low, high in zip(rows, rows[1:]):
        for i in range(len(low)):
            mesh.faces.new((low[i - 1], low[i], high[i], high[i - 1]))
    if caps:
        mesh.faces.new(rows[0])
        mesh.faces.new(rows[-1])
    return _from_bmesh(mesh, colour, material, bevel)


def extrude(outline, depth, colour=WHITE, material="matte", bevel=0):
    """A side view, as (x, z) points, given a thickness centred on y = 0."""
    return loft([[(x, y, z) for x, z in outline] for y in (-depth / 2, depth / 2)],
                colour, material, bevel)


def box(size, colour=WHITE, material="matte", bevel=0):
    """Centred on the origin."""
    x, z = size[0] / 2, size[2] / 2
    return extrude([(-x, -z), (x, -z), (x, z), (-x, z)], size[1], colour, material, bevel)


def lathe(profile, colour=WHITE, material="matte", sides=12, bevel=0, caps=True):
    """(radius, z) points turned about the z axis."""
    angles = [2 * pi * (i + 0.5) / sides for i in range(sides)]
    rings = [[(radius * cos(a), radius * sin(a), z) for a in angles] for radius, z in profile]
    return loft(rings, colour, material, bevel, caps)


def cylinder(radius, height, colour=WHITE, material="matte", sides=12, bevel=0):
    return lathe([(radius, 0), (radius, height)], colour, material, sides, bevel)


def cone(radius, height, colour=WHITE, material="matte", sides=12, top=0):
    return lathe([(radius, 0), (top, height)], colour, material, sides)


def sphere(radius, colour=WHITE, material="matte", sides=12, rings=6):
    """Centred on the origin."""
    angles = [pi * i / rings for i in range(rings + 1)]
    return lathe([(radius * sin(a), -radius * cos(a)) for a in angles], colour, material, sides,
                 caps=False)


def torus(radius, thickness, colour=WHITE, material="matte", sides=16, rings=6):
    """Lies flat about the origin; `thickness` is the radius of its tube."""
    angles = [2 * pi * i / rings for i in range(rings + 1)]
    return lathe([(radius + thickness * cos(a), thickness * sin(a)) for a in angles],
                 colour, material, sides, caps=False)


def tube(path, radius, colour=WHITE, material="matte", sides=6, caps=True):
    """A pipe through points; `radius` is one number, or one for each point."""
    path = [Vector(point) for point in path]
    radii = radius if isinstance(radius, (list, tuple)) else [radius] * len(path)
    angles = [2 * pi * (i + 0.5) / sides for i in range(sides)]
    rings, across = [], None
    for i, point in enumerate(path):
        before, after = point - path[max(i - 1, 0)], path[min(i + 1, len(path) - 1)] - point
        along = (before.normalized() + after.normalized()).normalized()
        if across is None:
            across = Vector((0, 1, 0) if abs(along.y) < 0.9 else (1, 0, 0))
        across = (across - along * across.dot(along)).normalized()
        rings.append([point + (across * cos(a) + along.cross(across) * sin(a)) * radii[i]
                      for a in angles])
    return loft(rings, colour, material, caps=caps)


def rock(size, colour=WHITE, material="matte", seed=0, detail=1, roughness=0.2):
    """A faceted lump centred on the origin: 20 triangles at detail 1, 80 at 2."""
    chance = random.Random(seed)
    mesh = bmesh.new()
    bmesh.ops.create_icosphere(mesh, subdivisions=detail, radius=0.5)
    for vertex in mesh.verts:
        vertex.co += Vector([chance.uniform(-0.5, 0.5) * roughness for _ in range(3)]) / detail
    return _from_bmesh(mesh, colour, material).scale(*size)


def lettering(text, height, colour=WHITE, material="matte", depth=0, font=None):
    """Upright letters centred on the origin, read from -y; `font` is a file's path."""
    curve = bpy.data.curves.new("lettering", "FONT")
    curve.body, curve.size, curve.extrude, curve.resolution_u = text, height, depth / 2, 2
    curve.align_x = curve.align_y = "CENTER"
    if font:
        curve.font = bpy.data.fonts.load(str(font), check_existing=True)
    holder = bpy.data.objects.new("lettering", curve)
    mesh = holder.to_mesh()
    shape = polygons([vertex.co.copy() for vertex in mesh.vertices],
                     [face.vertices[:] for face in mesh.polygons], colour, material)
    bpy.data.objects.remove(holder)
    return shape.turn(x=90)
