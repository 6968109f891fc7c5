"""The main game's sound effects: the bike, the track, the menus and the editor."""
import numpy as np

from kit.audio import (band, curve, drive, mix, noise, resonate, reverb, save, strike, times, tone,
                       unit, wrapped)
from kit.foley import (blast, burst, chime, clang, engine, flutter, knock, run, scatter, thud,
                       whoosh)


def bike():
    save("bike/engine_idle", engine(22, 98, 0.35), -22, loop=True)
    save("bike/engine_high", engine(66, 135, 0.6), -19, loop=True)
    save("bike/land", mix((0, 1, thud(0.3, 68)), (0.01, 0.3, burst(0.25, 500, 3500)),
                          (0.03, 0.22, scatter(clang, 5, 0.14, 0.06, 500, 1100)),
                          (0.05, 0.1, whoosh(0.22, 3200, 1500))), -15)
    save("bike/crash", reverb(mix(
        (0, 1, thud(0.4, 58)), (0, 0.8, burst(0.35, 400, 6000)), (0.01, 0.7, clang(0.6, 235)),
        (0.05, 0.6, scatter(clang, 22, 1, 0.2, 280, 1200)), (0.3, 0.6, thud(0.3, 75)),
        (0.2, 0.25, whoosh(0.9, 2400, 1500, 700)), (0.62, 0.35, thud(0.25, 85))), 0.6, 0.2), -12)
    squeal = resonate(noise(2), (880, 70, 1), (1320, 80, 0.5), (1790, 80, 0.4))
    gravel = band(noise(2), 250, 3200) * (1 + flutter(2, 70))
    save("bike/skid", unit(gravel) + 0.7 * unit(squeal), -20, loop=True)
    save("bike/flip", reverb(mix((0, 1, whoosh(0.4, 350, 2400, 900)),
                                 (0.15, 0.7, run(chime, (7, 12, 19), 0.06, 0.5))), 0.7, 0.3), -15)


def track():
    turbine = tone(curve(1.1, 110, 330, 480, 560), 12) * strike(1.1, 0.12)
    save("effects/booster", reverb(mix(
        (0, 0.6, thud(0.25, 70)), (0, 1, whoosh(1.1, 400, 2200, 3400, 2400)), (0, 0.35, turbine),
        (0, 0.6, burst(1.2, 70, 600))), 0.6, 0.25), -13)
    save("effects/explosion", reverb(mix(
        (0, 1, blast(1.8)), (0.2, 0.18, scatter(knock, 30, 1.3, 0.06, 300, 1800))), 1.2, 0.3), -11)
    save("effects/firework", reverb(mix(
        (0, 0.25, whoosh(0.25, 1500, 4500)), (0.18, 1, blast(0.6)),
        (0.35, 0.45, scatter(knock, 90, 1.2, 0.012, 1400, 4000))), 1.2, 0.35), -14)
    save("effects/savepoint", reverb(mix(
        (0, 1, run(chime, (0, 7, 12, 16), 0.07, 0.7)), (0, 0.3, whoosh(0.4, 900, 4500))),
        1, 0.35), -15)
    coil = curve(0.6, 110, 260, 330, 360) * (1 + 0.14 * np.sin(2 * np.pi * 21 * times(0.6)))
    save("effects/jump_pad", mix(
        (0, 1, thud(0.2, 85)), (0, 0.4, clang(0.15, 420)), (0.02, 0.7, tone(coil, 7) * strike(0.6)),
        (0.03, 0.4, whoosh(0.5, 600, 3000))), -14)
    save("effects/wood_break", reverb(mix(
        (0, 0.7, thud(0.18, 105)), (0, 1, scatter(knock, 26, 0.13, 0.025, 600, 2400)),
        (0.08, 0.6, scatter(knock, 12, 0.65, 0.11, 190, 620))), 0.4, 0.2), -14)
    save("effects/brick_fall", reverb(mix(
        (0, 1, scatter(thud, 9, 0.9, 0.16, 70, 150)), (0, 0.2, burst(1.4, 700, 4500)),
        (0, 0.8, scatter(knock, 34, 1.2, 0.05, 450, 1600))), 0.5, 0.2), -14)
    motor = tone(curve(1.8, 55, 105, 112, 112, 112, 108, 65), 30) + 0.25 * noise(1.8)
    motor = resonate(motor, (220, 2, 1), (760, 6, 2), (1900, 8, 2))
    save("effects/lift", reverb(mix(
        (0, 0.8, clang(0.25, 170)), (0, 0.6, motor * curve(1.8, 0, 1, 1, 1, 1, 1, 1, 0)),
        (1.65, 0.7, thud(0.2, 80)), (1.65, 0.3, burst(0.4, 2500, 7000))), 0.4, 0.2), -17)
    stones = sum(np.roll(wrapped(scatter(knock, 14, 3, 0.09, 110, 480), 3), shift)
                 for shift in (0, 44000, 88000))
    ground = band(noise(3), 35, 150) * (1 + 0.7 * flutter(3, 10))
    save("effects/rumble", drive(ground, 2) + 0.35 * unit(stones), -18, loop=True)
    save("effects/finish", reverb(mix(
        (0, 0.7, blast(0.4)), (0.03, 0.8, run(chime, (0, 4, 7, 12, 16, 19), 0.07, 0.7)),
        (0.5, 1, run(chime, (0, 12, 16, 19, 24), 0.008, 1.5)),
        (0.45, 0.25, burst(1.6, 4500, 11000))), 1.4, 0.35), -13)


