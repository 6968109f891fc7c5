"""Every texture of the nine liveries of bike, helmet, jacket and trousers."""
import subprocess
from pathlib import Path

from models.bike._atlas import SHEETS, SWATCH_HEIGHT, SWATCHES
from textures.liveries import _bike, _rider
from textures.liveries._catalogue import LIVERIES
from textures.liveries._markup import element, fitted, rect

TEXTURES = Path(__file__).resolve().parents[3] / "assets/textures"
PAINTERS = _bike.PAINTERS | _rider.PAINTERS


def drawing(sheet, livery):
    step = sheet.size / len(SWATCHES)
    layers = [rect(0, 0, sheet.size, sheet.size, livery.base)]
    layers += [fitted(box, *PAINTERS[name](livery)) for name, box in sheet.regions.items()]
    layers += [rect(index * step, sheet.size - SWATCH_HEIGHT, step, SWATCH_HEIGHT,
                    getattr(livery, name)) for index, name in enumerate(SWATCHES)]
    return element("svg", "".join(layers), xmlns="http://www.w3.org/2000/svg",
                   width=sheet.size, height=sheet.size)


def piped(command, data):
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


for number, livery in enumerate(LIVERIES, start=1):
    for sheet in SHEETS:
        target = TEXTURES / f"{sheet.path.format(n=number)}.png"
        target.parent.mkdir(parents=True, exist_ok=True)
        picture = piped(["rsvg-convert"], drawing(sheet, livery).encode())
        target.write_bytes(piped(["pngquant", "--nofs", "--strip", "-"], picture))
