"""Puts the bike together: five moving nodes, each with one child mesh for each of its materials."""
from kit.occlusion import occlude
from kit.shape import Shape, join, node
from models.bike import _bodywork, _chassis, _suspension, _wheels
from models.bike import _layout as layout

MARKERS = {
    "left grip": layout.LEFT_GRIP, "right grip": layout.on_right(layout.LEFT_GRIP),
    "left peg": layout.LEFT_PEG, "right peg": layout.on_right(layout.LEFT_PEG),
    "seat point": layout.SEAT_POINT, "exhaust tip": layout.EXHAUST_TIP,
    "shock top": layout.SHOCK_TOP,
}


def _assembly(name, shape, pivot):
    """The game changes a livery mesh by mesh, so no mesh may mix materials."""
    root = node(name, origin=pivot)
    for material in sorted({face.material for face in shape.faces}):
        faces = (face for face in shape.faces if face.material == material)
        Shape(shape.points, faces).build(f"{name} {material}", root, pivot)
    return root


def build_bike():
    """Adds the bike to the scene and returns its five nodes."""
    frame = _assembly("frame", join([
        _chassis.frame(), _chassis.engine(), _chassis.exhaust(), _bodywork.seat(),
        _bodywork.plastics(), _suspension.upper_fork(), _suspension.handlebar(),
        _suspension.shock_absorber()]), (0, 0, 0))
    for name, point in MARKERS.items():
        node(name, frame, point)
    forks = [_assembly("front fork", _suspension.lower_fork(), layout.FRONT_AXLE),
             _assembly("rear fork", _suspension.swing_arm(), layout.ARM_HINGE)]
    wheels = [_assembly(name, shape.move(*axle), axle) for name, shape, axle in (
        ("front wheel", _wheels.front_wheel(), layout.FRONT_AXLE),
        ("rear wheel", _wheels.rear_wheel(), layout.REAR_AXLE))]
    # A wheel turns, so nothing but the wheel itself may shade it.
    for group in ([frame, *forks], wheels):
        occlude([mesh for root in group for mesh in root.children], reach=0.16, strength=0.5)
    return [frame, *forks, *wheels]
