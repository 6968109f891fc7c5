"""The particle sprites: white or pale grey with straight alpha, for an emitter to tint."""
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw

FOLDER = Path(__file__).resolve().parents[2] / "assets/textures/particles"
CANVAS = 512
random = np.random.default_rng(3)
Y, X = np.mgrid[1:-1:CANVAS * 1j, -1:1:CANVAS * 1j]
RADIUS, ANGLE = np.hypot(X, Y), np.arctan2(Y, X)


def ramp(value, zero, one):
    t = np.clip((value - zero) / (one - zero), 0, 1)
    return t * t * (3 - 2 * t)


def clouds(cells):
    """Three octaves of smooth noise about zero."""
    def octave(count):
        grid = Image.fromarray(random.uniform(-1, 1, (count, count)).astype(np.float32))
        return np.asarray(grid.resize((CANVAS, CANVAS), Image.BICUBIC))
    return sum(octave(cells << index) / 2 ** index for index in range(3))


def polygon(*corners):
    mask = Image.new("F", (CANVAS, CANVAS))
    ImageDraw.Draw(mask).polygon([((1 + x) * CANVAS / 2, (1 - y) * CANVAS / 2)
                                  for x, y in corners], fill=1)
    return np.asarray(mask)


def discs(circles):
    """How deep each pixel lies in the nearest of the circles (x, y, radius)."""
    return np.max([radius - np.hypot(X - x, Y - y) for x, y, radius in circles], axis=0)


def save(name, size, alpha, shade=1):
    def channel(values):
        values = np.clip(np.broadcast_to(values, X.shape), 0, 1)
        cell = CANVAS // size
        return np.uint8(values.reshape(size, cell, size, cell).mean(axis=(1, 3)) * 255 + 0.5)
    grey = channel(shade)
    Image.fromarray(np.dstack([grey, grey, grey, channel(alpha)])).save(
        FOLDER / f"{name}.png", optimize=True)


def flake():
    folded = np.abs((ANGLE + np.pi / 6) % (np.pi / 3) - np.pi / 6)
    along, across = RADIUS * np.cos(folded), RADIUS * np.sin(folded)
    arms = (across < 0.055) & (along < 0.9)
    for start, reach in (0.32, 0.2), (0.58, 0.17):
        arms |= (np.abs(along - start - 0.7 * across) < 0.055) & (across < reach)
    return np.maximum(arms, 0.45 * ramp(RADIUS, 0.9, 0))


def splat():
    circles = [(0, 0, 0.36)]
    for angle in np.linspace(0, 2 * np.pi, 8, endpoint=False) + random.uniform(-0.3, 0.3, 8):
        reach, drop = random.uniform(0.3, 0.62), random.uniform(0.03, 0.085)
        along = [(t * reach, 0.3 - 0.36 * t * reach) for t in np.linspace(0.3, 1, 12)]
        circles += [(distance * np.cos(angle), distance * np.sin(angle), radius)
                    for distance, radius in along + [(0.55 + reach / 2, drop)]]
    return discs(circles) + 0.03 * clouds(8)


FOLDER.mkdir(parents=True, exist_ok=True)
save("soft", 64, ramp(RADIUS, 0.98, 0) ** 1.4)
billows = clouds(6)
save("smoke", 128, ramp(RADIUS + 0.15 * billows, 0.85, 0.25) * ramp(RADIUS, 0.98, 0.8)
     * (0.85 + 0.12 * billows), 0.88 + 0.1 * Y + 0.07 * billows)
clods = discs([(-0.15, 0.05, 0.42), (0.52, 0.42, 0.2), (0.45, -0.45, 0.24), (-0.5, -0.6, 0.13),
               (-0.3, 0.7, 0.11), (0.76, -0.02, 0.08)]) + 0.05 * clouds(9)
save("dirt", 64, ramp(clods, 0, 0.03), 0.8 + 0.14 * clouds(7) + 0.1 * Y)
rays = np.exp(-np.abs(X) * 22) + np.exp(-np.abs(Y) * 22)
save("spark", 64, (rays + 1.6 * np.exp(-(RADIUS / 0.26) ** 2)) * ramp(RADIUS, 0.98, 0.1))
star = polygon(*[((0.4 if n % 2 else 0.88) * np.sin(n * np.pi / 5),
                  (0.4 if n % 2 else 0.88) * np.cos(n * np.pi / 5)) for n in range(10)])
save("star", 128, np.maximum(star, 0.6 * ramp(RADIUS, 0.98, 0.1)),
     1 - 0.12 * star * (np.sin(5 * (ANGLE - np.pi / 2)) > 0))
lick = X + 0.1 * (Y + 0.6) * (np.sin(5 * Y) + 0.8 * clouds(6))
width = 0.62 * np.clip((0.98 - Y) / 1.35, 0.01, 1)
save("flame", 128, ramp(np.hypot(lick / width, np.minimum(Y + 0.35, 0) / 0.58), 1.05, 0.3)
     * ramp(Y, 0.95, 0.1))
save("ring", 128, ramp(RADIUS, 0.96, 0.86) * (0.35 * ramp(RADIUS, 0.4, 0.85)
                                              + 0.65 * ramp(RADIUS, 0.76, 0.86)))
save("streak", 64, 1.3 * ramp(np.hypot(X, Y / 0.22), 0.98, 0))
save("flake", 64, flake())
save("confetti", 64, (np.abs(X + 0.14 * np.sin(3 * Y)) < 0.42) & (np.abs(Y + 0.15 * X) < 0.8),
     0.88 + 0.12 * np.cos(3 * Y))
puddle = splat()
save("splat", 128, ramp(puddle, 0, 0.015), 0.78 + 0.22 * ramp(puddle, 0, 0.12))
TIP, FOOT = (0.15, 0.92), (-0.1, -0.88)
save("shard", 64, polygon(TIP, (0.5, -0.25), FOOT, (-0.45, -0.4)),
     1 - 0.28 * polygon(TIP, (0.9, 0.9), (0.9, -0.9), FOOT, (0.05, -0.3)))
