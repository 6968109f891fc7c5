"""What the levels are played with. The track is 4 m wide, and a rider arrives from -x."""
from math import radians

from kit import gltf
from kit.occlusion import occlude
from kit.scenery import beam, publish, ramp
from kit.shape import join
from kit.solids import cone, cylinder, extrude, lathe, tube
from models.themed._forms import (BLOOD, CANDLE, CHROME, DARK_WOOD, GOLD, INK, IRON, SLIME, SPECTRE,
                                  VIOLET, WOOD, arc, block, flame, skull, spike, wing)
from models.themed._props import (DANGER, chain, facing_out, fire, glare, lantern_pumpkin, plate,
                                  striped, towards_rider, words)

STONE = "#8d8cc0"


def coin():
    disc = lathe([(0.32, -0.03), (0.36, -0.06), (0.42, 0), (0.36, 0.06), (0.32, 0.03)],
                 material="glow", sides=10)
    disc = disc.paint_faces(lambda at, _: "#f59a14" if at.xy.length < 0.1 else CANDLE
                            if abs(at.z) > 0.04 else GOLD)
    half = [(0, -0.22), (0.11, -0.22), (0.11, -0.1), (0.2, -0.03), (0.2, 0.12), (0.1, 0.22),
            (0, 0.23)]
    eye = plate([(0.04, -0.02), (0.15, 0), (0.14, 0.1), (0.04, 0.08)], "#9a4a0c", "glow")
    stamp = (plate(half, "#fff6c0", "glow") + eye.move(y=-0.006)).mirrored("x").move(y=-0.04)
    return disc.turn(x=90) + stamp.mirrored()


def pier(height):
    return lathe([(0.62, -1), (0.62, 0.4), (0.44, 0.55), (0.4, height - 0.35), (0.62, height - 0.2),
                  (0.62, height)], STONE, sides=4)


FAR = -2.9  # the far side of the track, along x before the gate is turned towards the rider


def gate(text, colour, haze):
    """The sign hangs above a jumping rider from one pier, which stands clear of the track on its far
    side: a pier on the near side would pass between the camera and the rider."""
    sign = (extrude([(-2.3, 0), (2.3, 0), (2.6, 1.4), (0, 1.65), (-2.6, 1.4)], 0.2, INK)
            + words(text, 1.5, colour).move(0, -0.13, 0.72)
            + beam((-2.3, -0.1, 0), (2.3, -0.1, 0), 0.1, colour, "glow"))
    side = (pier(4.6).move(FAR) + fire(1.5, "#ffffff", colour).move(FAR, 0, 4.6)
            + lantern_pumpkin().move(FAR, -1))
    arm = beam((FAR, 0.05, 4.5), (-2.4, 0.05, 5.75), 0.16, DARK_WOOD)
    shape = (side + arm + sign.move(z=4.2)
             + wing(VIOLET).scale(2).turn(y=-15).move(0.4, 0, 6.2).mirrored("x")
             + facing_out(skull(colour)).scale(0.6).move(0, -0.1, 6.35))
    return towards_rider(shape) + glare((0, -FAR, 5.2), 1.5, haze)


def spikes(columns, rows):
    return join(cone(0.24, 0.8, sides=4).move(x, y) for x in columns
                for y in rows).paint(ramp((0.1, CHROME), (0.7, BLOOD)))


def spike_bed():
    return striped(2, 4, 0.2) + spikes((-0.6, 0, 0.6), (-1.5, -0.5, 0.5, 1.5))


def inside_band(centre, normal):
    """The bases of a bed's spikes, which stand in its band."""
    return normal.z < -0.99 and centre.z > -0.05


def facing_down(_, normal):
    """What a bed on a pit's floor hides, whose land reaches past it on every side: the bases of
    its spikes and the underside of its band. A bed on the track keeps that underside, since it
    reaches the track's edge and throws its shadow down the side by it."""
    return normal.z < -0.99


def crusher():
    """The origin is at the tips of its spikes."""
    band = striped(2.5, 4.1, 0.5) + striped(4, 2.54, 0.48).turn(z=90)
    weight = block((0, 0, 1.9), (2.4, 4, 2.2), STONE, bevel=0.15) + band.move(z=1.1)
    face = skull(BLOOD).scale(0.4, 0.85, 0.8).turn(z=180).move(-1.2, 0, 2.2)
    return (weight + face + spikes((-0.7, 0.7), (-1.5, -0.5, 0.5, 1.5)).turn(x=180).move(z=0.8)
            + chain(14).move(0, 1.4, 3).mirrored())


def platform():
    """Six metres long, with the middle of its deck at the origin."""
    deck = join(block((i * 0.75 - 2.625, 0, -0.1), (0.7, 4, 0.2), WOOD if i % 2 else "#c88a50")
                for i in range(8))
    jet = (lathe([(0.2, -0.3), (0.45, -0.8)], IRON, sides=6)
           + flame((0, 0, -0.7), (0, 0, -2), 0.4, "#ffffff", SPECTRE))
    return deck + (striped(6, 0.25, 0.45).move(0, 2.05, -0.2)
                   + jet.move(2, 1.5).mirrored("x")).mirrored()


