"""Turns a riding line, a list of (x, z) points from left to right, into a piece of track."""
from dataclasses import dataclass, replace
from math import cos, pi, radians, sin

from mathutils import Vector

from kit.shape import Shape, join, mix
from kit.solids import extrude, polygons

NAVY, PANEL, STEEL, WHITE = "#121a2b", "#2b3a5e", "#b9c4d8", "#f7f7f2"
ROAD = 2  # half the riding surface
SIDE = 2.3  # half the whole piece
BEAM = 0.5  # depth of the coloured edge beam
TRUSS = 1.3  # depth of a girder, deck included
# An unseen slope off each end, so that a wheel rolls up onto a piece that was set a little high.
LIP = Vector((1.2, 0.3))


@dataclass
class Piece:
    look: Shape
    outline: list = None  # of the collider, seen from the side


def straight(length, step=2.5):
    count = round(length / step)
    return [Vector((length * (i / count - 0.5), 0)) for i in range(count + 1)]


def arc(radius, start, end, count):
    """The slope runs from `start` to `end` degrees; the middle lies on the origin."""
    side = 1 if end > start else -1

    def point(share):
        slope = radians(start + (end - start) * share)
        return Vector((sin(slope), -cos(slope))) * radius * side

    return [point(i / count) - point(0.5) for i in range(count + 1)]


def corners(*points, step=2):
    line = [Vector(points[0])]
    for end in map(Vector, points[1:]):
        start, count = line[-1], round((end - line[-1]).length / step)
        line += [start.lerp(end, (i + 1) / count) for i in range(count)]
    return line


def hill(length, height, count):
    return [Vector((length * (i / count - 0.5), height * sin(pi * i / count) ** 2))
            for i in range(count + 1)]


def _below(line, depth):
    """The line moved square to itself."""
    def normal(i):
        along = (line[min(i + 1, len(line) - 1)] - line[max(i - 1, 0)]).normalized()
        return Vector((-along.y, along.x))

    return [point - normal(i) * depth for i, point in enumerate(line)]


def _strip(near, near_y, far, far_y, colours, material="matte"):
    """Quads between two lines, taking the colours in turn. Faces up, or towards -y."""
    def at(point, y):
        return point.x, y, point.y

    return join(polygons([at(near[i], near_y), at(near[i + 1], near_y), at(far[i + 1], far_y),
                          at(far[i], far_y)], [(0, 1, 2, 3)], colours[i % len(colours)], material)
                for i in range(len(near) - 1))


def _road(line):
    """Texture coordinates are metres, along the line and out from its middle."""
    half = _strip(line, -ROAD, line, 0, [WHITE], "plate")
    done = 0
    for i, face in enumerate(half.faces):
        start, done = done, done + (line[i + 1] - line[i]).length
        half.faces[i] = replace(face, uvs=((start, 1 - ROAD), (done, 1 - ROAD), (done, 1),
                                           (start, 1)))
    return half.mirrored()


def bar(start, end, width, y, colour):
    """A flat bar on a side wall. Cameras only ever see a piece from -y."""
    across = (end - start).normalized().orthogonal() * width / 2
    if across.cross(end - start) > 0:
        across = -across
    return _strip([start - across, end - across], y, [start + across, end + across], y, [colour])


def _ends(line, bottom, colour):
    return join(polygons([(a.x, -SIDE, a.y), (a.x, SIDE, a.y), (b.x, SIDE, b.y), (b.x, -SIDE, b.y)],
                         [(0, 1, 2, 3)], colour)
                for a, b in ((line[0], bottom[0]), (bottom[-1], line[-1])))


def _warning(top, base):
    """Stripes down the wall that a short jump would meet."""
    ends = [Vector((-SIDE + SIDE * i / 4, top.y)) for i in range(9)]
    lower = [Vector((end.x, max(base, top.y - 0.8))) for end in ends]
    return _strip(lower, 0, ends, 0, ["#ffc21f", NAVY]).turn(z=-90).move(x=top.x - 0.02)


