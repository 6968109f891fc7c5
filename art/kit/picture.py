"""A screen picture: SVG shapes on a canvas, saved as a PNG in assets/textures.

Sizes are pixels of a screen 1280 wide, measured from the top left. Every drawing method returns
the picture, so calls chain.
"""
import base64
import functools
import hashlib
import subprocess
from pathlib import Path
from xml.sax.saxutils import escape

from PIL import ImageFont

TEXTURES = Path(__file__).resolve().parents[2] / "assets/textures"
SHARPNESS = 1.5  # saved pixels per authored pixel

NAVY, ORANGE, CYAN, GOLD, WHITE = "#121A2B", "#FF7A1A", "#27D3F5", "#FFC93C", "#FFFFFF"
INK, STEEL, MIST, RED, GREEN = "#070B14", "#3A4C70", "#A9B8D4", "#F0383B", "#3DD66B"

SLANT = 0.18  # sideways lean of panels and headings, per unit of height

# name: family, weight, fontconfig pattern, lean
FONTS = {
    "heading": ("League Spartan", 800, "League Spartan:style=ExtraBold", SLANT),
    "upright": ("League Spartan", 700, "League Spartan:style=Bold", 0),
    "display": ("League Spartan", 900, "League Spartan:style=Black", SLANT),
    "body": ("Carlito", 700, "Carlito:style=Bold", 0),
    "horror": ("Reggae One", 400, "Reggae One", 0),
}


@functools.cache
def _typeface(font):
    path = subprocess.check_output(["fc-match", "-f", "%{file}", FONTS[font][2]], text=True)
    return ImageFont.truetype(path, 200)


def text_width(words, size, font="heading", spacing=0):
    return _typeface(font).getlength(words) * size / 200 + spacing * (len(words) - 1)


def mix(first, second, share):
    """The colour `share` of the way from one to the other."""
    ends = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in ends).hex()


def attributes(**values):
    return " ".join(f'{key.replace("_", "-")}="{value}"'
                    for key, value in values.items() if value is not None)


def slanted(x, y, width, height, lean=None, radius=6):
    """Outline of a rounded parallelogram in that box; its top lies `lean` pixels to the right."""
    lean = height * SLANT if lean is None else lean
    right, bottom = x + width, y + height
    return rounded([(x + lean, y), (right, y), (right - lean, bottom), (x, bottom)], radius)


def rounded(corners, radius):
    """Outline of a polygon with its corners rounded off."""
    def towards(start, end):
        dx, dy = end[0] - start[0], end[1] - start[1]
        share = min(0.5, radius / (dx * dx + dy * dy) ** 0.5)
        return f"{start[0] + dx * share:.2f} {start[1] + dy * share:.2f}"

    turns = [f"{towards(at, corners[i - 1])} Q{at[0]:.2f} {at[1]:.2f} "
             f"{towards(at, corners[(i + 1) % len(corners)])}" for i, at in enumerate(corners)]
    return "M" + " L".join(turns) + "Z"


def circle(x, y, radius):
    return (f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0"
            f"a{radius} {radius} 0 1 0 {-2 * radius} 0Z")


