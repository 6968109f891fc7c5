"""The soft dot that snow, dust and fireflies are drawn with."""
from PIL import Image

from kit.tiles import TEXTURES

mote = Image.new("RGBA", (32, 32), "white")
cover = Image.radial_gradient("L").point(lambda distance: (176 - distance) * 2.6)
mote.putalpha(cover.resize(mote.size))
mote.save(TEXTURES / "world/mote.png")
