"""Riding surfaces, walls and floors. A riding surface is 4 m square and runs along U."""
import numpy as np

from kit.tiles import U, V, emboss, flat, lines, noise, over, per_cell, save, shade, step, stones

OFF_CENTRE = np.minimum(V, 1 - V) * 4  # metres
GRAIN = noise(160, seed=1)


def flagstones():
    joint, stone = stones(6, 5)
    height = step(joint, 0.12, 0.2)
    picture = shade(over(flat("#b0a4c4"), "#dcd0d4", stone), 0.015 * GRAIN + 0.02 * noise(18)
                    + 0.4 * emboss(height))
    picture = over(picture, "#5c5088", 1 - step(joint, 0.06, 0.04))
    moss = shade(over(flat("#2a8a7c"), "#4fb890", 0.4 + 0.25 * noise(14)), 0.03 * noise(90))
    picture = over(picture, moss, step(OFF_CENTRE + 0.1 * noise(12) - 0.5 * height, 1.3, 0.04))
    return over(picture, "#ff8a2a", step(noise(34, seed=4) + 0.3 * OFF_CENTRE, 3.2, 0.15))


def cracked_road():
    joint, slab = stones(3, 8)
    picture = shade(flat("#7a6c90"), 0.04 * GRAIN + 0.02 * noise(4, 10, 6) + 0.14 * (slab - 0.5))
    worn = step(noise(40, seed=7), -1.3, 0.8)
    picture = over(picture, "#f4ead0", lines(OFF_CENTRE / 4 - 0.44, 1, 0.025) * worn)
    picture = over(picture, "#ffc93c", lines(V, 1, 0.035) * lines(U, 1, 0.5) * worn)
    cracks = (1 - step(joint + 0.012 * noise(40), 0.022, 0.02)) * step(noise(3, seed=2), -0.6, 0.6)
    return over(shade(picture, -0.3 * emboss(cracks)), "#30203c", cracks)


def boardwalk():
    u = U + 0.002 * noise(6, 3, 3)
    picture = shade(over(flat("#94684c"), "#d0a070", per_cell(8, 1, 5, u=u)),
                    0.05 * noise(110, 4, 2) + 0.015 * GRAIN)
    picture = over(picture, "#5fa040", 0.8 * step(OFF_CENTRE + 0.25 * noise(9, seed=3), 1.8, 0.4))
    nails = lines(U + 1 / 32, 16, 0.01) * lines(OFF_CENTRE / 4 - 0.36, 1, 0.01)
    return over(shade(picture, 0.16 * lines(u - 0.011, 8, 0.007)), "#2c1c2c", lines(u, 8, 0.013)
                + nails)


def masonry():
    """Nearly white, to be coloured by the vertices."""
    u, v = U + np.floor(V * 8) % 2 / 8 + 0.002 * noise(14), V + 0.002 * noise(14, seed=2)
    mortar = np.maximum(lines(u, 4, 0.012), lines(v, 8, 0.012))
    return shade(flat("#f4f4f4"), -0.24 * per_cell(4, 8, 3, u, v)
                 + 0.025 * noise(24) - 0.5 * mortar - 0.25 * emboss(mortar))


def turf():
    """Nearly white, likewise."""
    return shade(flat("#e8e8e8"),
                 0.09 * step(noise(6, seed=3), 0.3, 0.25) - 0.12 * step(noise(11, seed=5), 1, 0.2)
                 + 0.03 * noise(90) + 0.12 * step(noise(60, seed=4), 2.2, 0.3))


def ooze():
    swirl = np.sin(2.6 * noise(3.5, seed=4))
    picture = over(over(flat("#3fa82c"), "#6fd42c", step(swirl, 0, 0.5)), "#b4f44a",
                   step(swirl, 0.93, 0.08))
    froth = noise(26, seed=6)
    return over(over(picture, "#e4ff9a", step(froth, 2.3, 0.15)), "#7fdc34",
                step(froth, 2.75, 0.15))


for texture in (flagstones, cracked_road, boardwalk, masonry, turf, ooze):
    save(f"themed/{texture.__name__}", texture())
