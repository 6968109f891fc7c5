"""The six bikes. Each design gives its frame, forks, two wheels and the end of its exhaust."""
from kit import gltf
from kit.occlusion import occlude
from kit.scenery import ramp
from kit.shape import join, node
from kit.solids import cylinder, extrude, lathe, torus
from models.themed import _layout as layout
from models.themed._bike_parts import (engine, exhaust_pipe, headlamp, lit_rim, mudguard,
                                       running_gear, saddle, spokes, steering, wheel)
from models.themed._forms import (BLOOD, BONE, CANDLE, CHROME, EMBER, GOLD, INK, IRON, PUMPKIN,
                                  SLIME, SPECTRE, VIOLET, arc, blob, block, bone, carving, coffin,
                                  cross, flame, pipe, pumpkin, ribbed_wing, skull, spike, wing)
from models.themed._layout import FRONT, REAR


def rust_bucket(fit):
    paint, rust = "#22b8b0", "#c2571f"
    tank = blob((0.14, 0, 0.95), (0.32, 0.19, 0.17), paint, "gloss", 12).paint_faces(
        lambda at, _: BONE if abs(at.y) < 0.05 else rust if at.x * 0.6 - at.z > -0.76 else None)
    rails = (pipe([(0.46, 0.03, 1.02), (0.33, 0.1, 0.3), (-0.3, 0.12, 0.26), (-0.4, 0.12, 0.8)],
                  0.032, rust) + pipe([(0.4, 0.05, 0.92), (-1.15, 0.13, 0.86)], 0.03, rust)
             + pipe([(-0.78, 0.17, 0.42), (-0.6, 0.15, 0.85)], 0.045, GOLD, "gloss")
             + blob((-0.36, 0.14, 0.68), (0.19, 0.04, 0.14), BONE, "gloss"))
    luggage = (block((-0.95, 0, 1.03), (0.34, 0.34, 0.26), BLOOD, "gloss", 0.04)
               + block((-0.95, 0, 1.03), (0.06, 0.36, 0.28), INK)
               + blob((-1.2, 0, 0.86), 0.065, EMBER, "glow", 6))
    tip = (-1.12, -0.24, 0.8)
    frame = (
        tank + rails.mirrored() + luggage + engine([15]) + saddle(fit, "#7a4526", 0.62)
        + running_gear(fit, rust) + mudguard(REAR, 60, 150, 0.26, paint)
        + exhaust_pipe([(0.15, -0.1, 0.66), (0.26, -0.2, 0.58), (-0.3, -0.2, 0.56), tip], 0.042))
    forks = (steering(fit, (0.46, 0, 1.1), rust) + headlamp((0.7, 0, 1.08), 0.13, paint)
             + mudguard(FRONT, 50, 135, 0.24, paint, 0.51))
    tyre = wheel(0.2, "#e8c27a", spokes(10, 0.012, CHROME), knobs=14)
    return frame, forks, tyre, tyre, tip