def _deck(line, colour):
    """The road between its kerbs, on a coloured beam."""
    bevel, shade, foot = (_below(line, depth) for depth in (0.09, BEAM - 0.12, BEAM))
    edge = SIDE - 0.07
    kerb = _strip(line, -edge, line, -ROAD, [colour, WHITE])
    return join([_road(line), kerb.mirrored(),
                 _strip(bevel, -SIDE, line, -edge, [mix(colour, WHITE, 0.55)]),
                 _strip(shade, -SIDE, bevel, -SIDE, [colour]),
                 _strip(foot, -SIDE, shade, -SIDE, [mix(colour, NAVY, 0.6)]),
                 _ends(line, foot, colour)])


def _with_lips(line):
    def lip(end, inner, side):
        out = (end - inner).normalized()
        down = Vector((-out.y, out.x)) * side * LIP.y
        # An end that stands upright, as on a pipe, would carry its run-on as an unseen wall above
        # the rim; there the point only tucks under the deck, so that outlines keep their length.
        if out.y > 0.7:
            return end - down
        return end + out * LIP.x - down

    return [lip(line[0], line[1], -1), *line, lip(line[-1], line[-2], 1)]


def girder(line, colour, panel=1):
    """A thin deck on a truss whose zigzag turns at every `panel`-th point."""
    top, chord, low = (_below(line, depth) for depth in (BEAM, TRUSS - 0.16, TRUSS))
    knots = range(0, len(line), panel)
    web = [bar(top[i], chord[i], 0.14, 0.02, STEEL) for i in knots]
    for i, j in zip(knots, knots[1:]):
        middle = top[(i + j) // 2].lerp(top[(i + j + 1) // 2], 0.5)
        web += [bar(chord[end], middle, 0.13, 0.03, STEEL) for end in (i, j)]
    truss = join(web) + _strip(low, 0, chord, 0, [colour]) + _strip(chord, 0, chord, 0.2, [colour])
    look = join([_deck(line, colour), _strip(top, SIDE, top, -SIDE, [PANEL]),
                 truss.move(y=0.1 - SIDE), truss.move(y=SIDE - 0.3)])
    return Piece(look, _with_lips(line) + low[::-1])


def block(line, colour, base=-1, panel=1):
    """A deck on panelled walls that reach down to the height `base`."""
    top = _below(line, BEAM)
    foot, skirt = ([Vector((point.x, z)) for point in top] for z in (base, base + 0.2))
    wall = _strip(skirt, 0.08 - SIDE, top, 0.08 - SIDE, [PANEL]).paint(
        lambda point: mix(PANEL, "#4a6096", (point.z - base) / 3))
    knots = range(0, len(line), panel)
    ribs = [bar(foot[i], top[i], 0.16, 0.03 - SIDE, STEEL) for i in knots[1:-1]]
    for i, j in zip(knots, knots[1:]):
        if min(top[i].y, top[j].y) - base > 1:
            ribs += [bar(skirt[a], top[b], 0.1, 0.05 - SIDE, "#7f92bd")
                     for a, b in ((i, j), (j, i))]
    look = join([_deck(line, colour), wall, *ribs, _strip(foot, -SIDE, skirt, -SIDE, [colour]),
                 _strip(foot, SIDE, foot, -SIDE, [NAVY]), _ends(top, foot, "#4a6096"),
                 _warning(top[0], base)])
    return Piece(look, _with_lips(line) + [foot[-1], foot[0]])


def drum(radius, colour, spokes, count=32):
    """A spoked wheel whose rim is the road."""
    rim = [Vector((sin(2 * pi * i / count), cos(2 * pi * i / count))) * radius
           for i in range(count + 1)]
    inner, hub = ([point * size / radius for point in rim] for size in (radius - BEAM, 0.7))
    face = join([_strip(hub, 0.12 - SIDE, inner, 0.12 - SIDE, [PANEL]),
                 *(bar(hub[i], inner[i], 0.34, 0.05 - SIDE, STEEL)
                   for i in range(0, count, count // spokes)),
                 extrude([tuple(point * 1.3) for point in hub[:-1:4]], 0.3, colour, bevel=0.08)
                 .move(y=0.05 - SIDE)])
    return Piece(_deck(rim, colour) + face, rim[:-1])


def collider(outline):
    return extrude([tuple(point) for point in outline], 2 * SIDE)


def mapped(shape):
    """A mesh keeps its texture coordinates only when every face has some."""
    return Shape(shape.points, (replace(face, uvs=face.uvs or ((0, 0),) * len(face.corners))
                                for face in shape.faces))
