"""What the scenery files share: one file holds many props, each a node standing on the origin."""
import random
import subprocess
from math import cos, pi, sin

import bmesh
from mathutils import Vector

from kit import gltf
from kit.occlusion import occlude
from kit.shape import join, mix
from kit.solids import loft, polygons, tube


def publish(path, props, floating=(), hidden=None):
    """Exports a map of name to shape. Those not named in `floating` are shaded by the ground.
    `hidden` maps a name to hidden(centre, normal), true for the faces that no camera can see:
    they are left out only after the shading is baked, so what remains is shaded as before."""
    gltf.clear()
    for name, shape in props.items():
        prop = shape.build(name)
        occlude([prop], reach=max(prop.dimensions) * 0.22, strength=0.5,
                ground=None if name in floating else -0.02)
        if hidden and name in hidden:
            _leave_out(prop.data, hidden[name])
        if any(material.name.endswith("-wall") for material in prop.data.materials):
            _map_walls(prop.data)
    gltf.export(path)


def _leave_out(mesh, hidden):
    shape = bmesh.new()
    shape.from_mesh(mesh)
    faces = [face for face in shape.faces if hidden(face.calc_center_median(), face.normal)]
    bmesh.ops.delete(shape, geom=faces, context="FACES")
    shape.to_mesh(mesh)
    shape.free()


def _map_walls(mesh):
    """Texture coordinates in metres: along each wall, and up."""
    layer = mesh.uv_layers.new()
    for face in mesh.polygons:
        along = Vector((-face.normal.y, face.normal.x, 0))
        for corner in face.loop_indices:
            point = mesh.vertices[mesh.loops[corner].vertex_index].co
            layer.data[corner].uv = (point.dot(along), point.z)


def display_font():
    """The file of the typeface for lettering."""
    return subprocess.check_output(["fc-match", "-f", "%{file}", "League Spartan:bold"], text=True)


def crag(profile, seed, sides=8, roughness=0.25):
    """A rough column through (radius, z) points, whose ribs run on from ring to ring."""
    chance = random.Random(seed)
    ribs = [(2 * pi * (i + chance.uniform(-0.3, 0.3)) / sides, chance.uniform(-1, 1))
            for i in range(sides)]

    def point(radius, z, angle, rib):
        radius *= 1 + roughness * (rib + chance.uniform(-0.4, 0.4))
        return radius * cos(angle), radius * sin(angle), z

    return loft([[point(radius, z, *rib) for rib in ribs] for radius, z in profile])


def ramp(*stops):
    """A paint that blends between (z, colour) stops."""
    def colour(point):
        for (low, below), (high, above) in zip(stops, stops[1:]):
            if point.z <= high or high == stops[-1][0]:
                return mix(below, above, (point.z - low) / (high - low))
    return colour


def beam(start, end, width, colour, material="matte"):
    """A square bar with open ends: eight triangles."""
    return tube([start, end], width * 0.707, colour, material, sides=4, caps=False)


def lattice(height, foot, top, storeys, width, colour):
    """A four-legged braced tower; `foot` and `top` are half its breadth."""
    def corner(storey, side):
        half = foot + (top - foot) * storey / storeys
        return side * half, -half, height * storey / storeys

    face = [beam(corner(0, 1), corner(storeys, 1), width, colour)]
    face += [beam(corner(i, (-1) ** i), corner(i + 1, -(-1) ** i), width * 0.6, colour)
             for i in range(storeys)]
    return join(face).ring(4)


def panel(width, height, colour, material="matte"):
    """An upright rectangle centred on the origin, seen from -y only."""
    x, z = width / 2, height / 2
    return polygons([(-x, 0, -z), (x, 0, -z), (x, 0, z), (-x, 0, z)], [(0, 1, 2, 3)],
                    colour, material)


def halo(radius, colour, sides=12):
    """A flat disc of added light that fades to nothing at its rim."""
    rim = [(radius * cos(2 * pi * i / sides), radius * sin(2 * pi * i / sides), 0)
           for i in range(sides)]
    disc = polygons([(0, 0, 0), *rim], [(0, i + 1, (i + 1) % sides + 1) for i in range(sides)])
    return disc.paint(lambda point: mix(colour, "#000000", point.length / radius)).made_of("light")


def spread(shapes, radius, seed):
    """The shapes turned at random and set round the origin, the first in the middle."""
    chance = random.Random(seed)
    return join(shape.turn(z=chance.uniform(0, 360))
                .move(x=radius * chance.uniform(0.7, 1) if i else 0)
                .turn(z=360 * i / max(1, len(shapes) - 1) + chance.uniform(-20, 20))
                for i, shape in enumerate(shapes))