def grim_chopper(fit):
    tank = (blob((0, 0, 0), (0.33, 0.18, 0.14), VIOLET, "gloss", 10)
            .paint(ramp((-0.1, "#4a18a8"), (0.14, "#c46bff"))).turn(y=-24).move(0.13, 0, 0.93))
    licks = join(flame((0.32, 0.12, 0.99 - i * 0.03), (-0.04, 0.19, 0.93 - i * 0.06), 0.04, CANDLE,
                       SLIME) for i in range(2))
    side = (pipe([(0.4, 0.03, 1.05), (0.36, 0.1, 0.26), (-0.35, 0.14, 0.24),
                  (-0.4, 0.14, 0.62)], 0.035, VIOLET, "gloss") + licks
            + pipe([(-0.82, 0.2, 0.4), (-0.76, 0.15, 0.95), (-0.92, 0.07, 1.45)], 0.022, CHROME,
                   "metal") + wing(VIOLET, "gloss").scale(0.42).turn(z=110).move(-0.92, 0.03, 1.45))
    tip = (-1.3, -0.27, 0.85)
    pipes = (exhaust_pipe([(0.16, 0.16, 0.62), (0.1, 0.24, 0.3), (-0.85, 0.27, 0.3),
                           (-1.3, 0.27, 0.85)], 0.04)
             + exhaust_pipe([(-0.16, 0.16, 0.62), (-0.3, 0.25, 0.4), (-0.75, 0.27, 0.42),
                             (-1.08, 0.27, 0.9)], 0.04))
    frame = (tank + (side + pipes).mirrored() + engine([-26, 26]) + saddle(fit, BLOOD, 0.36)
             + running_gear(fit, VIOLET, 0.2) + mudguard(REAR, 35, 165, 0.36, VIOLET)
             + blob((-0.92, 0, 1.48), 0.085, SLIME, "glow", 6))
    forks = steering(fit, (0.38, 0, 1.12), VIOLET, 0.1) + skull().scale(0.17).move(0.62, 0, 1.08)
    return (frame, forks, wheel(0.12, CHROME, spokes(12, 0.011, CHROME), wall=BONE),
            wheel(0.32, CHROME, spokes(5, 0.05, VIOLET), wall=BONE), tip)


def coffin_racer(fit):
    casket = (coffin(0, 0.3, "#8c1630", "gloss", 0.8) + coffin(0.3, 0.34, SLIME, "glow", 0.77)
              + coffin(0.34, 0.42, "#c92a45", "gloss", 0.84)
              + coffin(-0.04, 0.02, GOLD, "gloss", 0.84)
              + cross(0.45, GOLD, "gloss").turn(x=-90, z=-90).move(0.12, 0, 0.42))
    handle = pipe([(-0.1, 0, 0.04), (-0.08, 0.05, 0), (0.08, 0.05, 0), (0.1, 0, 0.04)], 0.016, GOLD,
                  "gloss", 4)
    casket += join(handle.turn(z=7).move(x, 0.26 + x * 0.12, 0.15)
                   for x in (-0.45, 0.15)).mirrored()
    candle = (cylinder(0.035, 0.2, BONE, sides=6) + flame((0, 0, 0.2), (-0.08, 0, 0.38), 0.04))
    fin = ribbed_wing("#3a2460", GOLD).scale(0.62).turn(y=-20, z=165).move(-0.75, 0.14, 0.95)
    tail = (block((-0.95, 0, 0.93), (0.55, 0.3, 0.12), "#8c1630", "gloss", 0.03) + fin.mirrored()
            + candle.move(-1.0, 0, 0.98) + candle.scale(0.8).move(-1.13, 0, 0.98))
    tip = (-1.25, -0.26, 0.6)
    frame = (casket.turn(y=-4).move(-0.12, 0, 0.48) + tail + saddle(fit, VIOLET, 0.4) + engine([])
             + running_gear(fit, GOLD, 0.2)
             + exhaust_pipe([(0.2, 0.15, 0.32), (-0.6, 0.24, 0.3), (-1.25, 0.26, 0.6)], 0.05)
             .mirrored())
    headstone = extrude([(-0.22, 0), (0.22, 0),
                         *((x, z) for x, _, z in arc((0, 0.26), 0.22, 0, 180, 6))], 0.07, "#a9b0d0",
                        "gloss", 0.015) + cross(0.28, SLIME, "glow").move(0, -0.03, 0.1)
    forks = (steering(fit, (0.58, 0, 1.0), GOLD) + mudguard(FRONT, 40, 120, 0.24, "#c92a45")
             + headstone.turn(x=-32, z=90).move(0.8, 0, 0.88))
    disc = lathe([(0.26, -0.02), (0.26, 0.02)], INK, "gloss") + spokes(4, 0.055, GOLD)
    return frame, forks, wheel(0.2, GOLD, disc), wheel(0.28, GOLD, disc), tip


