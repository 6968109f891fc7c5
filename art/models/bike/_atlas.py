"""Where each piece of the bike and rider lies in its livery texture.

The models take their texture coordinates from here and the liveries paint to it.
"""
from dataclasses import dataclass, field

# Plain colours, in a strip along the bottom edge of every sheet.
SWATCHES = ("base", "second", "accent", "dark", "anodised", "white", "black", "steel")
SWATCH_HEIGHT = 16
GUTTER = 3  # pixels at a region's edge that no face uses, so that neighbours do not bleed in


@dataclass(frozen=True)
class Patch:
    """A rectangle of one material's texture; calling it maps the unit square into it."""
    material: str
    left: float = 0
    bottom: float = 0
    width: float = 0
    height: float = 0

    def __call__(self, u, v):
        return self.left + u * self.width, self.bottom + v * self.height


@dataclass(frozen=True)
class Sheet:
    material: str
    path: str  # below assets/textures, with {n} for the livery's number
    size: int
    regions: dict = field(default_factory=dict)  # name: pixel x, y from the top left, width, height

    def __getitem__(self, name):
        if name in SWATCHES:
            middle = (SWATCHES.index(name) + 0.5) / len(SWATCHES)
            return Patch(self.material, middle, SWATCH_HEIGHT / 2 / self.size)
        x, y, width, height = self.regions[name]
        pixels = (x + GUTTER, self.size - y - height + GUTTER,
                  width - 2 * GUTTER, height - 2 * GUTTER)
        return Patch(self.material, *(value / self.size for value in pixels))


BODY = Sheet("seatbottom", "bikes/bike{n}/seatbottom{n}", 512, {
    "right shroud": (0, 0, 256, 176), "left shroud": (256, 0, 256, 176),
    "right plate": (0, 176, 256, 144), "left plate": (256, 176, 256, 144),
    "tail": (0, 320, 512, 176)})
FRONT = Sheet("frontfork", "bikes/bike{n}/frontfork{n}", 256, {
    "mudguard": (0, 0, 256, 96), "front plate": (0, 96, 128, 144), "guard": (128, 96, 128, 64)})
SEAT = Sheet("seat", "bikes/bike{n}/seat{n}", 128, {"seat cover": (0, 0, 128, 112)})
ARM = Sheet("fork", "bikes/bike{n}/fork{n}", 256, {
    "right arm": (0, 0, 256, 48), "left arm": (0, 48, 256, 48), "disc": (0, 96, 144, 144)})
ENGINE = Sheet("engine", "bikes/bike{n}/engine{n}", 128, {
    "engine cover": (0, 0, 64, 64), "radiator": (64, 0, 64, 64)})
SILENCER = Sheet("silencenprote", "bikes/bike{n}/silencer{n}", 128, {
    "can": (0, 0, 128, 80), "pipe": (0, 80, 128, 32)})
HANDLE = Sheet("handl_rod", "bikes/bike{n}/handle{n}", 128, {"hand guard": (0, 0, 128, 64)})
HELMET = Sheet("helmet", "helmets/helmet{n}", 256, {
    "shell": (0, 0, 256, 176), "peak": (0, 176, 128, 64), "lens": (128, 176, 128, 64)})
JACKET = Sheet("jacket", "jersey/jersy{n}", 512, {
    "torso": (0, 0, 512, 304), "sleeve": (0, 304, 352, 192), "glove": (352, 304, 160, 192)})
TROUSERS = Sheet("trousers", "pants/pant{n}", 256, {
    "leg": (0, 0, 256, 160), "boot": (0, 160, 128, 80), "foot": (128, 160, 64, 80),
    "waist": (192, 160, 64, 80)})

SHEETS = (BODY, FRONT, SEAT, ARM, ENGINE, SILENCER, HANDLE, HELMET, JACKET, TROUSERS)
LIVERY_NUMBERS = range(1, 10)
