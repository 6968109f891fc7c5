"""The main game's family of screen furniture. Each function gives a Picture to draw on or save.

A picture's size includes MARGIN on every side, where its shadow falls.
"""
from kit.icons import icon
from kit.picture import (CYAN, GOLD, GREEN, INK, NAVY, ORANGE, SLANT, STEEL, WHITE,
                         Picture, circle, mix, rounded, slanted, text_width)

MARGIN = 5

# tone: top of the face, bottom of the face, rim, lettering
TONES = {
    "navy": ("#31446B", "#17223A", "#6F87B8", WHITE),
    "orange": ("#FFA23E", "#F2600A", "#FFD9A8", WHITE),
    "cyan": ("#6FE8FF", "#12AFD6", "#D5F9FF", NAVY),
    "gold": ("#FFE27A", "#F5A916", "#FFF5C9", NAVY),
    "red": ("#FF6A5E", "#CC1F2B", "#FFBDB5", WHITE),
    "green": (mix(GREEN, WHITE, 0.1), "#169447", "#BDF7CF", WHITE),
    "dim": ("#222C42", "#161D2E", "#38456A", "#7483A3"),
}


def blank(width=4, height=4):
    return Picture(width, height)


def shade(colour=INK):
    """A flat colour to stretch over the screen."""
    return Picture(8, 8).rect(0, 0, 8, 8, colour)


def _cast_shadow(art, outline):
    art.path(outline, INK, opacity=0.55, filter=art.blur(1.8), transform="translate(0 1.5)")


def _face(art, outline, tone):
    """A raised, glossy face in that outline."""
    top, bottom, rim, _ = TONES[tone]
    inside = art.clip(outline)
    _cast_shadow(art, outline)
    art.path(outline, mix(bottom, INK, 0.45))
    raised = Picture(art.width, art.height)
    raised.path(outline, raised.gradient(top, bottom))
    raised.path(outline, raised.stripes(opacity=0.055))
    raised.path(outline, raised.gradient((WHITE, 0.14, 0), (WHITE, 0.04, 0.5), (WHITE, 0, 0.5)))
    art.put(raised, 0, -3.5, clip_path=inside)
    return art.path(outline, stroke=art.gradient((rim, 0.95), (rim, 0.12)), stroke_width=3,
                    clip_path=inside)


def _inner(width, height, lean=None, radius=7):
    return slanted(MARGIN, MARGIN, width - 2 * MARGIN, height - 2 * MARGIN, lean, radius)


def _caption(art, label, symbol, colour, size, room, y):
    """An icon and a label side by side, centred, shrunk to the room there is."""
    light = colour == WHITE
    symbol_size = size * 1.2 if symbol else 0
    space = size * 0.36 if symbol and label else 0
    row = Picture(symbol_size + space + text_width(label, size, spacing=0.6), size * 1.2)
    if symbol:
        row.put(icon(symbol, symbol_size, colour, light))
    row.text(label, symbol_size + space, size * 0.6, size, colour, anchor="start", spacing=0.6,
             shadow=light)
    return art.centre(row, y=y, scale=min(1, room / row.width))


def button(label="", symbol=None, tone="navy", width=260, height=76, size=None):
    """A slanted button with an icon, a label in capitals, or both."""
    art = _face(Picture(width, height), _inner(width, height), tone)
    if not label and not symbol:
        return art
    size = size or height * (0.38 if label else 0.46)
    room = width - 2 * MARGIN - height * (0.55 if label else 0.25)
    return _caption(art, label.upper(), symbol, TONES[tone][3], size, room, height / 2 - 1.5)


def icon_button(symbol, tone="navy", width=88, height=76):
    return button("", symbol, tone, width, height)


def round_button(symbol, tone="navy", size=80):
    art = _face(Picture(size, size), circle(size / 2, size / 2, size / 2 - MARGIN), tone)
    colour = TONES[tone][3]
    return art.centre(icon(symbol, size * 0.52, colour, colour == WHITE), y=size / 2 - 1.5)


def stacked_button(label, symbol, tone="navy", width=150, height=130):
    """A big icon above a small label."""
    art = _face(Picture(width, height), _inner(width, height, lean=height * 0.1), tone)
    colour = TONES[tone][3]
    art.centre(icon(symbol, height * 0.42, colour, colour == WHITE), width / 2 + 1, height * 0.39)
    return art.text(label.upper(), width / 2 - 3, height * 0.74, min(24, height * 0.15), colour,
                    fit=width - 40, spacing=0.6, shadow=colour == WHITE)


def tab(label, symbol=None, selected=False, width=190, height=68):
    return button(label, symbol, "cyan" if selected else "navy", width, height, height * 0.33)


def panel(width, height, accent=ORANGE, lean=0, opacity=0.96):
    """A dark plate with two cut corners, or a parallelogram when it is given a `lean` in pixels."""
    art = Picture(width, height)
    left, top, right, bottom = MARGIN, MARGIN, width - MARGIN, height - MARGIN
    cut = min(26, height * 0.2)
    outline = _inner(width, height, lean) if lean else rounded(
        [(left + cut, top), (right, top), (right, bottom - cut), (right - cut, bottom),
         (left, bottom), (left, top + cut)], 5)
    inside = art.clip(outline)
    _cast_shadow(art, outline)
    art.path(outline, art.gradient("#1F2D4B", NAVY, "#0D1422"), opacity=opacity)
    art.path(outline, art.stripes(opacity=0.022, pitch=10))
    art.path(outline, stroke=art.gradient(("#7D95C6", 0.8), (STEEL, 0.6)), stroke_width=3,
             clip_path=inside)
    if accent:
        fading = art.gradient(accent, accent, (accent, 0), direction="right")
        art.rect(0, top, width, 4, fading, clip_path=inside)
    return art