def portcullis():
    bars = join(tube([(0, y, 0), (0, y, 0.5), (0, y, 4)], [0, 0.12, 0.09], IRON, sides=4)
                for y in (-1.8, -0.9, 0, 0.9, 1.8))
    return bars + join(striped(4, 0.2, 0.3).turn(z=90).move(z=z) for z in (1, 2.3, 3.6))


def gallows():
    """Reaches over the track 7 m up. Its legs stand on the far side, out of the camera's way, and
    far enough apart for the axe to swing between them."""
    leg = beam((1.8, 2.6, -2), (0.2, 2.6, 7.3), 0.42, DARK_WOOD)
    brace = beam((0.55, 2.6, 5.4), (0.1, 1.2, 7), 0.24, WOOD)
    return (leg + brace).mirrored("x") + block((0, 0.7, 7.1), (0.5, 5, 0.5), WOOD)


def hurry_sign():
    chevron = plate([(-0.3, -0.35), (0, -0.35), (0.3, 0), (0, 0.35), (-0.3, 0.35), (0, 0)], SPECTRE,
                    "glow")
    return (beam((0, 0.1, -0.5), (0, 0.1, 1.6), 0.16, DARK_WOOD)
            + block((0, 0, 1.9), (2, 0.12, 1), INK)
            + join(chevron.move(x, -0.08, 1.9) for x in (-0.55, 0, 0.55)))


def axe():
    blade = extrude([(0.1, -0.25), *((x, z) for x, _, z in arc((0.4, 0), 1, -60, 60, 5)),
                     (0.1, 0.25)], 0.1)
    blade = blade.paint(DANGER).made_of("glow") + blade.scale(0.8, 1.5, 0.78).paint(CHROME)
    head = blade.mirrored("x") + facing_out(skull(BLOOD, 6)).scale(0.36)
    return towards_rider(head).move(z=-5.4) + beam((0, 0, 0), (0, 0, -5.3), 0.18, WOOD)


def spiked_log():
    studs = join(spike((0, y, 0.4), (0, y, 1.05), 0.18, DANGER, "glow").ring(5, "y").turn(y=y * 36)
                 for y in (-1.2, -0.4, 0.4, 1.2))
    trunk = (cylinder(0.55, 3.6, DARK_WOOD, sides=8).move(z=-1.8).turn(x=90)
             .paint_faces(lambda _, way: "#e0b078" if abs(way.y) > 0.9 else None))
    return (trunk + studs).move(z=-4.9) + chain(4.5).move(0, 1.4, -4.5).mirrored()


def saw():
    tooth = extrude([(-0.25, 1.1), (0.25, 1.1), (0.28, 1.5)], 0.06, DANGER, "glow")
    disc = lathe([(0.3, -0.12), (0.35, -0.04), (1.15, -0.04), (1.15, 0.04), (0.35, 0.04),
                  (0.3, 0.12)], CHROME, "gloss", 14)
    return (disc.turn(x=90).paint_faces(lambda at, _: IRON if at.xz.length < 0.34 else None)
            + tooth.ring(14, "y"))


def export_turning(name, shape, axis, seconds, angles):
    """One node with a looping clip "move" that turns it through evenly timed angles."""
    gltf.clear()
    moving = shape.build(name)
    occlude([moving], reach=0.3)
    for i, angle in enumerate(angles):
        moving.rotation_euler[axis] = radians(angle)
        moving.keyframe_insert("rotation_euler", frame=i * seconds * 24 / (len(angles) - 1))
    moving.animation_data.action.name = "move"
    if angles[0] != angles[-1]:  # It spins rather than swings, so it must not ease.
        for key in moving.animation_data.action.fcurves[axis].keyframe_points:
            key.interpolation = "LINEAR"
    gltf.export(f"themed/{name}")


publish(
    "themed/pieces", {
        "coin": coin(),
        "skull": skull(SLIME).scale(0.5).turn(z=-140),
        "post": pier(2),
        "bullet": flame((0.3, 0, 0), (-1.1, 0, 0), 0.2, "#ffffff", SLIME),
        "start": gate("START", SLIME, "#3c7a0c"),
        "finish": gate("FINISH", "#ff9a2a", "#a0400c"),
        "crusher": crusher(),
        "platform": platform(),
        "portcullis": portcullis(),
        "gallows": gallows(),
        "spikes": spike_bed(),
        "floor spikes": spike_bed(),
        "hurry": hurry_sign(),
    }, floating=("coin", "skull", "bullet", "crusher", "platform", "portcullis"),
    hidden={"spikes": inside_band, "floor spikes": facing_down})
export_turning("axe", axe(), 0, 3, (-55, 55, -55))
export_turning("log", spiked_log(), 1, 3, (-50, 50, -50))
export_turning("saw", saw(), 1, 1, (0, 360))
