"""The six riders. The chase camera sees them from behind, so each wears something on its back."""
from mathutils import Vector

from kit.scenery import ramp
from kit.shape import join
from kit.solids import extrude, torus
from models.themed._body import WRIST, eyes, hat, limbs, on_neck, pelvis, torso
from models.themed._clips import RIDER_CLIPS
from models.themed._forms import (BLOOD, BONE, CANDLE, CHROME, GOLD, INK, PUMPKIN, SLIME, SPECTRE,
                                  VIOLET, WOOD, blob, block, flame, pipe, pumpkin, ragged, skull,
                                  spike)
from models.themed._skeleton import ANKLE, ELBOW, FIST, SHOULDER, export_figure


def scarf(colour):
    tail = pipe([(-0.1, 0.05, 1.42), (-0.3, 0.12, 1.46), (-0.46, 0.1, 1.4), (-0.62, 0.16, 1.46)],
                [0.04, 0.06, 0.055, 0.01], colour, sides=4)
    return torus(0.12, 0.06, colour, sides=8, rings=5).smooth().move(z=1.41) + tail


def slung(tool, tilt):
    """A tool modelled upright on the origin, worn across the back."""
    return tool.turn(z=90).turn(x=tilt).move(-0.25, 0, 1.18)


def dusty_graves():
    skin, coat, leather, whiskers = "#f2b088", "#e09a2b", "#6b3a22", "#eeeeee"
    shovel = pipe([(0, 0, -0.35), (0, 0, 0.4)], 0.025, WOOD) + extrude(
        [(-0.13, 0.36), (0.13, 0.36), (0.13, 0.58), (0, 0.72), (-0.13, 0.58)], 0.03, CHROME)
    moustache = pipe([(0.24, 0.01, -0.07), (0.23, 0.1, -0.1), (0.19, 0.2, -0.09),
                      (0.17, 0.25, -0.02)], [0.035, 0.05, 0.03, 0], whiskers)
    head = on_neck(blob((0, 0, 0), (0.23, 0.22, 0.24), skin, sides=14),
                   eyes((0.19, 0.085, 0.05), 0.055), blob((0.25, 0, -0.02), 0.06, "#e8806a"),
                   blob((-0.07, 0, -0.02), (0.19, 0.23, 0.15), whiskers),
                   (moustache + block((0.21, 0.09, 0.115), (0.05, 0.12, 0.035), whiskers))
                   .mirrored(), hat(0.42, [(0.22, 0.03), (0.18, 0.24), (0, 0.2)], leather, BLOOD)
                   .turn(y=-12).move(-0.02, 0, 0.14))
    return limbs(coat, coat, leather, "#3563b8", leather, 0.09, 0.11) | {
        "head": head,
        "hips": pelvis("#3563b8", leather, GOLD, 0.24),
        "chest": torso(coat, 0.24, 0.27, BONE) + scarf(BLOOD) + slung(shovel, 42)}


def mr_rattles():
    suit = "#3a2c66"
    ribs = join(torus(radius, 0.026, BONE, sides=10, rings=4).smooth().scale(0.8, 1, 1).move(z=z)
                for radius, z in ((0.14, 1.06), (0.18, 1.15), (0.21, 1.24), (0.22, 1.33)))
    bow = spike((0.13, 0.15, 1.4), (0.15, -0.02, 1.4), 0.08, BLOOD).mirrored()
    parts = limbs(BONE, BONE, "#ffffff", BONE, BLOOD, 0.04, 0.05)
    parts["arm"] += blob(SHOULDER, 0.075, BONE)
    parts["forearm"] += blob(ELBOW, 0.058, BONE, sides=6)
    topper = hat(0.29, [(0.17, 0.03), (0.21, 0.36), (0, 0.36)], suit, BLOOD)
    return parts | {
        "head": on_neck(skull(sides=14).scale(0.25).move(z=0.06),
                        topper.turn(x=12, y=-10).move(-0.03, -0.03, 0.25)),
        "hips": pelvis(BONE, suit, GOLD, 0.16),
        "chest": ribs + bow + pipe([(-0.02, 0, 0.9), (-0.15, 0, 1.2), (0, 0, 1.48)], 0.04, BONE)
        + blob((0, 0, 1.22), (0.1, 0.13, 0.13), SLIME, "glow")}


