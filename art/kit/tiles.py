"""Seamless textures. A field is SIZE x SIZE numbers; a picture adds an axis for colour."""
from pathlib import Path

import numpy as np
from PIL import Image

TEXTURES = Path(__file__).resolve().parents[2] / "assets/textures"
SIZE = 512
# U runs to the right and V down, both from 0 to 1.
U, V = np.meshgrid(*[(np.arange(SIZE) + 0.5) / SIZE] * 2)


def noise(across, down=None, seed=0):
    """Smooth noise with about that many features each way, mean 0 and deviation 1."""
    waves = np.fft.fftfreq(SIZE, 1 / SIZE)
    kept = np.exp(-(waves[None, :] / across) ** 2 - (waves[:, None] / (down or across)) ** 2)
    white = np.random.default_rng(seed).normal(size=(SIZE, SIZE))
    field = np.fft.ifft2(np.fft.fft2(white) * kept).real
    return (field - field.mean()) / field.std()


def step(field, edge, softness):
    """0 below the edge and 1 above it."""
    return np.clip((field - edge) / softness + 0.5, 0, 1)


def lines(coordinate, count, width):
    """1 on `count` even lines, the first at 0; `width` is a share of the whole tile."""
    distance = np.abs((coordinate * count + 0.5) % 1 - 0.5) / count
    return 1 - step(distance, width / 2, 1.2 / SIZE)


def per_cell(columns, rows, seed=0, u=U, v=V):
    """A random number from 0 to 1 for each cell of a grid."""
    values = np.random.default_rng(seed).random((rows, columns))
    row, column = np.floor(v * rows).astype(int), np.floor(u * columns).astype(int)
    return values[row % rows, column % columns]


def stones(count, seed=0):
    """Irregular cells: the distance from the nearest joint, and a random number for each cell."""
    chance = np.random.default_rng(seed)
    grid = np.stack(np.meshgrid(range(count), range(count)), -1).reshape(-1, 2)
    centres = (grid + chance.uniform(0.1, 0.9, grid.shape)) / count
    distances = np.stack([np.hypot((U - x + 0.5) % 1 - 0.5, (V - y + 0.5) % 1 - 0.5)
                          for x, y in centres])
    nearest = np.partition(distances, 1, axis=0)
    return (nearest[1] - nearest[0]) * count, chance.random(len(centres))[distances.argmin(0)]


def flat(colour):
    return np.ones((SIZE, SIZE, 1)) * [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]


def over(picture, colour, cover):
    """Lays a colour or another picture over the picture, as thickly as the field `cover` says."""
    top = flat(colour) if isinstance(colour, str) else colour
    return picture + (top - picture) * np.clip(cover, 0, 1)[..., None]


def shade(picture, amount):
    return picture * (1 + amount)[..., None]


def emboss(field):
    """The light and shadow of a height field."""
    return field - np.roll(field, (2, 2), (0, 1))


def save(path, picture, size=SIZE):
    """Writes assets/textures/PATH.jpg."""
    target = TEXTURES / f"{path}.jpg"
    target.parent.mkdir(parents=True, exist_ok=True)
    image = Image.fromarray((np.clip(picture, 0, 1) * 255).astype(np.uint8))
    image.resize((size, size), Image.LANCZOS).save(target, quality=88, subsampling=0)
