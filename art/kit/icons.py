"""The icon set, drawn on a grid of 48 units.

An icon is a list of strokes applied in order: `solid` and `line` add ink, `hole` and `gap` take it
away again.
"""
import math

from kit.picture import GOLD, INK, WHITE, Picture, circle


def solid(outline, ink="#fff"):
    return f'<path d="{outline}" fill="{ink}" stroke="{ink}" stroke-width="2"/>'


def line(outline, width=5, ink="#fff"):
    return f'<path d="{outline}" fill="none" stroke="{ink}" stroke-width="{width}"/>'


def hole(outline):
    return f'<path d="{outline}"/>'


def gap(outline, width=3):
    return line(outline, width, "#000")


def moved(strokes, transform):
    return [f'<g transform="{transform}">{"".join(strokes)}</g>']


def turned(strokes, degrees):
    return moved(strokes, f"rotate({degrees} 24 24)")


def mirrored(strokes):
    return moved(strokes, "matrix(-1 0 0 1 48 0)")


def _around(radii, y=24):
    """A closed outline through points at equal angles and the given distances."""
    step = 2 * math.pi / len(radii)
    return "M" + "L".join(f"{24 + r * math.sin(i * step):.2f} {y - r * math.cos(i * step):.2f}"
                          for i, r in enumerate(radii)) + "Z"


_CHEVRON = [line("M18 8L34 24L18 40", 7)]
_ARROW = [line("M7 24H28", 8), solid("M25 9L43 24L25 39Z")]
_SPEAKER = [solid("M4 18H12L23 8V40L12 30H4Z")]
_TRAY = [line("M7 32V41H41V32")]
_LENS = [line(circle(20, 20, 14), 4.5), line("M31 31L42 42", 7)]
_TURN = [line("M39.5 29A16 16 0 1 1 34 12", 6), solid("M42 4V20H26Z")]
_PADLOCK = [solid("M10 22H38V43H10Z"), hole(circle(24, 30, 3.5)), gap("M24 31V37")]
_JACKET = [solid("M17 6L24 9L31 6L40 10L46 33L39 35L35 21V42H13V21L9 35L2 33L8 10Z"),
           gap("M24 11V43M16 6L24 14L32 6", 2), gap("M14 27H20M28 27H34", 2)]
_BIKE = [line(circle(9, 32, 7) + circle(39, 32, 7), 3.4), line("M39 32L31 11H26M9 32L21 29", 2.8),
         solid("M3 16L20 19L27 16L32 18L27 30H19L14 22Z"), line("M33 19Q39 17 44 20", 2.4)]
_LEAN = moved(_BIKE, "translate(26 30) rotate(-28) scale(.76) translate(-24 -27)") + [
    line("M39 7Q24 -1 11 10", 3.2), solid("M5 16L7 6L15 13Z")]

