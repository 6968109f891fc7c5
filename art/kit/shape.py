"""A coloured polygon mesh as a plain value: every operation returns a new shape."""
from dataclasses import dataclass, replace
from math import radians

import bpy
from mathutils import Euler, Matrix, Vector

COLOUR_LAYER = "Colour"


def linear(colour):
    """Linear (r, g, b) from "#rrggbb"; a tuple is taken to be linear already."""
    if not isinstance(colour, str):
        return tuple(colour)
    channels = (int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
    return tuple(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels)


def mix(first, second, share):
    share = min(1, max(0, share))
    return tuple(a + (b - a) * share for a, b in zip(linear(first), linear(second)))


@dataclass(frozen=True)
class Face:
    corners: tuple  # indices of points, anticlockwise seen from outside
    colours: tuple  # linear, one for each corner
    material: str = "matte"
    smooth: bool = False
    uvs: tuple = ()  # texture coordinates, one pair for each corner; see kit.textured


class Shape:
    def __init__(self, points=(), faces=()):
        self.points = [Vector(point) for point in points]
        self.faces = list(faces)

    def __add__(self, other):
        return join([self, other])

    def warp(self, function):
        """Moves each point to function(point)."""
        return Shape((function(point.copy()) for point in self.points), self.faces)

    def transform(self, matrix):
        shape = self.warp(lambda point: matrix @ point)
        if matrix.determinant() < 0:
            shape.faces = [replace(face, corners=face.corners[::-1], colours=face.colours[::-1],
                                   uvs=face.uvs[::-1])
                           for face in shape.faces]
        return shape

    def move(self, x=0, y=0, z=0):
        return self.transform(Matrix.Translation((x, y, z)))

    def turn(self, x=0, y=0, z=0):
        """Degrees about the origin, applied x, then y, then z."""
        return self.transform(Euler((radians(x), radians(y), radians(z))).to_matrix())

    def scale(self, x, y=None, z=None):
        return self.transform(Matrix.Diagonal((x, x if y is None else y, x if z is None else z)))

    def mirrored(self, axis="y"):
        """The shape together with its mirror image."""
        return self + self.scale(*(-1 if name == axis else 1 for name in "xyz"))

    def ring(self, count, axis="z"):
        """Copies spread evenly about an axis."""
        return join(self.turn(**{axis: 360 * i / count}) for i in range(count))

    def made_of(self, material):
        return Shape(self.points, (replace(face, material=material) for face in self.faces))

    def smooth(self, smooth=True):
        """Smooth shading; edges sharper than build()'s crease angle stay hard."""
        return Shape(self.points, (replace(face, smooth=smooth) for face in self.faces))

    def paint(self, colour):
        """One colour, or colour(point) for each corner: gradients."""
        at = colour if callable(colour) else lambda point: colour
        return Shape(self.points, (
            replace(face, colours=tuple(linear(at(self.points[i])) for i in face.corners))
            for face in self.faces))

    def paint_faces(self, colour):
        """colour(centre, normal) for each face, None to keep it: stripes, snow caps."""
        def painted(face):
            corners = [self.points[i] for i in face.corners]
            sides = zip(corners, corners[1:] + corners[:1])
            normal = sum((a.cross(b) for a, b in sides), Vector()).normalized()
            chosen = colour(sum(corners, Vector()) / len(corners), normal)
            if chosen is None:
                return face
            return replace(face, colours=(linear(chosen),) * len(corners))
        return Shape(self.points, map(painted, self.faces))

    def build(self, name, parent=None, origin=(0, 0, 0), crease=50):
        """Makes a Blender object that stays where it was modelled and pivots about `origin`."""
        mesh = bpy.data.meshes.new(name)
        mesh.from_pydata([point - Vector(origin) for point in self.points], [],
                         [face.corners for face in self.faces])
        materials = sorted({face.material for face in self.faces})
        for material in materials:
            mesh.materials.append(named_material(material))
        mesh.polygons.foreach_set("material_index",
                                  [materials.index(face.material) for face in self.faces])
        mesh.polygons.foreach_set("use_smooth", [face.smooth for face in self.faces])
        mesh.use_auto_smooth, mesh.auto_smooth_angle = True, radians(crease)
        layer = mesh.color_attributes.new(COLOUR_LAYER, "BYTE_COLOR", "CORNER")
        layer.data.foreach_set("color", [channel for face in self.faces
                                         for colour in face.colours for channel in (*colour, 1)])
        mesh.color_attributes.active_color = layer
        mesh.color_attributes.render_color_index = 0
        if all(face.uvs for face in self.faces):
            mesh.uv_layers.new().data.foreach_set(
                "uv", [value for face in self.faces for uv in face.uvs for value in uv])
        return node(name, parent, origin, mesh)


def join(shapes):
    joined = Shape()
    for shape in shapes:
        offset = len(joined.points)
        joined.points += shape.points
        joined.faces += [replace(face, corners=tuple(i + offset for i in face.corners))
                         for face in shape.faces]
    return joined


def node(name, parent=None, origin=(0, 0, 0), mesh=None):
    """An object at `origin` in world space; without a mesh, a bare pivot or marker."""
    made = bpy.data.objects.new(name, mesh)
    bpy.context.scene.collection.objects.link(made)
    bpy.context.view_layer.update()
    made.parent = parent
    made.location = parent.matrix_world.inverted() @ Vector(origin) if parent else origin
    return made


def named_material(name):
    """The game looks materials up by name; see kit.studio for how they are photographed."""
    return bpy.data.materials.get(name) or bpy.data.materials.new(name)
