"""The editor's pieces, each a node NAME and, if it can be ridden on, a collider NAME-solid."""
from dataclasses import replace

from kit import gltf
from kit.scenery import panel
from kit.shape import join
from kit.solids import box, lathe, polygons
from models.editor._catalogue import pieces
from models.editor._track import SIDE, collider, mapped

gltf.clear()
for name, piece in pieces().items():
    mapped(piece.look).build(name)
    if piece.outline:
        collider(piece.outline).build(f"{name}-solid")
gltf.export("editor/pieces")


def washer(inner, outer):
    return lathe([(inner, 0), (outer, 0)], sides=40, caps=False).turn(x=90)


def silhouette(outline):
    """A girder's near side, without the two lips of its collider."""
    top = len(outline) // 2 + 1
    corners = outline[1:top - 1] + outline[top:]
    return polygons([(x, -SIDE - 0.05, z) for x, z in corners], [range(len(corners))[::-1]])


def sheet(width, height):
    """Upright, with texture coordinates in metres."""
    shape = panel(width, height, "#ffffff")
    shape.faces[0] = replace(shape.faces[0], uvs=[(x, z) for x, _, z in shape.points])
    return shape


gltf.clear()
washer(2.5, 4.4).build("ring")
washer(0, 2.5).build("disc")
join(box((1.3, 0.08, 0.08)).move(x=2.5 * i + 1.25) for i in range(10)).build("dashes")
for name in ("Curve90", "One4CircleSmall"):
    silhouette(pieces()[name].outline).build(f"{name}-guide")
sheet(1200, 200).build("sheet")
gltf.export("editor/aids")
