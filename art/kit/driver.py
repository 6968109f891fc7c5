"""Photographs of the running game. These need build/vantorel-drive."""
import subprocess
import tempfile
from pathlib import Path

from PIL import Image

ROOT = Path(__file__).resolve().parents[2]


def play(lines, *options):
    """Runs a script and returns what it printed."""
    return subprocess.check_output([ROOT / "build/vantorel-drive", *options], cwd=ROOT, text=True,
                                   input="\n".join(lines))


def screenshot(lines, *options, how=""):
    """The picture on screen at the end of a script; `how` is the rest of the `shot` line."""
    with tempfile.NamedTemporaryFile(suffix=".png") as file:
        play([*lines, f"shot {file.name} {how}"], *options)
        return Image.open(file.name).convert("RGB")


def photograph_bike(lines, view, *options):
    """`view` is the eye and the point looked at, both from the bike, and the field of view."""
    eye, target, field_of_view = view
    bike = [float(word) for word in play([*lines, "print pos body"], *options).split()]
    points = " ".join(str(a + b) for point in (eye, target) for a, b in zip(bike, point))
    return screenshot(lines, *options, how=f"bare from {points} {field_of_view}")
