"""The palette's icons: each piece photographed on a labelled tile."""
import tempfile
from dataclasses import replace
from pathlib import Path

from kit import gltf, studio, ui
from kit.picture import WHITE
from kit.shape import Shape, linear
from models.editor._catalogue import pieces
from models.editor._gadgets import rocket

LABELS = {
    "BoxBiglThin": "Long", "BoxSmallThin": "Short", "Curve90": "Arch",
    "One4CircleSmall": "Curve", "One4Circle": "Big curve", "Ramp": "Ramp", "InsideCurve": "Dip",
    "SmallCone": "Bump", "HalfCircle": "Half pipe", "BoxAngle": "Angle", "BoxSmallThick": "Block",
    "BoxBiglThick": "Big block", "HalfRamp": "Kicker", "BigCone": "Peak", "CurveConeSmall": "Hump",
    "CurveConeLong": "Hill", "CircleRotater": "Spinner", "circle": "Drum", "rocket": "Booster",
    "bomb": "Bomb",
}
SIDE = 96


def asphalted(shape):
    """The studio shows no textures, so the road is painted instead."""
    grey = linear("#8790a3")
    return Shape(shape.points, (replace(face, colours=(grey,) * 4, material="matte")
                                if face.uvs else face for face in shape.faces))


looks = {name: piece.look for name, piece in pieces().items()} | {"rocket": rocket().turn(y=-30)}
with tempfile.TemporaryDirectory() as folder:
    for name, label in LABELS.items():
        gltf.clear()
        asphalted(looks[name]).build(name)
        photo = Path(folder) / f"{name}.png"
        studio.photograph(photo, (168, 132), yaw=-22, pitch=20, margin=0.02, samples=12)
        tile = ui.tile(SIDE, SIDE).photo(photo, 9, 9, SIDE - 18, SIDE - 36, crop=False)
        tile.text(label.upper(), SIDE / 2, SIDE - 18, 14, WHITE, "upright", fit=SIDE - 20)
        tile.save(f"inventory/{name}")
