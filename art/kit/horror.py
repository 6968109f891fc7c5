"""Pellwyn Ride's family of screen furniture: planks, tombstones, bones and slime.

Everything has a thick dark outline, like a cartoon. Each function gives a Picture.
"""
import random

from kit.icons import ICONS, icon
from kit.picture import WHITE, Picture, circle, mix, rounded, text_width

NIGHT, VIOLET, LILAC = "#170A28", "#3B1E66", "#C9B4F2"
SLIME, BONE, BLOOD, PUMPKIN = "#9BF01E", "#FBF1D6", "#D81E36", "#FF9A1E"
WOOD, STONE, MOSS, EMBER = "#96552B", "#7E78B0", "#4FB016", "#EE6A12"
OUTLINE = {"stroke": NIGHT, "stroke_width": 5}


def save(art, name, **options):
    art.save("themed/ui/" + name, **options)


def lettering(art, words, x, y, size, colour=BONE, **options):
    """Fattened letters in a keyline."""
    for drop, paint, weight in ((0.06, NIGHT, 0.24), (0, NIGHT, 0.24), (0, colour, 0.045)):
        art.text(words, x, y + drop * size, size, paint, "horror", shadow=False, stroke=paint,
                 stroke_width=size * weight, stroke_linejoin="round", **options)
    return art


def drips(left, right, top, depth, seed, thickness=10, pitch=26):
    """Outline of a band of goo whose drips hang up to `depth` below it."""
    chance, count = random.Random(seed), max(2, round((right - left) / pitch))
    step, base = (right - left) / count, top + thickness
    outline = f"M{right} {base}Q{right} {top} {right - 8} {top}H{left + 8}"
    outline += f"Q{left} {top} {left} {base}"
    for index in range(count):
        radius = step * chance.uniform(0.16, 0.27)
        hollow, fall = step / 2 - radius, depth * chance.random() ** (1 if index % 2 else 3)
        outline += (f"q{hollow} 0 {hollow} {hollow * 0.7}v{fall}a{radius} {radius} 0 0 0 "
                    f"{2 * radius} 0v{-fall}q0 {-hollow * 0.7} {hollow} {-hollow * 0.7}")
    return outline + "Z"


def slime(art, left, right, top, depth, seed=1, colour=SLIME):
    outline = drips(left, right, top, depth, seed)
    art.path(outline, art.gradient(colour, mix(colour, NIGHT, 0.25)), stroke=NIGHT, stroke_width=3)
    return art.path(f"M{left + 12} {top + 5}H{right - 14}", stroke=WHITE, stroke_width=2.5,
                    opacity=0.6, stroke_dasharray="34 9 5 40")


def _body(art, outline, colour):
    """A slab lit from above, with its thickness showing below."""
    art.path(outline, NIGHT, transform="translate(0 4)", **OUTLINE)
    art.path(outline, art.gradient(mix(colour, WHITE, 0.16), colour, mix(colour, NIGHT, 0.35)))
    art.path(outline, stroke=art.gradient((WHITE, 0.4), (WHITE, 0, 0.5), (NIGHT, 0.3)),
             stroke_width=13, clip_path=art.clip(outline))
    return art.path(outline, **OUTLINE)


def plank(width, height, colour=WOOD, seed=0):
    """A nailed board with splintered ends."""
    art, chance = Picture(width, height), random.Random(width + seed)
    right, low = width - 4, height - 9
    outline = rounded([(6, 8), (width * 0.4, 5), (right - 3, 7), (right - 1, low * 0.3),
                       (right - 15, low * 0.4), (right, low * 0.48), (right - 4, low),
                       (width * 0.55, low + 1), (4, low - 1), (6, low * 0.74), (19, low * 0.64),
                       (4, low * 0.56)], 3)
    _body(art, outline, colour)
    for row in range(1, int(height / 15)):
        x, length = chance.uniform(12, width * 0.45), chance.uniform(0.3, 0.5) * width
        art.path(f"M{x} {5 + row * 14}q{length / 4} -4 {length / 2} 0t{length / 2} 0",
                 stroke=NIGHT, stroke_width=1.8, opacity=0.22, clip_path=art.clip(outline))
    for x, y in ((19, 21), (right - 19, low - 13)):
        art.path(circle(x, y, 3.6), "#D5D2E8", stroke=NIGHT, stroke_width=2)
    return art


def tombstone(width, height, colour=STONE, arch=None):
    """A chipped, cracked stone whose shoulders lie `arch` below its crown."""
    art, right, low = Picture(width, height), width - 5, height - 9
    arch = width * 0.42 if arch is None else arch
    chip = min(14, width / 12)
    _body(art, f"M5 {low}V{arch + 5}A{width / 2 - 5} {arch} 0 0 1 {right} {arch + 5}"
               f"V{low * 0.7}l{-chip} {chip * 0.5}l{chip} {chip * 0.6}V{low}Z", colour)
    return art.path(f"M6 {low * 0.78}l{chip} {-chip / 3}l{chip / 2} {chip * 0.7}l{chip * 0.7} -2",
                    stroke=NIGHT, stroke_width=2.2, opacity=0.7)


