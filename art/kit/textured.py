"""Smooth shapes with texture coordinates.

A `patch` is a piece of a texture: it has a `material`, and patch(u, v) maps the unit square
into it.
"""
from dataclasses import replace
from itertools import accumulate
from math import copysign, cos, pi, sin

from mathutils import Vector

from kit.shape import Face, Shape

UNTINTED = (1, 1, 1)


def project(shape, patch, axes="xz"):
    """Stretches the patch over the shape as seen flat, with `axes` running right and up."""
    def shares(axis):
        values = [getattr(point, axis) for point in shape.points]
        low, high = min(values), max(values)
        return [(value - low) / (high - low) for value in values]

    uvs = [patch(u, v) for u, v in zip(*map(shares, axes))]
    return Shape(shape.points, (
        replace(face, material=patch.material, smooth=True, uvs=tuple(uvs[i] for i in face.corners))
        for face in shape.faces))


def skin(rings, patch, stops, layout=lambda along, around: (along, around)):
    """A capped skin over rings that run clockwise as seen from beyond the last one.

    Ring i lies at stops[i], 0 to 1; `layout` turns that and the way round into the patch's u and v.
    """
    sides, last = len(rings[0]), len(rings) - 1
    grids = [[(i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1)]
             for i in range(last) for j in range(sides)]
    grids += [[(0, j) for j in range(sides)], [(last, j) for j in reversed(range(sides))]]
    return Shape([point for ring in rings for point in ring], (
        Face(tuple(i * sides + j % sides for i, j in grid), (UNTINTED,) * len(grid), patch.material,
             True, tuple(patch(*layout(stops[i], j / sides)) for i, j in grid)) for grid in grids))


def sweep(stations, patch, facing=(0, 0, 1), sides=10, roundness=1, **options):
    """A limb through stations of (centre, radius towards `facing`, radius across).

    The middle of the patch lies on the facing side. A roundness below 1 squares the section off.
    """
    def squared(value):
        return copysign(abs(value) ** roundness, value)

    path = [Vector(station[0]) for station in stations]
    steps = [Vector(), *(after - before for before, after in zip(path, path[1:])), Vector()]
    angles = [2 * pi * j / sides - pi for j in range(sides)]
    rings, facing = [], Vector(facing)
    for i, (_, height, width) in enumerate(stations):
        along = (steps[i].normalized() + steps[i + 1].normalized()).normalized()
        facing = (facing - along * facing.dot(along)).normalized()
        rings.append([path[i] + facing * height * squared(cos(a))
                      + facing.cross(along) * width * squared(sin(a)) for a in angles])
    distances = list(accumulate(step.length for step in steps[:-1]))
    return skin(rings, patch, [each / distances[-1] for each in distances], **options)