ICONS = {
    "play": [solid("M13 7L41 24L13 41Z")],
    "pause": [solid("M11 8H19V40H11ZM29 8H37V40H29Z")],
    "stop": [solid("M10 10H38V38H10Z")],
    "home": [solid("M24 5L45 24H38V42H10V24H3Z"), hole("M19.5 28H28.5V44H19.5Z")],
    "replay": mirrored(_TURN),
    "rotate": _TURN,
    "next": _ARROW,
    "back": mirrored(_ARROW),
    "skip": [solid("M5 11L21 24L5 37ZM21 11L37 24L21 37ZM39 11H42V37H39Z")],
    "right": _CHEVRON,
    "left": mirrored(_CHEVRON),
    "up": turned(_CHEVRON, -90),
    "down": turned(_CHEVRON, 90),
    "arrow_up": turned(_ARROW, -90),
    "arrow_down": turned(_ARROW, 90),
    "move": [stroke for angle in (0, 90, 180, 270)
             for stroke in turned([line("M24 24V10", 4), solid("M24 3L30 11H18Z")], angle)],
    "sound_on": _SPEAKER + [line("M30 17Q35 24 30 31M36 10Q47 24 36 38", 4)],
    "sound_off": _SPEAKER + [line("M31 17L44 31M44 17L31 31", 4.5)],
    "music": [solid(circle(12, 36, 6) + circle(34, 32, 6)), line("M17 36V10L39 6V32", 4),
              solid("M17 10L39 6V13L17 17Z")],
    "gear": [solid(_around([21, 21, 14.5, 14.5, 14.5, 21] * 8)), hole(circle(24, 24, 7.5))],
    "lock": [line("M15 22V15A9 9 0 0 1 33 15V22")] + _PADLOCK,
    "unlock": [line("M15 22V13A9 9 0 0 1 32 10")] + _PADLOCK,
    "tick": [line("M8 25L19 37L41 12", 8)],
    "cross": [line("M11 11L37 37M37 11L11 37", 8)],
    "plus": [line("M24 9V39M9 24H39", 8)],
    "minus": [line("M9 24H39", 8)],
    "share": [solid(circle(36, 10, 6) + circle(11, 24, 6) + circle(36, 38, 6)),
              line("M36 10L11 24L36 38", 4)],
    "more_games": [solid("M14 12H34Q42 12 44 22L46 33Q46 39 41 39Q38 39 32 31H16Q10 39 7 39"
                         "Q2 39 2 33L4 22Q6 12 14 12Z"), gap("M14 17V26M9.5 21.5H18.5"),
                   hole(circle(32, 24, 2.4) + circle(37, 19, 2.4))],
    "video": [solid("M4 10H44V38H4Z"), hole("M19 16L32 24L19 32Z"), gap("M9 13V35M39 13V35", 2)],
    "download": _TRAY + [line("M24 6V22", 7), solid("M13 20H35L24 33Z")],
    "upload": _TRAY + [line("M24 31V16", 7), solid("M13 17H35L24 4Z")],
    "save": [solid("M7 7H34L41 14V41H7Z"), hole("M14 9H31V18H14ZM13 26H35V38H13Z")],
    "edit": [solid("M6 42L9 30L33 6L42 15L18 39Z"), gap("M27 9L39 21M8 29L19 40", 2.2)],
    "trash": [solid("M11 17H37L35 43H13Z"), line("M8 11H40M19 9V5H29V9", 4),
              gap("M19.5 22V37M28.5 22V37")],
    "search": _LENS,
    "zoom_in": _LENS + [line("M20 14V26M14 20H26", 3.5)],
    "zoom_out": _LENS + [line("M14 20H26", 3.5)],
    "flag": [line("M8 5V44", 4), solid("M12 7H43V29H12Z"),
             hole("M20 8h7v7h-7zM34 8h8v7h-8zM13 15h7v7h-7zM27 15h7v7h-7zM20 22h7v6h-7z"
                  "M34 22h8v6h-8z")],
    "star": [solid(_around([21, 9.5] * 5, y=26))],
    "trophy": [solid("M14 6H34V18Q34 28 24 29Q14 28 14 18ZM15 39H33V43H15Z"), line("M24 28V38"),
               line("M14 10H6Q5 22 16 24M34 10H42Q43 22 32 24", 3.2)],
    "calendar": [solid("M6 10H42V42H6Z"), hole("M9 19H39V39H9Z"), line("M15 5V11M33 5V11", 4.5),
                 line("M17 29L22 34L31 24", 4)],
    "clock": [line(circle(24, 27, 16), 4.5),
              line("M24 18V27L30 31M19 4H29M24 4V10M37 13L40 10", 4)],
    "helmet": [solid("M5 27Q4 9 21 8Q30 8 35 13L46 14L35 19L37 28L45 32L40 41L22 39L8 35Z"),
               hole("M39 20L23 19Q17 22 22 27L39 30Z"), gap("M34 35L39 36M10 20Q13 13 21 13", 2)],
    "jacket": _JACKET,
    "trousers": [solid("M13 5H35L39 43H28L24 19L20 43H9Z"), gap("M11 11H37M9 29H21M27 29H39", 2)],
    "bike": _BIKE,
    "pack": [solid("M24 4L42 13V35L24 44L6 35V13Z"), gap("M5 13L24 22L43 13M24 22V45", 2.4),
             gap("M15 8L33 17V25", 3.4)],
    "wrench": [line("M9 39L30 18", 9), solid(circle(33, 15, 11)), gap("M34 14L46 2", 9),
               hole(circle(9.5, 38.5, 2))],
    "cart": [line("M3 8H9L15 32H38", 4), solid("M11 13H44L39 26H14Z"),
             solid(circle(18, 40, 3) + circle(35, 40, 3))],
    "gift": [solid("M6 16H42V23H6ZM9 28H39V43H9Z"), gap("M24 14V45", 4),
             line("M24 14Q10 14 13 7Q19 2 24 14Q29 2 35 7Q38 14 24 14", 3)],
    "like": [solid("M5 22H11V42H5Z"),
             solid("M17 22L25 6Q31 7 29 14L28 19H41Q44 20 43 25L39 40Q38 42 35 42H17Z")],
    "user": [solid(circle(24, 14, 8.5) + "M7 42Q7 27 24 27Q41 27 41 42Z")],
    "globe": [line(circle(24, 24, 19), 3.6),
              line("M24 5Q8 24 24 43Q40 24 24 5M7 18H41M7 30H41", 2.8)],
    "list": [line("M18 11H42M18 24H42M18 37H42M7 11H8M7 24H8M7 37H8", 6)],
    "info": [solid(circle(24, 24, 20)), gap("M24 22V35M24 13V13.2", 6)],
    "help": [line("M14 16Q15 6 24 6Q34 6 34 15Q34 20 27 24Q24 26 24 30M24 41V41.2", 7)],
    "warning": [solid("M24 5L45 41H3Z"), gap("M24 18V28M24 35.5V35.7", 5)],
    "power": [line("M14 12A17 17 0 1 0 34 12M24 5V23", 5.5)],
    "bolt": [solid("M28 3L9 27H22L19 45L39 19H26Z")],
    "ramp": [solid("M3 39Q26 38 38 13H44V41H3Z"), gap("M39 20V36H24Z", 2)],
    "hand": [solid("M17 27V7Q20 2 23 7V20L37 23Q40 24 40 28L37 44H20L8 29Q10 24 17 31Z")],
    "throttle": [solid("M5 8H13L26 24L13 40H5L18 24ZM23 8H31L44 24L31 40H23L36 24Z")],
    "brake": [solid(circle(24, 25, 17)), hole(circle(24, 25, 4))]
             + [hole(circle(24 + 11 * math.cos(i * math.pi / 4),
                            25 + 11 * math.sin(i * math.pi / 4), 1.8)) for i in range(8)]
             + [gap("M24 7A18 18 0 0 1 42 25", 14), line("M25 7A17 17 0 0 1 42 24", 9)],
    "lean_back": _LEAN,
    "lean_forward": moved(_BIKE, "translate(22 30) rotate(28) scale(.76) translate(-24 -27)")
                    + mirrored(_LEAN[1:]),
}


def icon(name, size=48, colour=WHITE, shadow=True):
    """One of ICONS in a flat colour, or "coin", which has its own."""
    if name == "coin":
        return Picture(size, size).put(_coin(), scale=size / 48)
    art = Picture(48, 48)
    mask = art.define("mask", '<g stroke-linejoin="round" stroke-linecap="round">'
                      + "".join(ICONS[name]) + "</g>")
    if shadow:
        art.rect(0, 0, 48, 48, INK, opacity=0.4, mask=mask, transform="translate(0 2)")
    return Picture(size, size).put(art.rect(0, 0, 48, 48, colour, mask=mask), scale=size / 48)


def _coin():
    art = Picture(48, 48)
    art.path(circle(24, 25.5, 21), "#9A5B00")
    art.path(circle(24, 23, 21), art.gradient("#FFF0A8", GOLD, "#F29A12"))
    art.path(circle(24, 23, 15.5), art.gradient("#E8930C", GOLD), stroke="#C97A06", stroke_width=1)
    art.path("M14 14H21L24 26L30 14H36L25 33H20Z", "#B86C00", transform="translate(0 1.4)")
    return art.path("M14 14H21L24 26L30 14H36L25 33H20Z", "#FFF6CF")
