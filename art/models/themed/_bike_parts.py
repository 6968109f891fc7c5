"""Parts the six bikes share. Wheels and their fillings are modelled lying flat on the origin."""
from mathutils import Vector

from kit.shape import join, mix
from kit.solids import cylinder, lathe, loft, torus, tube
from models.themed._forms import CANDLE, CHROME, INK, IRON, arc, blob, block, pipe
from models.themed._layout import FRONT, REAR, WHEEL_RADIUS

RUBBER = "#302a40"


def wheel(width, rim, filling, knobs=0, wall=RUBBER):
    outer, half = WHEEL_RADIUS - (0.025 if knobs else 0), width / 2
    section = [(0.27, -half * 0.7), (0.33, -half), (outer, -half * 0.55), (outer, half * 0.55),
               (0.33, half), (0.27, half * 0.7)]
    tyre = (lathe(section, RUBBER, sides=24, caps=False).smooth()
            .paint_faces(lambda centre, _: wall if centre.xy.length < 0.32 else None))
    hoop = lathe([(0.275, -half * 0.75), (0.235, 0), (0.275, half * 0.75)], rim, "gloss", 24,
                 caps=False).smooth()
    tread = block((outer, 0, 0), (0.05, 0.075, width * 0.85), RUBBER).ring(knobs)
    hub = cylinder(0.06, width + 0.04, rim, "gloss", 6).move(z=-half - 0.02)
    return (tyre + hoop + tread + hub + filling).turn(x=90)


def spokes(count, radius, colour, material="gloss"):
    return tube([(0, 0, 0), (0.26, 0, 0)], radius, colour, material, 4, caps=False).ring(count)


def lit_rim(width, colour):
    return torus(0.275, 0.018, colour, "glow", 24, 3).move(z=width * 0.4).mirrored("z")


def steering(fit, head, colour, spread=0.14, radius=0.035):
    """Fork legs from the front axle to `head`, and bars from there to the grips."""
    axle, top, grip = Vector((FRONT[0], spread, FRONT[2])), Vector(head), Vector(fit.grip)
    crown, inward = top + Vector((0, spread, 0)), Vector((0, -0.09, 0))
    side = (pipe([axle, crown], radius, CHROME, "metal")
            + pipe([axle, axle.lerp(crown, 0.45)], radius * 1.45, colour, "gloss")
            + pipe([crown, grip + inward * 1.8, grip + inward], 0.025, CHROME, "metal", 5)
            + pipe([grip + inward, grip - inward * 1.2], 0.035, INK, "gloss"))
    return side.mirrored() + block(top, (0.12, spread * 2 + 0.1, 0.07), IRON, "gloss", 0.015)


def running_gear(fit, colour, spread=0.16):
    """The swing arm and foot pegs."""
    x, y, z = fit.peg
    return (pipe([(REAR[0], spread, REAR[2]), (-0.2, spread, 0.42)], 0.042, colour, "gloss", 4)
            + pipe([(x - 0.05, 0.08, z + 0.04), (x, y - 0.1, z - 0.025),
                    (x, y + 0.1, z - 0.025)], 0.028, CHROME, "metal", 4)).mirrored()


def engine(tilts, fins=CHROME, cover=CHROME):
    """A crankcase with a finned cylinder at each tilt."""
    pot = join(block((0, 0, 0.16 + 0.055 * i), (0.21, 0.27, 0.028), fins, "gloss")
               for i in range(4))
    pot += block((0, 0, 0.22), (0.15, 0.19, 0.3), INK, "gloss")
    lid = cylinder(0.11, 0.4, cover, "metal", 8, bevel=0.02).move(z=-0.2).turn(x=90)
    return (join(pot.turn(y=tilt) for tilt in tilts) + lid
            + block((-0.04, 0, 0), (0.56, 0.3, 0.25), IRON, "gloss", 0.05)).move(z=0.38)


def mudguard(axle, start, end, width, colour, radius=0.45):
    def rail(y, drop):
        return arc((axle[0], axle[2]), radius - drop, start, end, 6, y * width / 2)
    rails = rail(-1, 0.03), rail(-0.6, -0.025), rail(0.6, -0.025), rail(1, 0.03)
    return loft(list(zip(*rails)), colour, "gloss").smooth()


def saddle(fit, colour, length=0.5):
    x, _, z = fit.seat
    return (block((x, 0, z - 0.055), (length, 0.3, 0.11), colour, "gloss", 0.04)
            + blob((x - length / 2, 0, z), (0.08, 0.16, 0.09), colour, "gloss", 6))


def exhaust_pipe(path, radius, colour=CHROME):
    """Its flared end is blued by the heat."""
    tip = Vector(path[-1])
    flare = tip.lerp(Vector(path[-2]), 0.35)
    radii = [radius] * len(path) + [radius * 1.8]
    return pipe([*path[:-1], flare, tip], radii, colour,
                "metal").paint(lambda point: mix("#7a5cff", colour, (point - tip).length * 6 - 0.3))


def headlamp(at, radius, colour):
    return (lathe([(0, -radius * 1.3), (radius * 0.8, -radius * 0.8), (radius, 0)], colour,
                  "gloss", 8).smooth() + blob((0, 0, 0), (radius * 0.85, radius * 0.85, 0.04),
                                              CANDLE, "glow")).turn(y=90).move(*at)
