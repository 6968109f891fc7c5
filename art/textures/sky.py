"""What hangs in the sky: sun, moon, a star and four clouds, all pale for a sky to tint."""
from pathlib import Path

import numpy as np
from PIL import Image

FOLDER = Path(__file__).resolve().parents[2] / "assets/textures/sky"
DISC = 1 / 3  # of a picture's width; the rest holds the halo
CLOUD_SIZE = (640, 192)
CRATERS = [(-.35, .3, .3), (.3, -.38, .22), (.42, .3, .16), (-.25, -.45, .13), (.05, .02, .1),
           (.08, .66, .12), (-.7, -.15, .11), (.7, -.08, .08)]
random = np.random.default_rng(11)


def ramp(value, zero, one):
    t = np.clip((value - zero) / (one - zero), 0, 1)
    return t * t * (3 - 2 * t)


def square(size):
    """The x and y of each pixel, from -1 to 1 with y up."""
    y, x = np.mgrid[1:-1:size * 1j, -1:1:size * 1j]
    return x, y


def save(name, shade, alpha):
    grey = np.broadcast_to(shade, alpha.shape)
    channels = np.uint8(np.clip(np.dstack([grey, grey, grey, alpha]), 0, 1) * 255 + 0.5)
    Image.fromarray(channels).save(FOLDER / f"{name}.png", optimize=True)


def disc_with_halo(radius, strength):
    halo = strength * np.clip((1 - radius) / (1 - DISC), 0, 1) ** 2.6
    return np.maximum(ramp(radius, DISC + 0.008, DISC - 0.008), halo)


def moon():
    x, y = square(384)
    radius = np.hypot(x, y)
    shade = 1 - 0.16 * ramp(np.hypot(x / DISC - 0.3, y / DISC - 0.25), 0.7, 1.4)
    for across, up, size in CRATERS:
        shade -= 0.13 * ramp(np.hypot(x / DISC - across, y / DISC - up), size + 0.03, size - 0.03)
    save("moon", np.where(radius < DISC + 0.008, shade, 0.95), disc_with_halo(radius, 0.32))


def cloud(tallness):
    """Rows of puffs on a flat base, the nearer rows lower; each puff is lit from above."""
    width, height = CLOUD_SIZE
    y, x = np.mgrid[height:0:-1, 0:width].astype(float)
    shade, alpha = np.ones(x.shape), np.zeros(x.shape)
    base, peak = 0.1 * height, random.uniform(0.38, 0.62)
    for scale, count in ((1, 9), (0.62, 11), (0.36, 13)):
        for place in random.permutation(np.linspace(0.09, 0.91, count)):
            swell = np.exp(-((place - peak) / 0.24) ** 2)
            top = height * (0.13 + 0.7 * swell * tallness * scale) * random.uniform(0.85, 1.1)
            radius = top * random.uniform(0.48, 0.6)
            centre = (place + random.uniform(-0.015, 0.015)) * width, base + top - radius
            across, up = (x - centre[0]) / 1.35, y - centre[1]
            inside = ramp(np.hypot(across, up), radius + 1.5, radius - 1.5)
            lit = 0.93 + 0.07 * ramp(up + 0.3 * across, -0.5 * radius, 0.7 * radius)
            shade += (lit - shade) * inside
            alpha = np.maximum(alpha, inside)
    return shade, alpha * ramp(y, base - 4, base + 16)


FOLDER.mkdir(parents=True, exist_ok=True)
save("sun", 1, disc_with_halo(np.hypot(*square(256)), 0.75))
save("star", 1, ramp(np.hypot(*square(16)), 0.9, 0.1) ** 2)
moon()
shades, alphas = zip(*(cloud(tallness) for tallness in (1, 0.55, 0.85, 0.4)))
save("clouds", np.vstack(shades), np.vstack(alphas))
