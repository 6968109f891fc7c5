"""The main game's music off the track: the menu, the editor and the stings."""
import _band as band
from kit.song import Drums, Riff, Tune, song

song("music/menu", 150, "Em", ["Em Em G D Em Em C D", "C G D Em C G Am B", "Em Em G A Em Em C D"], [
    Tune(band.OVERDRIVE, 0, [
        "E2 GA B3 A|G2 AG E4|G2 Bd d3 B|A3 F D4|E2 GA B3 d|e2 dB A2 GA|G3 E G2 A2|F2 A2 d4",
        "e6 de|d3 B G2 B2|A3 d f2 ed|e4 B4|e3 g g2 fe|d3 g b2 ag|a3 e c2 e2|^d4 f4"]),
    Tune(band.ROCK_ORGAN, -2, [
        "", "", "e2 z e dB de|z e g2 ed B2|d2 z d BG Bd|e2 ^c2 A4|"
        "e2 z e dB de|z g a2 b2 ag|g3 e c2 e2|f2 ed A2 F2"], pan=0.2),
    Riff(band.DISTORTION, -3, ["P-1P-1P1", "P--P--P-", "P-.P-.PP"], pan=-0.7, low=40),
    Riff(band.OVERDRIVE, -7, ["11111111", "PPPPPPPP", "P-.P-.PP"], pan=0.7, low=40),
    Riff(band.ROCK_ORGAN, -10, ["", "C"], low=60),
    Riff(band.PICK_BASS, -3, ["11111151", "11181158", "1-.1-.11"], room=0, low=28),
    Drums(band.POWER_KIT, -1, [band.ROCK, band.CHORUS, band.ROCK])])

CALM = {"kick": "x..o.x..", "rim": "..x...x.", "shaker": "xoxoxoxo"}
song("music/editor", 90, "F", ["F Am Bb C F Dm Gm C", "Bb C Am Dm Gm Am Bb C"], [
    Tune(band.VIBRAPHONE, 0, [
        "z2 Ac e2 c2|e3 c A4|z2 Bd a2 f2|g3 e d4|z2 Ac e2 g2|f3 e d2 A2|B2 d2 f2 d2|c6 z2"]),
    Tune(band.FLUTE, -2, [
        "", "d3 f a4|g3 e c4|e2 g2 e2 c2|d6 AB|d3 B G2 B2|c3 A E2 A2|F2 G2 B2 d2|c4 G2 z2"]),
    Riff(band.ELECTRIC_PIANO, -4, ["C--C----", "C--C--C-"], pan=-0.4, low=55),
    Riff(band.NYLON_GUITAR, -8, [".5.8.t8.", "158t8585"], pan=0.5, low=45),
    Riff(band.WARM_PAD, -12, ["", "C"]),
    Riff(band.UPRIGHT_BASS, -3, ["1--5-1-.", "1--1-5-8"], room=0, low=31),
    Drums(band.STANDARD_KIT, -8, [CALM, {**CALM, "ride": "oooo"}])], hall=2)


def fanfare(name, tempo, key, chords, tune, seconds):
    """Brass and the rock band build up through one section and hold the last chord."""
    song(name, tempo, key, chords, [
        Tune(band.BRASS, 0, tune), Tune(band.TRUMPET, -5, tune, pan=0.3),
        Riff(band.DISTORTION, -4, ["P-.P-.PP", "P"], pan=-0.5, low=40),
        Riff(band.STRINGS, -7, ["C", "C"], pan=0.4, low=60),
        Riff(band.PICK_BASS, -4, ["1-.1-.11", "1"], room=0, low=28),
        Drums(band.POWER_KIT, -2, [band.ROCK, {"kick": "x", "crash": "x"}])], sting=seconds)


# The splash's last chord lands as the title appears.
fanfare("music/splash", 130, "E", ["D", "E"], ["A2 z A z =d2 f", "e8"], 3.5)
fanfare("music/result", 160, "G", ["C D", "G"], ["c2 z e z g ec|d2 z f z a fa", "g8"], 5.2)
fanfare("music/gamewin", 140, "C", ["C F G Am F Ab Bb", "C"], [
    "G2 z c e2 g2|a3 g f2 c2|d2 z g b2 ag|e6 ce|f3 g a2 f2|_a3 _e c2 _a2|_b3 f d2 f_b",
    "c'8"], 14.8)
