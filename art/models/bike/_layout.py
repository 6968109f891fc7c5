"""The points that bike and rider share. Metres; x forward, z up, y to the rider's left."""
from mathutils import Vector

WHEEL_RADIUS = 0.4
FRONT_AXLE = Vector((0.825, 0, WHEEL_RADIUS))
REAR_AXLE = Vector((-0.825, 0, WHEEL_RADIUS))
ARM_HINGE = Vector((-0.16, 0, 0.52))
RAKE = 27  # degrees that the fork leans back
LEFT_GRIP = Vector((0.34, 0.37, 1.33))
LEFT_PEG = Vector((-0.12, 0.24, 0.47))
SEAT_POINT = Vector((-0.25, 0, 1.05))
EXHAUST_TIP = Vector((-1.0, -0.17, 0.97))
SHOCK_TOP = Vector((-0.13, 0, 0.88))


def on_right(point):
    return Vector((point[0], -point[1], point[2]))
