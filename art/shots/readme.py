"""The two sheets of screenshots in the README."""
from PIL import Image

from kit.driver import ROOT, screenshot

TILE = (640, 360)
COLUMNS = 3

SHEETS = {
    ("vantorel", "main"): [
        ["await Menu", "wait 2"],
        ["load LEVEL6", "ride to 120"],
        ["load LEVEL4", "ride to 397"],
        ["load LEVEL8", "ride to 262"],
        ["load LEVEL13", "ride to 262"],
        ["load LevelEditor", "wait 3", "tap 500 660", "wait 0.5", "drag 600 450 640 300"],
    ],
    ("pellwyn", "themed"): [
        ["await Menu", "wait 7"],
        ["await Menu", "load BikeSelection", *["tap NEXT_ITEM", "wait 2"] * 2],
        ["load Theme1_Level3", "ride to 138"],
        ["load Theme2_Level1", "ride to 150"],
        ["load Theme2_Level5", "ride to 200"],
        ["load Theme3_Level2", "ride to 140"],
    ],
}

folder = ROOT / "docs/screenshots"
folder.mkdir(exist_ok=True)
for (name, game), scripts in SHEETS.items():
    sheet = Image.new("RGB", (TILE[0] * COLUMNS, TILE[1] * len(scripts) // COLUMNS))
    for index, script in enumerate(scripts):
        row, column = divmod(index, COLUMNS)
        picture = screenshot(script, "--game", game).resize(TILE, Image.LANCZOS)
        sheet.paste(picture, (column * TILE[0], row * TILE[1]))
    sheet.save(folder / f"{name}.jpg", quality=86)
