"""The main game's logo."""
from kit.picture import CYAN, GOLD, INK, NAVY, ORANGE, WHITE, Picture, slanted
from kit.ui import chequers

WIDTH, HEIGHT = 800, 270


def _lettering(art, words, x, y, size, face, depth):
    """Block letters standing out of a dark keyline, `depth` pixels deep."""
    def layer(offset, colour, **style):
        art.text(words, x + offset * 0.4, y + offset, size, colour, "display", shadow=False,
                 spacing=-1, stroke_linejoin="round", **style)

    layer(depth + 4, INK, stroke=INK, stroke_width=18, opacity=0.5, filter=art.blur(5))
    for offset in range(depth + 1):
        layer(offset, INK, stroke=INK, stroke_width=15)
    for offset in range(depth, 0, -1):
        layer(offset, "#B23F00" if offset > 1 else ORANGE)
    layer(0, face)


def logo(width=WIDTH):
    """The wordmark, 0.3375 times as high as it is wide."""
    art = Picture(WIDTH, HEIGHT)
    streak = art.gradient((ORANGE, 0, 0), (ORANGE, 1, 0.45), (GOLD, 1, 1), direction="right")
    art.path(slanted(30, 168, 540, 16, radius=2), streak)
    art.path(slanted(150, 236, 410, 6, radius=1),
             art.gradient((CYAN, 0), CYAN, direction="right"))
    art.text("STUNT RIDER", 530, 211, 35, WHITE, anchor="end", spacing=7, stroke=INK,
             stroke_width=6, paint_order="stroke", stroke_linejoin="round")
    for column in range(5):
        art.put(chequers(30, 24, 12), 100 + column * 24, 198, opacity=0.15 + column * 0.2)
    chrome = art.gradient((WHITE, 1, 0.3), ("#E4EEFF", 1, 0.52), ("#A9C0E6", 1, 0.53),
                          (WHITE, 1, 0.85))
    _lettering(art, "VANTOREL", 396, 88, 140, chrome, 10)
    badge = slanted(556, 152, 190, 100, radius=10)
    art.path(badge, INK, stroke=INK, stroke_width=14)
    art.path(badge, art.gradient(GOLD, ORANGE, "#E85400"), stroke="#FFE2B0", stroke_width=2)
    art.path(badge, art.stripes(opacity=0.1))
    art.text("3D", 650, 202, 100, WHITE, "display", stroke=NAVY, stroke_width=9,
             paint_order="stroke", stroke_linejoin="round")
    return Picture(width, width * HEIGHT / WIDTH).put(art, scale=width / WIDTH)
