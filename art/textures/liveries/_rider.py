"""The regions of the rider's sheets. A painter returns its drawing's width, height and markup."""
from textures.liveries._bike import MIRROR, clipped, twin_graphic
from textures.liveries._markup import gradient, lettering, moved, path, rect


def torso(livery):
    """The chest on the left half and the back on the right, hem at the bottom."""
    upright = moved("translate(0 200) rotate(-90)", clipped(livery.pattern(livery)))
    half = (upright + moved(MIRROR, upright)
            + path("M0,40Q26,110 12,200H0ZM200,40Q174,110 188,200H200Z", livery.dark)
            + rect(0, 0, 200, 10, livery.dark) + rect(0, 193, 200, 7, livery.dark))
    chest = (path("M28,62H172L166,92H34Z", livery.dark)
             + lettering("VANTOREL", 100, 77, 22, livery.white))
    back = (lettering(livery.name.upper(), 100, 60, 20, livery.white, livery.dark)
            + lettering(livery.race_number, 100, 112, 76, livery.white, livery.dark))
    return 400, 200, half + chest + moved("translate(200 0)", half + back)


def sleeve(livery):
    """Shoulder on the left, cuff on the right."""
    return 200, 100, (moved(MIRROR, livery.pattern(livery)) + rect(0, 0, 34, 100, livery.base)
                      + rect(34, 0, 5, 100, livery.second) + rect(188, 0, 12, 100, livery.dark))


def glove(livery):
    """Cuff on the left, finger tips on the right, the back of the hand along the middle."""
    fingers = "".join(rect(62, y, 38, 1.5, livery.dark) for y in (38, 49, 60))
    return 100, 100, (rect(0, 0, 100, 100, livery.dark) + rect(0, 22, 100, 56, livery.second)
                      + rect(0, 0, 18, 100, livery.accent) + rect(44, 28, 12, 44, livery.base)
                      + fingers)


def leg(livery):
    """Hip on the left, the outside of the leg along the middle."""
    inside = "".join(rect(0, y, 200, 20, livery.dark) for y in (0, 120))
    piping = "".join(rect(0, y, 200, 3, livery.second) for y in (19, 118))
    return 200, 140, (moved("translate(0 20)", clipped(livery.pattern(livery))) + inside + piping)


def waist(livery):
    return 100, 100, (rect(0, 0, 100, 100, livery.dark) + rect(66, 0, 5, 100, livery.second)
                      + rect(71, 0, 29, 100, livery.base))


def boot(livery):
    """Top on the left, ankle on the right, the outside along the middle and the shin below it."""
    straps = "".join(rect(x, 22, 6, 46, livery.black) + rect(x - 1, 45, 8, 12, livery.steel)
                     for x in (24, 46, 68))
    shin_plate = path("M6,66H60L80,75 60,86H6Z", livery.base, stroke=livery.dark, stroke_width=2)
    return 100, 100, (rect(0, 0, 100, 100, livery.second) + rect(0, 0, 100, 34, livery.dark)
                      + straps + shin_plate + rect(0, 0, 10, 100, livery.black))


def foot(livery):
    """Heel on the left, the instep along the middle."""
    return 100, 100, (rect(0, 0, 100, 100, livery.second) + rect(0, 0, 24, 100, livery.dark)
                      + rect(52, 0, 6, 100, livery.black) + rect(76, 0, 24, 100, livery.dark)
                      + rect(62, 36, 14, 28, livery.base))


def shell(livery):
    """One side of the helmet, face on the right."""
    strap = rect(0, 58, 200, 17, livery.black) + rect(0, 64, 200, 5, livery.accent)
    eye_port = path("M200,46H128Q108,50 110,68Q116,88 160,92L200,86Z", livery.black)
    vents = path("M200,100H184L188,120H200ZM174,103 152,101 160,112 177,116Z", livery.black)
    return 200, 140, (moved("scale(1 1.4)", livery.pattern(livery))
                      + rect(0, 0, 200, 10, livery.base)
                      + strap + eye_port + vents + rect(0, 131, 200, 9, livery.black))


def lens(livery):
    mirror = gradient("mirror", ["#FFFFFF", livery.accent, livery.accent, livery.dark],
                      upright=True)
    return 100, 50, (mirror + rect(0, 0, 100, 50, livery.second)
                     + path("M6,8H94V36L62,43 50,31 38,43 6,36Z", "url(#mirror)",
                            stroke=livery.black, stroke_width=4)
                     + path("M26,10H34L26,38H18ZM38,10H41L33,39H30Z", "#FFFFFF", opacity=0.45))


PAINTERS = {"torso": torso, "sleeve": sleeve, "glove": glove, "leg": leg, "waist": waist,
            "boot": boot, "foot": foot, "shell": shell, "peak": twin_graphic, "lens": lens}