def bone_rattler(fit):
    spine = [(0.48, 0, 1.06), (0.15, 0, 1.03), (-0.2, 0, 0.82), (-0.6, 0, 0.86), (-0.95, 0, 0.92),
             (-1.2, 0, 1.08), (-1.28, 0, 1.32)]
    back = pipe(spine, [0.06] * 4 + [0.05, 0.04, 0.02], BONE) + join(
        spike((x, 0, z), (x - 0.04, 0, z + 0.2), 0.07, BONE) for x, _, z in spine[4:] + spine[1:2])
    ribs = join(pipe([(x, 0, top), (x - 0.02, 0.19, top - 0.1), (x - 0.06, 0.23, top - 0.34),
                      (x - 0.04, 0.06, 0.3)], [0.035, 0.035, 0.03, 0.018], BONE, sides=5) for x,
                top in ((0.33, 1.04), (0.18, 1.03), (0.03, 0.95), (-0.12, 0.86), (-0.27, 0.8)))
    tip = (-1.0, -0.25, 0.82)
    side = (ribs + bone((-0.825, 0.17, 0.4), (-0.5, 0.13, 0.8), 0.035)
            + exhaust_pipe([(-0.1, 0.1, 0.45), (-0.55, 0.24, 0.52), (-1.0, 0.25, 0.82)], 0.04,
                           IRON))
    heart = blob((0.02, 0, 0.6), (0.3, 0.15, 0.24), SPECTRE,
                 "glow").paint(ramp((0.35, "#1560d8"), (0.8, SPECTRE)))
    frame = back + side.mirrored() + heart + saddle(fit, "#27407a", 0.42) + running_gear(fit, BONE)
    horn = pipe([(0.66, 0.15, 1.2), (0.62, 0.33, 1.24), (0.76, 0.42, 1.36), (0.92, 0.36, 1.5)],
                [0.07, 0.06, 0.04, 0], "#3f6fd8", "gloss")
    forks = (steering(fit, (0.48, 0, 1.1), BONE)
             + skull(SPECTRE).scale(0.26, 0.22, 0.22).move(0.7, 0, 1.1)
             + (horn + bone((0.825, 0.16, 0.4), (0.63, 0.16, 0.82), 0.04)).mirrored())
    tyre = wheel(0.2, BONE, spokes(6, [0.02, 0.045], BONE) + lit_rim(0.2, SPECTRE), knobs=9)
    return frame, forks, tyre, tyre, tip


def pumpkin_rod(fit):
    vine = "#3fa535"
    stacks = join(
        exhaust_pipe([(-0.3, 0.15, 0.45 + i * 0.05), (-0.72 + i * 0.12, 0.28, 0.5 + i * 0.08),
                      (-1.15 + i * 0.17, 0.33, 0.95 + i * 0.1)], 0.04) for i in range(3))
    tendril = pipe([(0.5, 0.05, 1.05), (0.42, 0.2, 0.4), (0.1, 0.2, 0.22), (-0.4, 0.16, 0.28),
                    (-0.48, 0.12, 0.8)], 0.04, vine, "gloss")
    curl = pipe([(-0.6, 0, 0.85), *arc((-0.95, 1.12), 0.22, 280, 90, 5),
                 *arc((-0.95, 1.22), 0.12, 50, -120, 4)], [0.045 - 0.003 * i for i in range(12)],
                vine, "gloss", 5)
    blower = block((0.14, 0, 1.1), (0.26, 0.24, 0.14), CHROME, "metal", 0.03) + join(
        block((0.27, y, 1.11), (0.02, 0.07, 0.07), BLOOD, "gloss") for y in (-0.05, 0.05))
    lantern = pumpkin(10) + carving().scale(1, 1, 0.85).turn(z=90).mirrored()
    frame = (lantern.scale(0.4, 0.33, 0.47).move(0.1, 0, 0.68) + blower + curl
             + engine([]).move(-0.15) + (stacks + tendril).mirrored() + saddle(fit, "#3a2460", 0.4)
             + running_gear(fit, vine, 0.23) + mudguard(REAR, 40, 150, 0.42, PUMPKIN))
    forks = (steering(fit, (0.52, 0, 1.12), vine) + mudguard(FRONT, 45, 120, 0.22, PUMPKIN)
             + pumpkin(5, 4).scale(0.15).move(0.72, 0, 1.08))
    return (frame, forks, wheel(0.16, PUMPKIN, spokes(5, 0.035, vine)),
            wheel(0.38, PUMPKIN, spokes(5, 0.07, vine), wall=CANDLE), (-1.15, -0.33, 0.95))


