"""Body parts the figures share. Limbs are the left ones; heads are modelled about the origin."""
from mathutils import Vector

from kit.shape import join
from kit.solids import lathe
from models.themed._forms import INK, blob, block, pipe
from models.themed._skeleton import ANKLE, ELBOW, FIST, HIP, HIPS, KNEE, NECK, SHOULDER

WRIST = FIST + Vector((0, 0, 0.08))


def limbs(sleeve, cuff, hand, trousers, boot, arm=0.08, leg=0.1, sides=10):
    """`arm` and `leg` are radii at the shoulder and hip."""
    def segment(start, end, radii, colour):
        joint = blob(start, radii[0] * 1.03, colour, sides=sides)
        return pipe([start, end], radii, colour, sides=sides) + joint

    fist = (blob(FIST, (0.09, 0.08, 0.095), hand, sides=sides)
            + blob(FIST + Vector((0.06, -0.05, 0.02)), 0.04, hand, sides=5))
    shoe = (blob((0.08, ANKLE.y, 0.085), (0.19, 0.095, 0.085), boot, sides=sides)
            + block((0.07, ANKLE.y, 0.02), (0.35, 0.18, 0.04), INK))
    return {
        "arm": segment(SHOULDER, ELBOW, [arm, arm * 0.85], sleeve),
        "forearm": segment(ELBOW, WRIST, [arm * 0.85, arm * 0.8], cuff)
        + fist, "thigh": segment(HIP, KNEE, [leg, leg * 0.85], trousers),
        "shin": segment(KNEE, ANKLE, [leg * 0.85, leg * 0.65], trousers)
        + pipe([ANKLE, ANKLE.lerp(KNEE, 0.5)], [leg * 0.78, leg], boot, sides=sides), "foot": shoe}


def torso(colour, waist=0.2, chest=0.26, front=None):
    """`front` is the colour of a shirt showing down the middle."""
    shape = lathe([(waist, 0.9), (waist * 1.04, 1.02), (chest, 1.2), (chest, 1.32), (0.09, 1.43)],
                  colour, sides=10).scale(0.78, 1, 1).smooth()
    return shape.paint_faces(lambda at, _: front if at.x > 0 and abs(at.y) < 0.04 else None)


def pelvis(colour, belt, buckle, radius=0.21):
    band = lathe([(radius + 0.01, 0.89), (radius + 0.01, 0.97)], belt, sides=10).scale(0.82, 1, 1)
    return (blob(HIPS, (radius * 0.82, radius * 1.08, 0.13), colour) + band.smooth()
            + block((radius * 0.82, 0, 0.93), (0.04, 0.11, 0.1), buckle))


def eyes(at, radius, white="#ffffff", pupil=INK):
    x, y, z = at
    return (blob(at, (radius * 0.6, radius, radius * 1.15), white, sides=10)
            + blob((x + radius * 0.45, y * 0.95, z), (radius * 0.25, radius * 0.48, radius * 0.55),
                   pupil, sides=6)).mirrored()


def hat(brim, crown, colour, band):
    """`crown` is a profile that starts at the brim."""
    radius = crown[0][0]
    return (lathe([(radius, -0.02), (brim, 0), (brim, 0.02), *crown], colour, sides=16).smooth()
            + lathe([(radius + 0.012, 0.03), (radius, 0.1)], band, sides=16, caps=False).smooth())


def on_neck(*shapes):
    return join(shapes).move(0.02, 0, NECK.z + 0.2)