def slab(width, height, arch=24):
    """A stone frame round a dark face that takes writing."""
    art = tombstone(width, height, arch=arch)
    return art.rect(20, arch + 14, width - 44, height - arch - 40, art.gradient(NIGHT, VIOLET), 12,
                    stroke=NIGHT, stroke_width=3)


def bone(length, colour=BONE):
    art, end = Picture(length, 40), length - 13
    knuckles = "".join(circle(x, y, 9) for x in (13, end) for y in (13, 27))
    for paint, width in ((NIGHT, 7), (colour, 0)):
        for outline in (f"M13 13H{end}V27H13Z", knuckles):
            art.path(outline, paint, stroke=paint, stroke_width=width)
    return art


def skull(colour=BONE, eyes=SLIME):
    """100 across."""
    art = Picture(100, 100)
    art.path("M50 5C76 5 92 22 92 44Q92 62 76 69V86Q76 93 69 93H31Q24 93 24 86V69Q8 62 8 44"
             "C8 22 24 5 50 5Z", art.gradient(WHITE, colour, mix(colour, VIOLET, 0.3)), **OUTLINE)
    art.path("M20 37L44 46Q44 61 31 61Q18 59 20 37ZM80 37L56 46Q56 61 69 61Q82 59 80 37Z"
             "M50 59L56 71H44Z", NIGHT, stroke=NIGHT, stroke_width=2)
    art.path(circle(33, 51, 4) + circle(67, 51, 4), eyes)
    return art.path("M37 79V92M50 79V92M63 79V92M58 6L53 16L60 22L56 29", stroke=NIGHT,
                    stroke_width=3)


def crossbones():
    """160 by 130."""
    art = Picture(160, 130)
    for angle in (28, -28):
        art.centre(bone(160), 80, 76, transform=f"rotate({angle} 80 76)")
    return art.centre(skull(), 80, 56)


def bat(colour=NIGHT):
    """120 by 64."""
    art = Picture(120, 64)
    half = "M60 20L55 18L51 8L48 24Q30 2 3 12Q16 22 13 38Q27 30 33 46Q45 38 52 52L60 60Z"
    art.path(half, colour).path(half, colour, transform="matrix(-1 0 0 1 119.5 0)")
    return art.path(circle(55.5, 27, 2.2) + circle(64, 27, 2.2), PUMPKIN)


def coin():
    """100 across."""
    art = Picture(100, 100).path(circle(50, 50, 46), "#FFC93C", stroke=NIGHT, stroke_width=7)
    return art.path(circle(50, 50, 34), "#E88A0C").centre(skull("#FFE27A", NIGHT), scale=0.56)


def symbol(name, size, colour=BONE):
    """One of the kit's icons in a keyline, or "coin" or "skull"."""
    art = Picture(size + 8, size + 8)
    if name not in ICONS:
        return art.centre({"coin": coin, "skull": skull}[name](), scale=size / 90)
    spread = art.define("filter", f'<feMorphology operator="dilate" radius="{1.2 + size / 32}"/>')
    art.centre(icon(name, size, NIGHT, False), filter=spread)
    return art.centre(icon(name, size, colour, False))


def button(label, name, width, height, colour=WOOD):
    """A plank with an icon and a label. MOSS is for a screen's main action."""
    art, size = plank(width, height, colour, len(label)), height * 0.35
    room = width - 62 - size * 1.5
    left = (width - min(room, text_width(label, size, "horror")) - size * 1.5) / 2
    if colour == MOSS:
        slime(art, width * 0.62, width - 26, 2, height * 0.08, len(label))
    art.centre(symbol(name, size * 1.2), left + size * 0.55, height / 2 - 2)
    return lettering(art, label, left + size * 1.5, height / 2 - 2, size, anchor="start", fit=room)


def stone_button(name, size=92, colour=STONE):
    return tombstone(size, size, colour).centre(symbol(name, size * 0.48), y=size * 0.51)


def banner(words, width, height=130, colour=VIOLET):
    """A heading: slime runs over a board that hangs on a bone."""
    art = Picture(width, height).put(plank(width - 40, height - 26, colour), 20, 22)
    art.put(bone(width), 0, 2)
    slime(art, 44, width * 0.3, 10, 16, width)
    slime(art, width * 0.74, width - 44, 10, 16, height)
    return lettering(art, words, width / 2, height / 2 + 13, height * 0.33, fit=width - 130)
