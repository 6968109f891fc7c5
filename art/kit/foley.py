"""The building blocks of sound effects: things struck, shaken, blown and fired."""
import numpy as np

from kit.audio import (band, curve, drive, mix, noise, random, resonate, samples, strike, sweep,
                       times, tone, unit, wrapped)


def pitch(semitones):
    """Counted from the C above middle C."""
    return 523.25 * 2 ** (semitones / 12)


def burst(seconds, low, high):
    return band(noise(seconds), low, high) * strike(seconds)


def thud(seconds, hertz):
    body = tone(hertz * (1 + 1.5 * np.exp(-times(seconds) * 40))) * strike(seconds)
    return drive(mix((0, 1, body), (0, 0.5, burst(seconds / 2, 80, hertz * 9))), 1.8)


def _struck(seconds, hertz, ratios, scratch):
    """An object's modes, the higher ones weaker and shorter, and the noise of the contact."""
    modes = []
    for index, ratio in enumerate(ratios):
        life = seconds / (1 + 0.45 * index)
        if hertz * ratio < 16000:
            modes.append((0, 0.7 ** index, tone(curve(life, hertz * ratio)) * strike(life, 0.001)))
    return mix(*modes, (0, scratch, burst(0.025, hertz, hertz * 6)))


def knock(seconds, hertz):
    return _struck(seconds, hertz, (1, 1.58, 2.31, 3.47, 4.9), 1.4)


def clang(seconds, hertz):
    return _struck(seconds, hertz, (2.76, 1, 4.07, 1.51, 5.43, 2.79, 6.8, 8.9), 1)


def chime(seconds, hertz):
    return _struck(seconds, hertz, (1, 2.005, 1.004, 3.01, 4.16, 5.43), 0.25)


def toll(seconds, hertz):
    return _struck(seconds, hertz, (1, 2, 1.19, 0.5, 3.01, 1.5, 4.1, 5.4), 0.5)


def run(instrument, semitones, gap, ring):
    """Plays notes one after another."""
    return mix(*[(index * gap, 1, instrument(ring, pitch(note)))
                 for index, note in enumerate(semitones)])


def scatter(instrument, count, seconds, ring, low, high):
    """Pieces that fall at random, ever fewer and weaker."""
    return mix(*[(when * seconds, (1 - 0.85 * when) * random.uniform(0.4, 1),
                  instrument(ring * random.uniform(0.6, 1.4), random.uniform(low, high)))
                 for when in random.random(count) ** 1.6])


def whoosh(seconds, *pitches):
    air = sweep(noise(seconds), curve(seconds, *pitches), 2.5)
    return band(air, 100, 6000) * curve(seconds, 0, 0.7, 1, 0.45, 0.15, 0) ** 1.5


def blast(seconds):
    roar = sweep(noise(seconds), 70 + 1400 * np.exp(-times(seconds) * 6), 0.9) * strike(seconds)
    return drive(mix((0, 1, band(roar, 30, 2500)), (0, 0.7, thud(seconds / 2, 48)),
                     (0, 0.5, burst(0.12, 600, 7000))), 3)


def flutter(seconds, rate):
    """A random wobble between -1 and 1 that loops."""
    return unit(band(noise(seconds), rate / 3, rate))


def voice(seconds, pitches, vowels):
    """A rough throat; `vowels` lists the (first, second) formants that the mouth moves through."""
    cords = tone(curve(seconds, *pitches) * (1 + 0.07 * flutter(seconds, 25)), 40)
    cords = cords * (1 + 0.6 * flutter(seconds, 60)) + 0.12 * noise(seconds)
    first, second = (sweep(cords, curve(seconds, *formant), 6) for formant in zip(*vowels))
    return drive(first + 0.6 * second, 1.6) * curve(seconds, 0, 1, 1, 0.9, 0.9, 0.7, 0.4, 0)


def engine(firings, pipe, rasp, seconds=3):
    """A loop of one cylinder firing `firings` times a second into an exhaust tuned to `pipe`."""
    period = 1 / firings
    drift = flutter(seconds, 3)
    bangs, valves = [], []
    for stroke in range(round(firings * seconds)):
        start = (stroke + 0.5) * period + 0.002 * drift[samples(stroke * period)]
        start += random.normal(0, 0.012) * period
        force = random.uniform(0.7, 1) * (0.82 if stroke % 2 else 1)
        pressure = strike(0.007, 0.0004)
        bangs += [(start, force, pressure), (start, force * rasp, burst(period * 0.8, 300, 5000))]
        valves.append((start + period * 0.45, force, clang(0.012, 1150)))
    pulses = wrapped(mix(*bangs), seconds)
    exhaust = resonate(pulses, (pipe, 3, 1), (pipe * 2.1, 5, 1.1), (pipe * 3.7, 6, 1.3),
                       (pipe * 6.3, 5, 1.4), (pipe * 11.4, 4, 1.1), (pipe * 19, 3, 0.7))
    return band(drive(exhaust, 2.6) + 0.06 * unit(wrapped(mix(*valves), seconds)), 45, 5500)
