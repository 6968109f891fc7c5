"""The zombie. It takes its colours from a skin (art/textures/themed/zombies.py): a column for each
stuff, laid over the figure by height."""
from dataclasses import replace

from kit.shape import Shape, join, linear
from models.themed._body import limbs, on_neck, pelvis, torso
from models.themed._clips import ZOMBIE_CLIPS
from models.themed._forms import blob, block, pipe, ragged, spike
from models.themed._skeleton import FIST, export_figure

HEIGHT = 2
# Stand-in colours, in the order of the skin's columns. Any other colour takes the last column.
STUFFS = SKIN, SHIRT, TROUSERS, BRAIN, IVORY, EYE, TIE, DARK = [f"#0000{i:02x}" for i in range(8)]


def skinned(shape):
    columns = [linear(stuff) for stuff in STUFFS]

    def mapped(face):
        column = columns.index(face.colours[0] if face.colours[0] in columns else columns[-1])
        uvs = [((column + 0.5) / len(columns), shape.points[i].z / HEIGHT) for i in face.corners]
        return replace(face, uvs=uvs, colours=((1, 1, 1),) * len(uvs), material="zombie")
    return Shape(shape.points, map(mapped, shape.faces))


def eye(y, z, radius):
    return (blob((0.17, y, z), (radius * 0.7, radius * 1.25, radius * 1.25), DARK, sides=6)
            + blob((0.2, y, z), radius, EYE)
            + blob((0.2 + radius * 0.85, y * 1.2, z), 0.024, DARK, sides=4))


head = on_neck(blob((0, 0, 0.02), (0.24, 0.23, 0.25), SKIN), eye(-0.1, 0.07, 0.085),
               eye(0.1, 0.04, 0.055),
               join(blob((x, y, 0.22), (0.11, 0.075, 0.085), BRAIN, sides=6)
                    for x, y in ((0.05, -0.1), (0.04, 0.01), (-0.07, -0.06))),
               blob((0.16, 0, -0.14), (0.08, 0.13, 0.1), DARK, sides=6),
               block((0.13, 0, -0.25), (0.24, 0.25, 0.07), SKIN, bevel=0.025),
               join(block((0.235, y, z), (0.025, 0.045, 0.06), IVORY)
                    for y, z in ((-0.06, -0.09), (0.03, -0.09), (0.07, -0.2))))
parts = limbs(SHIRT, SKIN, SKIN, TROUSERS, SKIN, 0.07, 0.09, sides=5)
parts["arm"] += ragged([(0.09, 1.02), (0.07, 1.2)], SHIRT, 0.08, 8).move(y=FIST.y)
parts["forearm"] += join(pipe([(0, FIST.y + y, 0.6), (0, FIST.y + y * 1.6, 0.49),
                               (-0.08, FIST.y + y * 1.8, 0.44)], 0.023, SKIN, sides=3)
                         for y in (-0.045, 0, 0.045))
parts |= {
    "head": head.move(0.05),
    "hips": pelvis(TROUSERS, DARK, IVORY, 0.18),
    "chest": torso(SHIRT, 0.18, 0.25) + ragged([(0.22, 0.96), (0.19, 1.1)], SHIRT, 0.1)
    .scale(0.85, 1, 1) + spike((0.23, 0.02, 1.08), (0.19, 0, 1.42), 0.06, TIE)
    + blob((0.08, -0.17, 1.14), (0.1, 0.075, 0.11), DARK, sides=6)
    + join(pipe([(0.18, -0.12, z), (0.14, -0.22, z), (0.03, -0.25, z)], 0.016, IVORY, sides=3)
           for z in (1.1, 1.17))}
export_figure("themed/zombie", {name: skinned(shape) for name, shape in parts.items()},
              ZOMBIE_CLIPS, heading=180)
