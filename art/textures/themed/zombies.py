"""The zombie's skins: clerk, convict and sewer worker. Each stuff has a column, head at the top."""
from PIL import Image, ImageDraw

from kit.tiles import TEXTURES

SIZE, COLUMN = 128, 16
# Skin, shirt, trousers, brain, teeth, eyes, tie and hollows; a pair of colours makes stripes.
SKINS = [
    ["#7fd04a", "#e8e4f0", "#5a4a9c", "#ff7fa8", "#fff6d8", "#fff7a8", "#e0203c", "#2a1430"],
    [
        "#7fd0d8", ("#f4f0e8", "#30284a"), ("#f4f0e8", "#30284a"), "#ff7fa8", "#fff6d8", "#ffe14a",
        "#ff7f17", "#2a1430"
    ],
    [
        "#b890e8", ("#ff8a1a", "#ffe84a"), "#2f7fb8", "#9dff2e", "#fff6d8", "#d8ffb0", "#30284a",
        "#2a1430"
    ],
]

(TEXTURES / "themed").mkdir(exist_ok=True)
for number, skin in enumerate(SKINS, 1):
    image = Image.new("RGB", (SIZE, SIZE))
    for column, stuff in enumerate(skin):
        for y in range(SIZE):
            colour = stuff if isinstance(stuff, str) else stuff[y // 5 % 2]
            ImageDraw.Draw(image).line((column * COLUMN, y, (column + 1) * COLUMN, y), colour)
    image.save(TEXTURES / f"themed/zombie{number}.png")
