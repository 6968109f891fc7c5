"""The splash, the loading scene and the application's icon."""
import math
import random

from kit import ui
from kit.logo import logo
from kit.picture import CYAN, GOLD, INK, MIST, NAVY, ORANGE, WHITE, Picture, circle, slanted

WIDTH, HEIGHT = 1280, 960  # tall enough for 4:3; wider screens show the middle


def mesas(art, chance, base, rise, top_colour, foot_colour):
    """A range of flat-topped hills across the picture."""
    x, outline = -chance.uniform(40, 160), f"M-200 {art.height}V{base}"
    while x < art.width:
        top, flat = base - rise * chance.uniform(0.35, 1), chance.uniform(40, 150)
        shoulder = top + (base - top) * 0.55
        for step, y in ((0, base), (46, shoulder), (8, top + 8), (10, top), (flat, top + 2),
                        (7, top + 14), (6, shoulder), (52, base)):
            x += step
            outline += f"L{x:.0f} {y:.0f}"
        x += chance.uniform(-20, 110)
    art.path(outline + f"V{art.height}Z", art.gradient(top_colour, (foot_colour, 1, 0.35)))


def kicker(art):
    """A timber take-off ramp against the sunset, and the ground it stands on."""
    def deck(x):
        return 752 - 150 * max(0, (x - 120) / 480) ** 2

    posts = range(240, 601, 60)
    frame = "".join(f"M{x} {deck(x):.0f}V790M{x} {deck(x):.0f}L{x - 60} 790"
                    f"M{x - 60} {deck(x - 60):.0f}L{x} 790" for x in posts)
    surface = "M" + "L".join(f"{x} {deck(x):.1f}" for x in range(-20, 611, 10))
    art.path(frame, stroke="#150F26", stroke_width=5)
    art.path(surface, stroke="#150F26", stroke_width=16, stroke_linecap="butt")
    art.path(surface, stroke=ORANGE, stroke_width=3, transform="translate(-1 -7)")
    art.path(f"M0 756Q300 770 560 772T{WIDTH} 742V{HEIGHT}H0Z", art.gradient("#150F26", INK))
    for x, y, size in ((70, 752, 1.0), (1130, 748, 1.25), (1210, 745, 0.7), (800, 770, 0.6)):
        art.path("M0 0V-84M0 -30H-20V-58M0 -44H19V-70", stroke="#150F26", stroke_width=12,
                 transform=f"translate({x} {y}) scale({size})")


def sunset():
    art, chance = Picture(WIDTH, HEIGHT), random.Random(4)
    art.rect(0, 0, WIDTH, HEIGHT, art.gradient(
        ("#0A1230", 1, 0.08), ("#23306A", 1, 0.32), ("#8A3F78", 1, 0.52), ("#F4692F", 1, 0.65),
        (GOLD, 1, 0.74)))
    for _ in range(110):
        y = chance.uniform(0, 400)
        art.path(circle(chance.uniform(0, WIDTH), y, chance.uniform(0.5, 1.4)), WHITE,
                 opacity=0.9 - y / 480)
    art.path(circle(940, 540, 520), art.gradient((ORANGE, 0.75), (ORANGE, 0), direction="out"))
    art.path(circle(940, 520, 215), art.gradient("#FFF3C4", GOLD, ORANGE))
    for _ in range(16):
        y = chance.uniform(430, 640)
        art.rect(chance.uniform(-100, WIDTH), y, chance.uniform(140, 380), chance.uniform(5, 13),
                 "#FFB27A" if y > 540 else "#C2598A", 7, opacity=0.4)
    mesas(art, chance, 690, 110, "#C4504A", "#F08A45")
    mesas(art, chance, 725, 95, "#6E2C55", "#A8454C")
    mesas(art, chance, 765, 70, "#34193F", "#452048")
    kicker(art)
    for spread, colour, width in ((0, WHITE, 7), (22, CYAN, 4), (-20, GOLD, 3)):
        art.path(f"M618 {590 + spread * 0.3}Q690 {540 + spread} 800 {505 + spread * 1.6}",
                 stroke=art.gradient((colour, 0), (colour, 0.8), direction="right"),
                 stroke_width=width)
    return art


def dusk():
    """The loading scene's backdrop: the same hills after dark, wide enough for 21:9."""
    art, chance = ui.backdrop(1728, 720, "#2470F0"), random.Random(9)
    art.rect(0, 380, 1728, 260, art.gradient(("#9A3CF0", 0), ("#C2458A", 0.45), (ORANGE, 1)))
    mesas(art, chance, 610, 130, "#4A2A6B", "#8A3F68")
    mesas(art, chance, 630, 100, "#231C4A", "#2C1F50")
    mesas(art, chance, 665, 70, "#0E1228", INK)
    return art


def wheel():
    """A knobbly motocross wheel, 200 across."""
    def around(count, shape):
        return "".join(f'<g transform="rotate({360 * i / count} 100 100)">{shape}</g>'
                       for i in range(count))

    art = Picture(200, 200)
    art.add(around(26, '<rect x="93" y="2" width="14" height="14" rx="2.5" fill="#56658A"/>'))
    art.path(circle(100, 100, 80), stroke="#39466A", stroke_width=22)
    art.path(circle(100, 100, 79), stroke="#232D49", stroke_width=9)
    art.add(around(14, f'<path d="M88 96L100 34L112 96" fill="none" stroke="{MIST}" '
                       'stroke-width="1.3"/>'))
    art.path(circle(100, 100, 67), stroke=ORANGE, stroke_width=8)
    art.path(circle(100, 100, 67), stroke=WHITE, stroke_width=4, stroke_linecap="butt",
             stroke_dasharray=f"40 {67 * math.pi - 40}")
    art.path(circle(100, 100, 28), stroke="#DCE5F5", stroke_width=12)
    art.add(around(10, f'<path d="{circle(100, 72, 2.4)}" fill="{NAVY}"/>'))
    return art.path(circle(100, 100, 13), ORANGE).path(circle(100, 100, 5), NAVY)


def application_icon():
    art = Picture(256, 256)
    inside = art.clip(slanted(8, 8, 240, 240, 0, 56))
    art.put(ui.backdrop(256, 256), clip_path=inside).centre(wheel(), scale=1.08)
    art.text("V", 128, 132, 190, art.gradient(WHITE, WHITE, "#A9C0E6"), "display", stroke=INK,
             stroke_width=20, paint_order="stroke", stroke_linejoin="round")
    return art.path(slanted(8, 8, 240, 240, 0, 56), stroke=ORANGE, stroke_width=10,
                    clip_path=inside)


def vignette():
    art = Picture(160, 90)
    return art.rect(-20, -12, 200, 114, art.gradient((INK, 0, 0.5), (INK, 0.8), direction="out"))


sunset().save("ui/sunset", photo=True)
dusk().save("ui/loading", sharpness=1, photo=True)
logo().save("ui/logo")
wheel().save("ui/wheel")
vignette().save("ui/vignette")
application_icon().save("ui/icon", sharpness=1)