def hazel_hex():
    skin, hair = "#8fdc5a", "#ff5a2a"
    peak = hat(0.46, [(0.21, 0.03), (0.13, 0.25), (0.07, 0.44), (0, 0.62)], "#4a2496",
               GOLD).warp(lambda point: point - Vector((max(0, point.z) ** 3 * 1.3, 0, 0)))
    locks = join(pipe([(-0.05, y, 0.08), (-0.2, y * 1.5, -0.08), (-0.3, y * 1.7, -0.26),
                       (-0.46, y * 2, -0.3)], [0.1, 0.11, 0.07, 0], hair) for y in (-0.13, 0, 0.13))
    head = on_neck(blob((0, 0, 0), (0.21, 0.2, 0.22), skin, sides=14),
                   eyes((0.165, 0.085, 0.04), 0.06), locks,
                   pipe([(0.18, 0, 0), (0.3, 0, -0.02), (0.36, 0, -0.08)], [0.04, 0.03, 0], skin),
                   blob((0.165, 0, -0.115), (0.03, 0.075, 0.025), "#8c1650", sides=6),
                   peak.turn(y=-14).move(-0.02, 0, 0.14))
    broom = (pipe([(0, 0, -0.35), (0, 0, 0.35)], 0.02, WOOD)
             + ragged([(0.13, -0.62), (0.1, -0.45), (0.04, -0.33)], GOLD, 0.08, 8).turn(x=180))
    parts = limbs(VIOLET, skin, skin, PUMPKIN, INK, 0.06, 0.075)
    parts["arm"] += blob(SHOULDER, 0.1, VIOLET)
    parts["shin"] += join(torus(0.06, 0.015, INK, sides=8, rings=3).move(0, ANKLE.y, z)
                          for z in (0.35, 0.44))
    return parts | {
        "head": head,
        "chest": torso(VIOLET, 0.14, 0.21, INK) + slung(broom, -52),
        "hips": pelvis(VIOLET, INK, GOLD, 0.16)
        + ragged([(0.3, 0.72), (0.24, 0.83), (0.14, 0.93)], VIOLET, 0.08)}


def jack_wick():
    shirt, denim = "#d83a3a", "#2f8f86"

    def straw(at, drop):
        return spike((0.03, 0, 0), (0.14, 0, drop), 0.035, GOLD, sides=3).ring(7).move(*at)

    fire = join(flame((x, y, 0.18), (x - 0.2, y * 1.5, top), 0.1)
                for x, y, top in ((-0.05, 0, 0.7), (-0.12, 0.1, 0.52), (-0.12, -0.1, 0.55)))
    crow = (blob((0, 0, 0), (0.12, 0.07, 0.08), INK) + blob((0.08, 0, 0.1), 0.06, INK, sides=6)
            + spike((0.12, 0, 0.1), (0.23, 0, 0.08), 0.03, GOLD) + eyes((0.115, 0.035, 0.125), 0.02)
            + spike((-0.05, 0, 0), (-0.26, 0, 0.06), 0.06, INK))
    braces = pipe([(0.17, 0.1, 0.95), (0.19, 0.12, 1.3), (0, 0.14, 1.42), (-0.19, 0.1, 1.3),
                   (-0.16, -0.1, 0.95)], 0.03, denim, sides=4).mirrored()
    parts = limbs(shirt, shirt, "#d8b078", denim, WOOD, 0.065, 0.085)
    parts["forearm"] += straw(WRIST + Vector((0, 0, 0.05)), -0.08)
    parts["shin"] += straw((0, ANKLE.y, 0.26), 0.1)
    return parts | {
        "head": on_neck(pumpkin().scale(0.32).move(z=0.06), fire),
        "hips": pelvis(denim, GOLD, WOOD, 0.18),
        "chest": torso(shirt, 0.17, 0.23) + braces + straw((0, 0, 0), 0.02).scale(1.9).move(z=1.4)
        + crow.move(-0.08, -0.38, 1.44)}