def hellfire(fit):
    hide = ramp((0.3, "#2a1030"), (0.7, "#8c1024"), (1.05, "#f5283c"))
    body = extrude([(-1.3, 1.12), (-0.62, 0.92), (-0.15, 0.8), (0.1, 1.06), (0.5, 1.04),
                    (0.42, 0.6), (0.46, 0.22), (-0.25, 0.24), (-0.45, 0.7), (-0.9, 0.86)], 0.36,
                   material="gloss", bevel=0.06).paint(hide)
    vents = join(extrude([(0, 0), (0.05, 0), (0.2, 0.3), (0.12, 0.3)], 0.38, CANDLE, "glow")
                 .paint(ramp((0, CANDLE), (0.3, EMBER))).move(x, 0, 0.42)
                 for x in (-0.12, 0.02, 0.16))
    pinion = ribbed_wing(PUMPKIN, "#8c1024").scale(0.85).turn(x=20, y=-28, z=160)
    side = (pinion.move(-0.62, 0.16, 0.92) + flame((-1.14, 0.27, 0.68), (-1.55, 0.27, 0.86), 0.09)
            + exhaust_pipe([(-0.2, 0.16, 0.32), (-0.7, 0.27, 0.5), (-1.15, 0.27, 0.68)], 0.055,
                           GOLD))
    frame = body + vents + side.mirrored() + saddle(fit, INK, 0.4) + running_gear(fit, GOLD, 0.2)
    snout = pipe([(0.48, 0, 1.02), (0.7, 0, 1.02), (0.95, 0, 0.94), (1.2, 0, 0.9)],
                 [0.16, 0.24, 0.17, 0.08], BLOOD, "gloss", 5).smooth(False)
    face = (pipe([(0.68, 0.14, 1.12), (0.62, 0.25, 1.3), (0.72, 0.24, 1.48), (0.86, 0.16, 1.56)],
                 [0.07, 0.06, 0.035, 0], GOLD, "gloss")
            + blob((0, 0, 0), (0.11, 0.04, 0.045), CANDLE, "glow", 6).turn(y=25, z=-20)
            .move(0.88, 0.15, 1.05)
            + join(spike((x, 0.3 - x * 0.2, 0.88), (x, 0.32 - x * 0.2, 0.72), 0.035, BONE)
                   for x in (1, 1.13)))
    forks = steering(fit, (0.52, 0, 1.04), GOLD, 0.16) + snout + face.mirrored()
    fire = flame((0.04, 0, 0), (0.25, 0.12, 0), 0.06).ring(6) + torus(0.1, 0.03, INK, "gloss", 8, 3)
    return (frame, forks, wheel(0.22, INK, fire + lit_rim(0.22, EMBER)),
            wheel(0.32, INK, fire + lit_rim(0.32, EMBER), knobs=10), (-1.15, -0.27, 0.68))


DESIGNS = [rust_bucket, grim_chopper, coffin_racer, bone_rattler, pumpkin_rod, hellfire]
for number, (design, fit) in enumerate(zip(DESIGNS, layout.FITS), 1):
    gltf.clear()
    frame, forks, front, rear, exhaust = design(fit)
    root = frame.build("frame", crease=65)
    node("seat", root, fit.seat)
    node("exhaust", root, exhaust)
    occlude([root, forks.build("forks", root, FRONT, crease=65)], reach=0.25, strength=0.5)
    for name, shape, axle in (("front wheel", front, FRONT), ("rear wheel", rear, REAR)):
        occlude([shape.move(*axle).build(name, origin=axle)], reach=0.1, strength=0.4)
    gltf.export(f"themed/bike{number}")
