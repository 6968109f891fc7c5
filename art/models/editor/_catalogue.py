"""Every piece of the editor, by its name in a level's text. Colour tells the families apart."""
from mathutils import Vector

from models.editor import _gadgets as gadgets
from models.editor._track import Piece, arc, block, corners, drum, girder, hill, straight

FLAT, CURVE, RAMP, HILL, WHEEL = "#ff7a1a", "#ff5fa2", "#ffc21f", "#35c96a", "#b05cff"


def _kicker():
    line = arc(16, 0, 30, 10)
    return [point - line[0] - Vector((4, 0)) for point in line]


def pieces():
    return {
        "BoxBiglThin": girder(straight(25), FLAT),
        "BoxSmallThin": girder(straight(10), FLAT),
        "Curve90": girder(arc(9, 45, -45, 18), CURVE, 3),
        "One4CircleSmall": girder(arc(5, 0, 90, 12), CURVE, 3),
        "One4Circle": girder(arc(10, 0, 90, 18), CURVE, 3),
        "Ramp": block(corners((-6, 0), (6, 3)), RAMP),
        "InsideCurve": girder(arc(24, -20, 20, 14), CURVE, 2),
        "SmallCone": block(corners((-4, 0), (0, 1), (4, 0)), HILL),
        "HalfCircle": girder(arc(7, -90, 90, 27), CURVE, 3),
        "BoxAngle": girder(corners((-7.5, 0), (0, 0), (7.5, 2), step=2.5), FLAT),
        "BoxSmallThick": block(straight(10), FLAT, base=-3),
        "BoxBiglThick": block(straight(25), FLAT, base=-3),
        "HalfRamp": block(_kicker(), RAMP, panel=2),
        "BigCone": block(corners((-10, 0), (0, 3), (10, 0)), HILL),
        "CurveConeSmall": block(hill(15, 1.2, 14), HILL, panel=2),
        "CurveConeLong": block(hill(30, 3.2, 24), HILL, panel=2),
        "CircleRotater": drum(4, WHEEL, spokes=8),
        "circle": drum(3, CURVE, spokes=4),
        "Booster": Piece(gadgets.booster()),
        "bomb": Piece(gadgets.bomb()),
        "SavePoint": Piece(gadgets.save_point()),
        "Dynamite": Piece(gadgets.dynamite()),
    }