def howling_hank():
    fur, pale, vest = "#8a7fa8", "#ddd4e8", "#b8202f"
    side = (spike((-0.04, 0.14, 0.12), (-0.1, 0.24, 0.46), 0.11, fur)
            + spike((0, 0.15, 0.16), (-0.06, 0.22, 0.38), 0.06, "#f08aa0")
            + spike((0, 0.16, -0.05), (-0.12, 0.38, -0.14), 0.12, pale)
            + spike((0.34, 0.07, -0.09), (0.35, 0.075, -0.2), 0.028, "#ffffff")
            + block((0, 0, 0), (0.06, 0.14, 0.035), INK).turn(x=22).move(0.2, 0.1, 0.145))
    head = on_neck(blob((0, 0, 0), 0.24, fur, sides=14),
                   blob((0.25, 0, -0.04), (0.19, 0.115, 0.085), pale),
                   blob((0.2, 0, -0.17), (0.16, 0.09, 0.045), pale), blob((0.43, 0, 0), 0.05, INK),
                   blob((0.3, -0.04, -0.16), (0.1, 0.045, 0.025), "#ff5d8f", sides=6),
                   eyes((0.19, 0.1, 0.08), 0.055, CANDLE), side.mirrored())
    mane = join(spike((-0.12 - i * 0.03, 0, 1.5 - i * 0.11), (-0.42, 0, 1.6 - i * 0.14), 0.1,
                      "#584c7a") for i in range(3))
    tail = pipe([(-0.15, 0, 0.88), (-0.35, 0, 0.92), (-0.55, 0, 1.06), (-0.66, 0, 1.3)],
                [0.04, 0.1, 0.11, 0], fur)
    parts = limbs(fur, fur, pale, "#2c4f9c", fur, 0.125, 0.12)
    parts["arm"] += blob(SHOULDER + Vector((0, 0.03, 0.04)), (0.14, 0.14, 0.1), INK) + join(
        spike((x, 0.33, 1.4), (x * 1.5, 0.42, 1.55), 0.035, CHROME) for x in (-0.05, 0.05))
    parts["foot"] += join(spike((0.22, ANKLE.y + y, 0.07), (0.35, ANKLE.y + y * 1.4, 0.02), 0.03,
                                BONE) for y in (-0.05, 0, 0.05))
    return parts | {
        "head": head.move(0.05),
        "chest": torso(vest, 0.2, 0.34, pale) + mane,
        "hips": pelvis("#2c4f9c", INK, CHROME) + tail.paint(ramp((1.05, fur), (1.25, pale)))}


def the_reaper():
    robe = "#4c44a8"
    hood = pipe([(0.1, 0, 0.02), (-0.04, 0, 0.05), (-0.22, 0, 0.1), (-0.38, 0, 0.1),
                 (-0.52, 0, -0.04)], [0.28, 0.3, 0.22, 0.1, 0], robe,
                sides=10).paint_faces(lambda _, way: INK if way.x > 0.9 else None)
    blade = [(0, 0.95), (0.3, 0.98), (0.6, 0.86), (0.82, 0.6), (0.55, 0.74), (0.28, 0.8), (0, 0.76)]
    scythe = (pipe([(0, 0, -0.4), (0, 0, 1)], 0.025, WOOD) + extrude(blade, 0.025, material="glow")
              .paint(ramp((0.7, "#ffffff"), (0.98, SPECTRE))).turn(z=70))
    cloak = ragged([(0.33, 1.08), (0.36, 1.28), (0.26, 1.41), (0.1, 1.46)],
                   robe, 0.12, 14).scale(0.8, 1.08, 1)
    parts = limbs(robe, robe, BONE, robe, INK, 0.08, 0.11)
    parts["forearm"] += ragged([(0.13, 0.8), (0.07, 1)], robe, 0.07, 8).move(y=FIST.y)
    return parts | {
        "head": on_neck(hood, skull(SPECTRE).scale(0.19).move(0.1, 0, 0.03)),
        "chest": torso(robe) + cloak.paint(ramp((0.95, "#27b8c8"), (1.25, robe)))
        + slung(scythe, 24).move(-0.05) + blob((0.26, 0, 1.32), 0.045, SPECTRE, "glow", 6),
        "hips": pelvis(robe, GOLD, BONE) + ragged([(0.3, 0.7), (0.21, 0.9)], robe, 0.1)}


DESIGNS = [dusty_graves, mr_rattles, hazel_hex, jack_wick, howling_hank, the_reaper]
for number, design in enumerate(DESIGNS, 1):
    export_figure(f"themed/rider{number}", design(), RIDER_CLIPS)