def menus():
    save("ui/click", mix((0, 1, knock(0.05, 1050)), (0, 0.5, thud(0.06, 190)),
                         (0.035, 0.6, knock(0.07, 1580))), -21)
    save("ui/whoosh", whoosh(0.38, 400, 2300, 800), -22)
    save("ui/coins", reverb(scatter(clang, 18, 0.6, 0.22, 1400, 2100), 0.4, 0.2), -18)
    save("ui/purchase", reverb(mix(
        (0, 0.7, scatter(knock, 7, 0.09, 0.04, 400, 1300)), (0, 0.5, thud(0.1, 130)),
        (0.11, 1, run(chime, (19, 24), 0.08, 0.9)),
        (0.2, 0.4, scatter(clang, 12, 0.5, 0.18, 1400, 2100))), 0.6, 0.25), -16)

    def buzz(hertz):
        reeds = tone(curve(0.22, hertz), 14) + tone(curve(0.22, hertz * 1.06), 14)
        return band(reeds, 120, 1600) * strike(0.22, 0.008) ** 0.5
    save("ui/denied", reverb(mix((0, 1, buzz(175)), (0.16, 1, buzz(131))), 0.25, 0.15), -18)


def editor():
    # The editor stops its one-shot sounds after half a second.
    save("editor/create", mix((0, 1, thud(0.13, 150)), (0, 0.6, knock(0.07, 700)),
                              (0.04, 0.5, run(chime, (7, 14), 0.06, 0.3))), -18)
    save("editor/delete", mix((0, 0.8, scatter(knock, 16, 0.18, 0.03, 500, 2200)),
                              (0, 0.7, whoosh(0.3, 3000, 900, 300)), (0.22, 0.8, thud(0.16, 95))),
         -18)
    servo = resonate(tone(curve(1, 96), 24) + 0.5 * noise(1), (190, 3, 1), (620, 5, 1.2))
    save("editor/grab", servo * (1 + 0.25 * np.sin(2 * np.pi * 6 * times(1))), -28, loop=True)
    teeth = [(0.02 + tooth / 14, 1 - 0.3 * (tooth % 2), clang(0.035, 620 + 70 * (tooth % 2)))
             for tooth in range(14)]
    save("editor/turn", wrapped(mix(*teeth), 1), -26, loop=True)


bike()
track()
menus()
editor()
