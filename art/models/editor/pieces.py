"""The editor's pieces, each a node NAME and, if it can be ridden on, a collider NAME-solid."""
from kit import gltf
from kit.shape import join
from kit.solids import box, lathe
from models.editor._catalogue import pieces
from models.editor._track import collider, mapped

gltf.clear()
for name, piece in pieces().items():
    mapped(piece.look).build(name)
    if piece.outline:
        collider(piece.outline).build(f"{name}-solid")
gltf.export("editor/pieces")


def washer(inner, outer):
    return lathe([(inner, 0), (outer, 0)], sides=40, caps=False).turn(x=90)


gltf.clear()
washer(2.5, 4.4).build("ring")
washer(0, 2.5).build("disc")
join(box((1.3, 0.08, 0.08)).move(x=2.5 * i + 1.25) for i in range(10)).build("dashes")
gltf.export("editor/aids")