class Picture:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self._definitions = {}
        self._shapes = []

    def define(self, tag, content, **values):
        """Adds a gradient, pattern, filter, mask or clip path and gives the reference to it."""
        key = "d" + hashlib.md5(f"{tag}{content}{values}".encode()).hexdigest()[:10]
        self._definitions[key] = f'<{tag} id="{key}" {attributes(**values)}>{content}</{tag}>'
        return f"url(#{key})"

    def gradient(self, *stops, direction="down"):
        """A paint running "down", "right" or "out". A stop is colour or (colour, opacity[, at])."""
        content = ""
        for index, stop in enumerate(stops):
            colour, opacity, *at = (stop, 1) if isinstance(stop, str) else stop
            offset = at[0] if at else index / (len(stops) - 1)
            content += f'<stop offset="{offset}" stop-color="{colour}" stop-opacity="{opacity}"/>'
        if direction == "out":
            return self.define("radialGradient", content)
        across = int(direction == "right")
        return self.define("linearGradient", content, x2=across, y2=1 - across)

    def stripes(self, colour=WHITE, opacity=0.05, pitch=8, share=0.35, angle=35):
        bar = f'<path d="M0 0h{pitch * share}v{pitch}H0Z" fill="{colour}" opacity="{opacity}"/>'
        return self.define("pattern", bar, width=pitch, height=pitch,
                           patternUnits="userSpaceOnUse", patternTransform=f"rotate({angle})")

    def blur(self, radius):
        return self.define("filter", f'<feGaussianBlur stdDeviation="{radius}"/>',
                           filterUnits="userSpaceOnUse", x=0, y=0, width=self.width,
                           height=self.height)

    def clip(self, outline):
        return self.define("clipPath", f'<path d="{outline}"/>')

    def add(self, svg):
        self._shapes.append(svg)
        return self

    def path(self, outline, fill="none", **style):
        """Keywords are SVG attributes with _ for -: stroke, stroke_width, opacity, clip_path..."""
        style = {"stroke_linejoin": "round", "stroke_linecap": "round", **style}
        return self.add(f'<path d="{outline}" {attributes(fill=fill, **style)}/>')

    def rect(self, x, y, width, height, fill, radius=0, **style):
        box = attributes(x=x, y=y, width=width, height=height, rx=radius, fill=fill, **style)
        return self.add(f"<rect {box}/>")

    def text(self, words, x, y, size, colour=WHITE, font="heading", anchor="middle", fit=None,
             spacing=0, shadow=True, **style):
        """`y` is the middle of the capitals. The text shrinks to stay within the width `fit`."""
        family, weight, _, lean = FONTS[font]
        shrink = min(1, fit / text_width(words, size, font, spacing)) if fit and words else 1
        size, spacing = size * shrink, spacing * shrink
        capitals = -_typeface(font).getbbox("H", anchor="ls")[1] * size / 200
        face = attributes(y=capitals / 2, font_family=family, font_weight=weight, font_size=size,
                          text_anchor=anchor, letter_spacing=spacing)
        layers = [(1 + size / 30, {"fill": INK, "opacity": 0.45})] if shadow else []
        for drop, paint in [*layers, (0, {"fill": colour, **style})]:
            self.add(f'<text transform="matrix(1 0 {-lean} 1 {x} {y + drop})" {face} '
                     f'xml:space="preserve" {attributes(**paint)}>{escape(words)}</text>')
        return self

    def lines(self, words, x, y, size, colour=WHITE, font="body", leading=1.22, **options):
        """Lines separated by newlines; `y` is the middle of the block."""
        rows = words.split("\n")
        for index, row in enumerate(rows):
            offset = (index - (len(rows) - 1) / 2) * size * leading
            self.text(row, x, y + offset, size, colour, font, **options)
        return self

    def photo(self, file, x, y, width, height, crop=True, **style):
        """A PNG or JPEG (relative to assets/textures) filling the box, or fitted into it."""
        path = TEXTURES / file
        kind = "png" if path.suffix == ".png" else "jpeg"
        box = attributes(x=x, y=y, width=width, height=height, **style,
                         preserveAspectRatio="xMidYMid " + ("slice" if crop else "meet"))
        data = base64.b64encode(path.read_bytes()).decode()
        return self.add(f'<image {box} href="data:image/{kind};base64,{data}"/>')

    def put(self, other, x=0, y=0, scale=1, **style):
        """Draws another picture with its top left corner at x, y."""
        self._definitions.update(other._definitions)
        return self.add(f'<g {attributes(**style)}><g transform="translate({x} {y}) '
                        f'scale({scale})">{"".join(other._shapes)}</g></g>')

    def centre(self, other, x=None, y=None, scale=1, **style):
        """Draws another picture around x, y; by default around the middle."""
        x = self.width / 2 if x is None else x
        y = self.height / 2 if y is None else y
        return self.put(other, x - other.width * scale / 2, y - other.height * scale / 2, scale,
                        **style)

    def save(self, resource, sharpness=SHARPNESS, photo=False):
        """Writes assets/textures/RESOURCE.png, or an opaque .jpg for a `photo`."""
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" '
               f'height="{self.height}"><defs>{"".join(self._definitions.values())}</defs>'
               f'{"".join(self._shapes)}</svg>')
        png = subprocess.check_output(["rsvg-convert", "--unlimited", "--zoom", str(sharpness)],
                                      input=svg.encode())
        squeeze = (["convert", "-", "-strip", "-quality", "88", "jpg:-"] if photo else
                   ["pngquant", "--speed", "2", "--strip", "-"])
        target = TEXTURES / (resource.lower() + (".jpg" if photo else ".png"))
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(subprocess.check_output(squeeze, input=png))
        return self