def well(width, height, rim=STEEL, lean=0):
    """A sunken field for a number, a row of a list or typed text. It has no margin."""
    art = Picture(width, height)
    return art.path(slanted(1, 1, width - 2, height - 2, lean),
                    art.gradient(("#04070E", 0.9), ("#0C1322", 0.85)), stroke=rim, stroke_width=1.5)


def title(words, width=520, height=84, symbol=None, accent=ORANGE):
    """A page's name on a slanted plate between speed marks."""
    art = Picture(width, height)
    tall = height - 2 * MARGIN
    lean = tall * SLANT
    for inset, thickness, opacity in ((0, 6, 0.55), (11, 12, 1)):
        for x in (MARGIN + inset, width - MARGIN - inset - thickness - lean):
            art.path(slanted(x, MARGIN, thickness + lean, tall, radius=2), accent, opacity=opacity)
    art.put(panel(width - 56, height, None, lean), 28)
    return _caption(art, words.upper(), symbol, WHITE, height * 0.46, width - 130, height / 2)


def popup(heading, message="", width=620, height=380, symbol=None, accent=ORANGE):
    """A titled panel. The message sits between the title and a 100-pixel strip left for buttons."""
    art = Picture(width, height).put(panel(width, height - 34, accent=None, opacity=1), 0, 34)
    art.centre(title(heading, min(width - 70, 560), 76, symbol, accent), y=39)
    return art.lines(message, width / 2, (height - 24) / 2, 28, fit=width - 80)


def tile(width, height, label="", photo=None, selected=False, locked=False, crop=True):
    """A card for a level, theme or item, with an optional picture and a label along its foot."""
    art = Picture(width, height)
    outline = _inner(width, height, lean=0, radius=10)
    inside = art.clip(outline)
    _cast_shadow(art, outline)
    art.path(outline, art.gradient("#3B5282", "#17223A", direction="out"))
    art.path(outline, art.stripes(opacity=0.035))
    foot = min(44, max(26, height * 0.22)) if label else 0
    foot_top = height - MARGIN - foot
    if photo:
        art.photo(photo, MARGIN, MARGIN, width - 2 * MARGIN, foot_top - MARGIN, crop,
                  clip_path=inside)
    if label:
        art.rect(0, foot_top, width, foot, CYAN if selected else NAVY, clip_path=inside)
        art.text(label.upper(), width / 2, foot_top + foot / 2 - 1, foot * 0.56,
                 NAVY if selected else WHITE, fit=width - 30, spacing=0.5, shadow=False)
    if locked:
        art.path(outline, INK, opacity=0.6).centre(icon("lock", height * 0.36), y=foot_top / 2 + 4)
    return art.path(outline, stroke=CYAN if selected else art.gradient("#7D95C6", STEEL),
                    stroke_width=8 if selected else 4, clip_path=inside)


def coin_plate(width=220, height=64):
    """A coin beside an empty field, over which the game writes the count."""
    art = Picture(width, height)
    art.put(well(width - height / 2, height - 16, mix(GOLD, NAVY, 0.35), lean=9), height / 2 - 4, 8)
    return art.put(icon("coin", height))


def meter(share, width=200, height=16, colour=CYAN, cells=10):
    """A row of slanted cells, lit up to `share` (0 to 1)."""
    art = Picture(width, height)
    pitch = (width - 2) / cells
    for cell in range(cells):
        lit = cell < round(share * cells)
        paint = art.gradient(mix(colour, WHITE, 0.35), colour) if lit else "#26334F"
        art.path(slanted(cell * pitch, 0, pitch + 1, height, 4, radius=1.5), paint)
    return art


def key_cap(key, size=40):
    """A keyboard key bearing a letter, a word or one of "up", "down", "left", "right"."""
    is_arrow = key in ("up", "down", "left", "right")
    width = size if is_arrow else max(size, text_width(key, size / 2, "upright") + size / 2)
    art = Picture(width, size).rect(1, 2, width - 2, size - 3, "#6C7A99", size / 6)
    art.rect(1, 1, width - 2, size * 0.86, art.gradient(WHITE, "#CBD6EA"), size / 6)
    if is_arrow:
        return art.centre(icon(key, size * 0.48, NAVY, False), y=size * 0.45)
    return art.text(key, width / 2, size * 0.46, size / 2, NAVY, "upright", shadow=False)


def chequers(width, height, cell=12, colour=WHITE):
    """A slanted strip of finish flag."""
    art = Picture(width, height)
    squares = "".join(f"M{column * cell} {row * cell}h{cell}v{cell}h{-cell}z"
                      for row in range(int(height // cell))
                      for column in range(row % 2, int((width - height * SLANT) // cell), 2))
    return art.path(squares, colour, transform=f"matrix(1 0 {-SLANT} 1 {height * SLANT} 0)")


def backdrop(width=1280, height=720, glow=ORANGE):
    """An opaque page background: night blue, a glow from below and broad diagonal bands."""
    art = Picture(width, height)
    art.rect(0, 0, width, height, art.gradient("#0A1020", "#1B2B4E", "#101829"))
    art.rect(-width * 0.1, height * 0.35, width * 1.2, height * 1.4,
             art.gradient((glow, 0.34), (glow, 0), direction="out"))
    for x, breadth, opacity in ((-0.12, 0.2, 0.035), (0.1, 0.03, 0.05), (0.66, 0.16, 0.03),
                                (0.84, 0.02, 0.06)):
        art.path(slanted(width * x, 0, width * breadth + height * 0.4, height, height * 0.4, 0),
                 WHITE, opacity=opacity)
    return art.rect(0, 0, width, height, art.stripes(opacity=0.014, pitch=12))
