"""Islands afloat above the clouds, and what grows on them."""
from kit.scenery import beam, crag, halo, panel, publish, ramp, spread
from kit.solids import cone, cylinder, lathe, rock, sphere, tube

CREAM, GOLD = "#fff0dc", "#ffc93c"


def mushroom(cap, rim, spots=True):
    stalk = tube([(0, 0, -0.3), (0.15, 0, 1.2), (0, 0, 2.6)], [0.5, 0.28, 0.3], CREAM, caps=False)
    gills = lathe([(0.2, 2.6), (1.7, 2.4)], "#ffd9b8", sides=9, caps=False)
    dome = lathe([(1.7, 2.4), (1.5, 3), (0.85, 3.5), (0, 3.65)], sides=9, caps=False)
    shape = (stalk + dome.paint(ramp((2.4, rim), (3.4, cap)))).smooth() + gills
    spot = cone(0.26, 0.07, CREAM, sides=5)
    if spots:
        shape += spot.turn(y=38).move(1.14, 0, 3.25).ring(5) + spot.move(z=3.63)
    return shape


def crystals(low, high):
    def crystal(height, lean):
        prism = lathe([(height * 0.1, -0.3), (height * 0.17, height * 0.72), (0, height)],
                      material="glow", sides=5, caps=False)
        # Unlit, so the facets carry their own shading.
        shade = ramp((-height * 0.3, low), (height * 1.1, high))
        return prism.paint_faces(lambda centre, normal: shade(
            centre.lerp(normal.xxx * -height * 2, 0.3) * 1.5)).turn(y=lean)
    return spread([crystal(3, 5), crystal(1.9, 28), crystal(1.4, 35)], 0.5, 2)


def tree(low, high):
    trunk = tube([(0, 0, -0.3), (0.3, 0, 1.4), (-0.1, 0, 3)], [0.42, 0.22, 0.18], "#6a3f63",
                 sides=4, caps=False)
    crown = spread([rock((size, size, size * 0.75), seed=i) for i, size in
                    enumerate((3.8, 2.6, 2.4))], 1.7, 5).move(z=3.7)
    return trunk + crown.paint(ramp((2.5, low), (4.8, high)))


def island(radius, seed):
    rings = [(0, -1.5), (0.35, -0.95), (0.7, -0.55), (0.95, -0.14), (1.04, -0.1), (0.95, 0)]
    mass = crag([(radius * r, radius * z) for r, z in rings], seed, 9, 0.15)
    return mass.paint(ramp((-1.4 * radius, "#4b2f96"), (0, "#b673b8"))).paint_faces(
        lambda centre, normal: None if centre.z < -0.13 * radius
        else "#5fdc8c" if normal.z > 0.9 else "#2cb58c")


def turret(radius, height):
    return (cylinder(radius, height, CREAM, sides=7)
            + cone(radius * 1.4, radius * 3.2, "#5b4be0", sides=7).move(z=height)
            + panel(radius * 0.5, radius, GOLD, "glow").move(0, -radius, height * 0.78))


def waterfall(radius):
    fall = tube([(0, 0, -0.2), (0, -radius * 0.95, -0.1), (0, -radius * 1.15, -2),
                 (0, -radius * 1.2, -radius * 3)], 0.4, material="glow", sides=4, caps=False)
    return fall.scale(4, 1, 1).paint(ramp((-radius * 2, "#ffffff"), (0, "#4fdcf5")))


def cloud():
    puffs = [sphere(radius, sides=7, rings=4).scale(1.25, 1.1, 0.75) for radius in (5, 3.6, 3, 3.8)]
    return spread(puffs, 6, 7).smooth().paint(ramp((-1.5, "#f0a2cf"), (3.5, "#fff0e6"))).made_of(
        "glow")


def lantern():
    post = tube([(0, 0, -0.2), (0, 0.1, 1.6), (0, -0.1, 2.4), (0, -0.5, 2.5)], 0.05, "#4a2f78",
                sides=4)
    light = rock((0.34, 0.34, 0.44), "#ffe9a0", "glow", roughness=0)
    return post + (light + halo(0.7, "#8a5a20").turn(x=90, z=-40)).move(0, -0.5, 2.25)


def flowers():
    def flower(colour, height):
        return beam((0, 0, -0.1), (0, 0, height), 0.025, "#1f9a6a") + lathe(
            [(0, -0.06), (0.11, 0.03), (0, 0.02)], colour, sides=5, caps=False).move(z=height)
    return spread([flower("#ff6fb5", 0.34), flower(GOLD, 0.22), flower(CREAM, 0.26)], 0.25, 1)


RED_CAP, BLUE_CAP = mushroom("#ff4d6d", "#d0246e"), mushroom("#4fd8ff", "#5a5cf0")
CYAN, PINK = crystals("#2a62e8", "#9dfff4"), crystals("#9a2be0", "#ffb8f2")
BLOSSOM, AMBER = tree("#e8489c", "#ffc2dc"), tree("#f07a3a", "#ffe070")
ISLANDS = {
    "mushroomisle": island(6, 1) + spread([RED_CAP.scale(1.7), BLUE_CAP.scale(0.7),
                                           CYAN.scale(0.8)], 4.4, 1),
    "blossomisle": island(7, 2) + waterfall(7) + spread([BLOSSOM.scale(1.4), AMBER, PINK], 5, 2),
    "crystalisle": island(3.5, 3) + CYAN.scale(1.6),
    "pebbleisle": island(2, 5) + PINK.scale(0.6),
    "castleisle": island(14, 4) + waterfall(14) + spread(
        [turret(3, 17), turret(2, 10), turret(1.8, 12), turret(2.2, 7), turret(1.6, 9)], 6.5, 3),
    "cloud": cloud(), "rock": island(2, 6).move(z=-0.2),
}
publish("world/fantasy", {
    "mushroom": RED_CAP, "bluemushroom": BLUE_CAP, "crystals": CYAN, "pinkcrystals": PINK,
    "blossom": BLOSSOM, "ambertree": AMBER, "lantern": lantern(), "flowers": flowers(), **ISLANDS,
}, floating=ISLANDS)
