"""Pellwyn Ride's logo, icon and first screen."""
import random

from kit.horror import (BLOOD, BONE, EMBER, NIGHT, PUMPKIN, SLIME, VIOLET, bat, bone, crossbones,
                        drips, save, slime)
from kit.picture import WHITE, Picture, circle, mix, slanted


def dripping(art, words, x, y, size, face, goo, seed):
    """Tall letters with goo running down them."""
    run = drips(0, 900, 0, size * 0.3, seed, size * 0.76, size * 0.27)
    shade = mix(face, NIGHT, 0.3)
    paint = art.define("pattern", f'<path d="M0 0H900V400H0Z" fill="{face}"/>'
                       f'<path d="{run}" fill="{shade}" transform="translate(0 4)"/>'
                       f'<path d="{run}" fill="{goo}"/>',
                       x=-450, y=-size, width=900, height=400, patternUnits="userSpaceOnUse")
    layers = [(9, NIGHT, 0.3), (0, NIGHT, 0.3), (7, VIOLET, 0.19), (0, VIOLET, 0.19),
              (4, NIGHT, 0.12), (0, NIGHT, 0.12), (0, paint, 0.065)]
    for drop, colour, weight in layers:
        art.text(words, x, y + drop, size, colour, "horror", shadow=False, stroke=colour,
                 stroke_width=size * weight, stroke_linejoin="round")
    return art


def first_word():
    art = Picture(640, 240).centre(crossbones(), 320, 64, 0.95)
    for x, y, turn in ((170, 62, -18), (480, 54, 14)):
        art.centre(bat(), x, y, 0.8, transform=f"rotate({turn} {x} {y})")
    return dripping(art, "PELLWYN", 320, 164, 108, BONE, SLIME, 5)


def second_word():
    art = Picture(460, 130).centre(bone(370), scale=1.2)
    return dripping(art, "RIDE", 230, 60, 96, PUMPKIN, BLOOD, 8)


def moonrise():
    art, chance = Picture(1280, 800), random.Random(3)
    art.rect(0, 0, 1280, 800, art.gradient("#140C40", "#3A2488", ("#B06CD8", 1, 0.85)))
    for _ in range(120):
        art.path(circle(chance.uniform(0, 1280), chance.uniform(0, 520), chance.uniform(0.6, 1.7)),
                 WHITE, opacity=0.7)
    art.path(circle(640, 370, 520), art.gradient(("#E8D0FF", 0.7), ("#E8D0FF", 0), direction="out"))
    art.path(circle(640, 370, 235), art.gradient("#FFF9E0", "#F5D9A0"))
    craters = circle(540, 250, 34) + circle(760, 290, 22) + circle(690, 540, 28)
    art.path(craters, EMBER, opacity=0.14)
    for base, colour, scale in ((600, "#41246E", 0.6), (660, NIGHT, 1.15)):
        art.path(f"M0 {base - 22}Q320 {base + 4} 640 {base}T1280 {base - 26}V800H0Z", colour)
        for x in range(20, 1280, int(105 * scale)):
            grave = chance.choice(("M-20 20V-36a20 20 0 0 1 40 0V20Z",
                                   "M-6 20V-40H-22V-52H-6V-70H6V-52H22V-40H6V20Z"))
            place = f"translate({x + chance.uniform(-20, 20)} {base - 6}) scale({scale})"
            art.path(grave, colour, transform=f"{place} rotate({chance.uniform(-12, 12)})")
    for _ in range(9):
        x = chance.choice((1, -1)) * chance.uniform(350, 600) + 640
        art.centre(bat(), x, chance.uniform(150, 480), chance.uniform(0.3, 0.8))
    return art


def application_icon():
    art, tile = Picture(256, 256), slanted(8, 8, 240, 240, 0, 56)
    art.path(tile, art.gradient("#7A3CD0", VIOLET))
    art.put(slime(Picture(128, 60), -4, 132, 0, 26, 4), scale=2, clip_path=art.clip(tile))
    return art.centre(crossbones(), y=146, scale=1.45).path(tile, stroke=NIGHT, stroke_width=8)


save(first_word(), "pellwyn")
save(second_word(), "ride")
save(moonrise(), "moonrise", sharpness=1, photo=True)
save(Picture(120, 120).centre(bat("#2A1248")), "bat", sharpness=1)
application_icon().save("themed/icon", sharpness=1)
