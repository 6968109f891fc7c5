"""Sound as numpy arrays (samples, or samples x 2): sources, filters, mixing and saving.

Times are in seconds, pitches in hertz, levels in decibels. Filters work on the spectrum of the
whole array, so they wrap round its ends and a loop stays seamless through them.
"""
import subprocess
from pathlib import Path

import numpy as np

RATE = 44100
SOUNDS = Path(__file__).resolve().parents[2] / "assets/sounds"
PEAK_LIMIT = -2.5  # leaves room for the encoder's overshoot
random = np.random.default_rng(1)


def samples(seconds):
    return round(seconds * RATE)


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def unit(sound):
    return sound / np.abs(sound).max()


def noise(seconds):
    return random.standard_normal(samples(seconds))


def curve(seconds, *values):
    """Passes through the values at even intervals."""
    return np.interp(times(seconds), np.linspace(0, seconds, len(values)), values)


def strike(seconds, attack=0.002):
    """An envelope that rises quickly and has died away at its end."""
    t = times(seconds)
    return np.minimum(t / attack, 1) * np.exp(-5 * t / seconds) * (1 - (t / seconds) ** 4)


def tone(pitches, harmonics=1):
    """Follows one pitch a sample; more harmonics take it from a sine towards a sawtooth."""
    phase = 2 * np.pi * np.cumsum(pitches) / RATE
    return sum(np.sin(n * phase) / n * (n * pitches < RATE / 2) for n in range(1, harmonics + 1))


def filtered(sound, response):
    """`response` maps an array of frequencies to their gains."""
    frequencies = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(sound.T) * response(frequencies), len(sound)).T


def band(sound, low, high):
    return filtered(sound, lambda f: ((1 + (low / f) ** 4) * (1 + (f / high) ** 4)) ** -0.5)


def resonate(sound, *resonances):
    """Rings the sound through parallel resonances, each (pitch, sharpness, gain)."""
    return filtered(sound, lambda f: sum(level / (1 + 1j * sharpness * (f / pitch - pitch / f))
                                         for pitch, sharpness, level in resonances))


def sweep(sound, pitches, sharpness):
    """A band-pass whose centre follows one pitch a sample."""
    low = middle = 0.0
    result = []
    for value, step in zip(sound.tolist(), (2 * np.sin(np.pi * pitches / RATE)).tolist()):
        low += step * middle
        middle += step * (value - low - middle / sharpness)
        result.append(middle)
    return unit(np.array(result))


def drive(sound, amount):
    return unit(np.tanh(unit(sound) * amount))


def mix(*layers):
    """Adds mono layers, each (start, peak, sound)."""
    result = np.zeros(max(samples(start) + len(sound) for start, _, sound in layers))
    for start, peak, sound in layers:
        result[samples(start):samples(start) + len(sound)] += peak * unit(sound)
    return result


def padded(sound, length):
    return np.pad(sound, [(0, length - len(sound))] + [(0, 0)] * (sound.ndim - 1))


def reverb(sound, seconds, wet):
    """Lengthens the sound by a room's tail."""
    length = len(sound) + samples(seconds)
    size = 1 << length.bit_length()
    channels = []
    for dry in np.atleast_2d(sound.T):
        room = band(noise(seconds), 200, 4500) * strike(seconds, 0.02)
        room /= np.linalg.norm(room)
        tail = np.fft.irfft(np.fft.rfft(dry, size) * np.fft.rfft(room, size))[:length]
        channels.append(padded(dry, length) + wet * tail)
    return np.squeeze(np.array(channels).T)


def wrapped(sound, seconds):
    """Makes a loop: whatever sounds beyond its end is added to its start."""
    length = samples(seconds)
    laps = -(-len(sound) // length)
    return padded(sound, laps * length).reshape(laps, length, *sound.shape[1:]).sum(axis=0)


def loudness(sound, percentile=100):
    """The ear-weighted level of the loudest fifth of a second, or of a more typical one."""
    window = samples(0.2)
    sound = padded(sound, 1 << max(len(sound), window).bit_length())
    heard = filtered(sound, lambda f: (1 + 0.58 / (1 + (1500 / f) ** 2)) / np.hypot(1, 90 / f))
    energy = np.cumsum(np.atleast_2d(heard.T ** 2).mean(axis=0))
    powers = (energy[window:] - energy[:-window]) / window
    return 10 * np.log10(np.percentile(powers[powers > powers.max() / 100], percentile))


def save(name, sound, level, loop=False):
    """Writes the sound at the loudness `level`, rounding off peaks that would not fit."""
    sound = sound - sound.mean(axis=0) if loop else _trimmed(sound)
    limit = gain(PEAK_LIMIT)
    sound = limit * np.tanh(sound * gain(level - loudness(sound)) / limit)
    path = SOUNDS / f"{name}.ogg"
    path.parent.mkdir(parents=True, exist_ok=True)
    is_stereo = sound.ndim == 2
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={sound.ndim}", f"--raw-rate={RATE}",
                    "--serial=1", "-q", "3" if is_stereo else "6", "-o", path, "-"],
                   input=(sound * 32767).astype("<i2").tobytes(), check=True)


def _trimmed(sound):
    """Drops the inaudible end and fades both ends so that neither clicks."""
    end = np.nonzero(np.abs(unit(sound)) > gain(-54))[0].max()
    index = np.arange(end)
    fade = np.minimum(index / samples(0.0005), 1) * np.minimum(index[::-1] / (0.1 * end), 1)
    return (sound[:end].T * fade).T
