"""Floors, cliffs and walls. Most are nearly white, to be coloured by the vertices."""
import numpy as np

from kit.tiles import U, V, emboss, flat, lines, noise, over, per_cell, save, shade, step, stones

WHITE = flat("#f4f4f4")
GRAIN = noise(160, seed=1)


def ripples():
    crests = np.sin(2 * np.pi * (U * 9 + V * 4) + 2.2 * noise(3, seed=2))
    depth = step(noise(2.5, seed=3), -0.3, 2)
    return shade(WHITE, 0.04 * crests * depth + 0.01 * GRAIN - 0.12 * step(noise(70), 2.9, 0.3))


def snow():
    drifts = 0.1 * noise(3) + 0.8 * emboss(noise(7, 12, 4))
    return over(flat("#ffffff"), "#b8d4f6", 0.3 + drifts + 0.04 * GRAIN)


def strata():
    warped = V + 0.012 * noise(4, 3, 5)
    picture = over(flat("#c85a32"), "#f0a060", per_cell(1, 14, 6, v=warped))
    picture = over(picture, "#f9d09a", step(per_cell(1, 28, 7, v=warped), 0.88, 0.01) * 0.7)
    return shade(picture, 0.025 * noise(8, 70, 8) + 0.015 * GRAIN - 0.16 * lines(warped, 14, 0.005))


def facets():
    joint, cell = stones(5, 3)
    return shade(WHITE, -0.16 * cell - 0.08 * step(joint, 0.3, 0.8) + 0.015 * noise(30, 8)
                 + 0.16 * (1 - step(joint, 0.03, 0.03)))


def paving(joint):
    return shade(WHITE, -0.12 * per_cell(4, 4, 2) + 0.02 * noise(6) + 0.02 * GRAIN
                 - 0.35 * np.maximum(lines(U, 4, joint), lines(V, 4, joint)))


def slabs():
    return over(paving(0.004) * 0.7, "#ffe060", lines(V - 0.125, 1, 0.012) * lines(U, 4, 0.15))


def water():
    swell = noise(7, 22, 9)
    return over(shade(flat("#8090b0"), 0.08 * swell), "#ffffff", step(swell, 1.7, 0.5))


def corrugated():
    """One container high."""
    ribs = np.clip(np.sin(U * 2 * np.pi * 8) * 2, -1, 1)
    picture = shade(WHITE, 0.1 * ribs - 0.1 + 0.02 * noise(14, 2))
    return over(over(picture, "#e4e4e4", lines(V, 1, 0.14)), "#505050", lines(V, 1, 0.025))


def panes(columns, rows, pier, spandrel):
    return (1 - lines(U, columns, pier / columns)) * (1 - lines(V, rows, spandrel / rows))


def glass_wall():
    sheen = 0.45 + 0.3 * np.sin(2 * np.pi * (U + V)) + 0.45 * (per_cell(8, 6, 1) - 0.5)
    return over(flat("#c4dcf4"), over(flat("#2860b0"), "#a0d8fa", sheen), panes(8, 6, 0.05, 0.12))


def brick_wall():
    wall = shade(WHITE, 0.012 * noise(40) - 0.14 * lines(V, 6, 0.012))
    glass = over(flat("#27477e"), "#86c4f4", per_cell(6, 6, 2) * 0.6 + 0.5 - (V * 6) % 1 * 0.7)
    return over(over(wall, "#ffffff", panes(6, 6, 0.36, 0.36)), glass, panes(6, 6, 0.46, 0.46))


def night_wall():
    light = over(flat("#ffd27a"), "#bfe8ff", step(per_cell(8, 8, 4), 0.7, 0.01))
    rooms = over(flat("#2a3468"), light, step(per_cell(8, 8, 3), 0.62, 0.3))
    return over(flat("#1a2050"), rooms, panes(8, 8, 0.35, 0.5))


for name, picture in (("ripples", ripples()), ("snow", snow()), ("strata", strata()),
                      ("facets", facets()), ("slabs", slabs()), ("glass-wall", glass_wall()),
                      ("brick-wall", brick_wall()), ("paving", paving(0.008))):
    save(f"world/{name}", picture)
for name, picture in (("water", water()), ("corrugated-wall", corrugated()),
                      ("night-wall", night_wall())):
    save(f"world/{name}", picture, 256)
