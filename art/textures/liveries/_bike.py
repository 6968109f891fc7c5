"""The regions of the bike's sheets. A painter returns its drawing's width, height and markup."""
from functools import partial

from textures.liveries._markup import circle, gradient, lettering, moved, path, rect

MIRROR = "translate(200 0) scale(-1 1)"


def graphic(livery):
    return 200, 100, livery.pattern(livery)


def twin_graphic(livery):
    """Seen from above: the pattern on either side of a centre stripe."""
    half = livery.pattern(livery)
    return 200, 200, (moved("translate(0 100) scale(1 -1)", clipped(half))
                      + moved("translate(0 100)", clipped(half))
                      + rect(0, 84, 200, 32, livery.base))


def clipped(pattern):
    return f'<svg width="200" height="100">{pattern}</svg>'


def shroud(livery, left):
    name = lettering(livery.name.upper(), 0, 0, 15, livery.white, livery.dark)
    return 200, 100, (moved(MIRROR if left else "", livery.pattern(livery)) + moved(
        "translate(70 33) rotate(6)" if left else "translate(130 33) rotate(-6)", name))


def side_plate(livery, left):
    field = path("M42,14 158,16 146,66 108,84Z", livery.white, stroke=livery.dark, stroke_width=4)
    return 200, 100, (moved(MIRROR if left else "", livery.pattern(livery) + field)
                      + lettering(livery.race_number, 85 if left else 115, 42, 44, livery.dark))


def front_plate(livery):
    return 100, 100, (rect(0, 0, 100, 100, livery.base)
                      + path("M12,20H88L78,80 50,92 22,80Z", livery.white, stroke=livery.dark,
                             stroke_width=4)
                      + lettering(livery.race_number, 50, 52, 48, livery.dark))


def seat_cover(livery):
    ribs = "".join(rect(x, 30, 4, 40, livery.base) for x in range(22, 80, 11))
    return 100, 100, (rect(0, 0, 100, 100, livery.base) + rect(0, 16, 100, 68, livery.dark) + ribs)


def swing_arm(livery, left):
    decal = path("M50,4H190L180,28H40Z", livery.dark) + path("M30,4H44L34,28H20Z", livery.base)
    return 200, 32, (rect(0, 0, 200, 32, livery.steel) + moved(MIRROR if left else "", decal)
                     + lettering("VANTOREL", 85 if left else 115, 16, 19, livery.white))


def around(mark, count):
    return "".join(moved(f"rotate({360 * i / count} 50 50)", mark) for i in range(count))


def brake_disc(livery):
    hole = circle(50, 7, 2, livery.black) + circle(57, 13, 2, livery.black)
    window = path("M42,19H58L52,36H48Z", livery.black)
    return 100, 100, (rect(0, 0, 100, 100, livery.steel) + circle(50, 50, 34, livery.base)
                      + around(hole, 18) + around(window, 6))


def engine_cover(livery):
    bolts = around(circle(50, 9, 4, livery.white), 6)
    return 100, 100, (rect(0, 0, 100, 100, livery.anodised) + circle(50, 50, 33, livery.black)
                      + bolts + path("M31,35H43L50,55 57,35H69L55,69H45Z", livery.base))


def radiator(livery):
    return 100, 100, rect(0, 0, 100, 100, livery.black) + "".join(
        rect(0, y, 100, 4, livery.steel) for y in range(4, 100, 12))


def silencer(livery):
    bands = ((0, 100, livery.steel), (30, 30, livery.base), (63, 4, livery.dark),
             (80, 20, livery.black))
    return 100, 100, "".join(rect(x, 0, width, 100, fill) for x, width, fill in bands)


def header_pipe(livery):
    tempered = ["#4A5A9A", "#A98A5A", "#B8B4AC", *[livery.steel] * 4]
    return 100, 100, gradient("tempered", tempered) + rect(0, 0, 100, 100, "url(#tempered)")


PAINTERS = {
    "right shroud": partial(shroud, left=False), "left shroud": partial(shroud, left=True),
    "right plate": partial(side_plate, left=False), "left plate": partial(side_plate, left=True),
    "right arm": partial(swing_arm, left=False), "left arm": partial(swing_arm, left=True),
    "tail": twin_graphic, "mudguard": twin_graphic, "guard": graphic, "hand guard": graphic,
    "front plate": front_plate, "seat cover": seat_cover, "disc": brake_disc,
    "engine cover": engine_cover, "radiator": radiator, "can": silencer, "pipe": header_pipe,
}
