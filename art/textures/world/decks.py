"""Riding surfaces. A tile is 4 m square; the track runs along U with its middle at V = 0."""
import numpy as np

from kit.tiles import U, V, emboss, flat, lines, noise, over, per_cell, save, shade, step, stones

OFF_CENTRE = np.minimum(V, 1 - V) * 4  # metres
GRAIN = noise(160, seed=1)


def tyre_tracks(seed):
    def track(offset, number):
        across = np.abs((V + 0.5) % 1 - 0.5 - offset - 0.006 * noise(1.5, 0.1, seed + number))
        knobs = step(np.sin((U + across * 0.8) * 2 * np.pi * 36), -0.2, 0.6)
        return (1 - step(across, 0.02, 0.008)) * (0.35 + 0.65 * knobs)
    tracks = sum(track(offset, i) for i, offset in enumerate((-0.16, -0.03, 0.06, 0.2)))
    return np.clip(tracks, 0, 1) * step(noise(3, 5, seed), -0.7, 1.5)


def trail(loose, packed, rut, speck, seed):
    """Loose ground with a ridden line down the middle."""
    ridden = 1 - step(OFF_CENTRE + 0.16 * noise(5, 12, seed), 1.3, 0.5)
    picture = over(flat(loose), packed, ridden * (0.8 + 0.2 * noise(2, 30, seed)))
    picture = over(picture, rut, tyre_tracks(seed) * 0.6)
    pebbles = step(noise(42, seed=seed), 2.7 - 0.6 * (1 - ridden), 0.3)
    picture = over(picture, speck, pebbles * 0.8)
    return shade(picture, 0.012 * GRAIN + 0.035 * emboss(noise(22, seed=seed + 1))
                 + 0.16 * emboss(pebbles))


def planks(dark, light, gap):
    picture = over(flat(dark), light, per_cell(12, 1, 3))
    picture = shade(picture, 0.04 * noise(130, 4, 2) + 0.015 * GRAIN
                    - 0.1 * (1 - step(OFF_CENTRE + 0.15 * noise(4, 20), 0.6, 0.8)))
    nails = lines(U + 1 / 48, 24, 0.008) * lines(OFF_CENTRE / 4 - 0.4, 1, 0.008)
    picture = shade(picture, 0.14 * lines(U - 0.007, 12, 0.005))
    return over(picture, gap, lines(U, 12, 0.008) + nails * 0.8)


def tread_plate():
    u, v = (U * 24) % 1 - 0.5, (V * 24) % 1 - 0.5
    turn = np.where((np.floor(U * 24) + np.floor(V * 24)) % 2, 1, -1)
    studs = 1 - step(np.hypot((u + v * turn) / 0.7, (u - v * turn) / 0.2), 0.9, 0.5)
    picture = over(flat("#7d8aa6"), "#98a5bf", per_cell(2, 2, 4, v=V + 0.25))
    picture = shade(picture, 0.08 * studs + 0.18 * emboss(studs) + 0.03 * noise(3, 14, 5))
    return over(picture, "#2c3450", lines(U, 2, 0.007) + lines(V + 0.25, 2, 0.005))


def asphalt():
    wear = 0.025 * noise(3, 12, 6) - 0.16 * tyre_tracks(2)
    picture = shade(flat("#5a6278"), 0.045 * GRAIN + wear)
    worn = step(noise(60, seed=7), -1.8, 1)
    picture = over(picture, "#f4f1ea", lines(OFF_CENTRE / 4 - 0.44, 1, 0.025) * worn)
    return over(picture, "#ffc93c", lines(V, 1, 0.03) * lines(U, 1, 0.45) * worn)


def grass():
    picture = over(flat("#2fbf80"), "#8cec7a", 0.5 + 0.16 * noise(5) + 0.14 * noise(40, seed=2))
    picture = shade(picture, 0.06 * emboss(noise(60, seed=3)))
    return over(picture, "#fff6c8", step(noise(55, seed=4), 3, 0.3))


def cobbles():
    joint, stone = stones(8, 2)
    picture = over(over(flat("#fff2d8"), "#ecc8b8", stone), "#cfc4f0", step(stone, 0.85, 0.01))
    height = step(joint, 0.12, 0.2)
    picture = shade(picture, 0.012 * GRAIN + 0.015 * noise(20) + 0.35 * emboss(height))
    picture = over(picture, "#8a72b8", 1 - step(joint, 0.06, 0.04))
    return over(picture, grass(), step(OFF_CENTRE + 0.07 * noise(16) - 0.3 * height, 1.4, 0.04))


save("world/dirt", trail("#f4c07c", "#b86a3a", "#8a4a28", "#fbdcae", 1))
save("world/piste", trail("#dcecfc", "#9ccaf0", "#4f8cd0", "#ffffff", 2))
save("world/planks", planks("#c4854a", "#ecba78", "#4a2a18"))
save("world/pale-planks", planks("#cfc8c8", "#ffffff", "#504058"))
save("world/plate", tread_plate())
save("world/asphalt", asphalt())
save("world/grass", grass())
save("world/cobbles", cobbles())
