"""The moulded forms that bodywork and riding gear are made of."""
from mathutils import Vector

from kit.solids import loft, tube
from kit.textured import project, sweep


def rod(path, radius, patch, sides=6):
    return project(tube(path, radius, sides=sides), patch)


def panel(outline, stand_off):
    """A rimmed plate facing -y, with outline (x, z), bent to lie stand_off(x, z) from y = 0."""
    corners = [Vector(corner) for corner in outline]
    centre = sum(corners, Vector((0, 0))) / len(corners)

    def ring(size, lift):
        points = (centre.lerp(corner, size) for corner in corners)
        return [(x, -stand_off(x, z) - lift, z) for x, z in points]

    return loft([ring(0.7, -0.03), ring(1, -0.014), ring(0.95, 0), ring(0.55, 0.006),
                 ring(0, 0.008)])


def blade(stations, patch, droop):
    """A mudguard or peak through stations of (x, z, half width); its edges hang by `droop`."""
    flat = sweep([((x, 0, z), 0.011, width) for x, z, width in stations], patch, sides=10)
    widest = max(width for _, _, width in stations)
    arched = flat.warp(lambda point: point - Vector((0, 0, droop * (point.y / widest) ** 2)))
    return project(arched, patch, "xy")
