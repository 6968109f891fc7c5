"""The room is drawn unlit, with its lamps baked into the vertex colours: the camera never moves."""
from dataclasses import dataclass, replace

from mathutils import Vector

from kit.shape import Shape, linear

CAMERA = Vector((-0.5, -5.3, 1.35))
AMBIENT = Vector((0.1, 0.13, 0.22))


@dataclass(frozen=True)
class Lamp:
    position: tuple
    colour: str
    strength: float
    reach: float  # metres at which it has fallen to a quarter

    def light(self, point, normal, polish):
        """What it adds to the diffuse light there, and to the reflection."""
        towards = Vector(self.position) - point
        colour = Vector(linear(self.colour)) * self.strength
        fading = 1 / (1 + (towards.length / self.reach) ** 2) ** 2
        towards.normalize()
        halfway = (towards + (CAMERA - point).normalized()).normalized()
        return (colour * fading * max(0, 0.15 + 0.85 * normal.dot(towards)),
                colour * polish * self.reach * max(0, normal.dot(halfway)) ** 70)


def vignette(point):
    """Keeps the left of the view, where the menus stand, and the near floor in the dark."""
    def fade(share, darkest):
        return 1 - (1 - darkest) * min(1, max(0, share))

    seen = point - CAMERA
    return fade((-0.1 - seen.x / seen.y) / 0.22, 0.24) * fade((4.2 - seen.y) / 1.5, 0.22)


def bake(shape, lamps, polish=0):
    def lit(point, normal, colour):
        diffuse, reflected = AMBIENT.copy(), Vector()
        for lamp in lamps:
            more_diffuse, more_reflected = lamp.light(point, normal, polish)
            diffuse += more_diffuse
            reflected += more_reflected
        return tuple(min(1, c * d + r) * vignette(point)
                     for c, d, r in zip(colour, diffuse, reflected))

    def baked(face):
        if face.material != "matte":
            return face
        points = [shape.points[i] for i in face.corners]
        sides = zip(points, points[1:] + points[:1])
        normal = sum((a.cross(b) for a, b in sides), Vector()).normalized()
        return replace(face, material="baked", colours=tuple(
            lit(point, normal, colour) for point, colour in zip(points, face.colours)))

    return Shape(shape.points, map(baked, shape.faces))
