"""One piece for each of the five worlds."""
import _band as band
from kit.song import Drums, Riff, Tune, song

song("music/night", 126, "Am", ["Am Am F G Am Am Dm E", "F G Am C F G E E", "Am F Dm E"], [
    Tune(band.SAW_LEAD, -1, [
        "A3 c e2 dc|B2 c2 A4|A3 c f2 ec|d3 B G4|A3 c e2 a2|g2 e2 c2 e2|f3 e d2 A2|B4 ^G4",
        "a3 g f2 c2|g3 f d2 B2|c2 e2 a2 b2|g6 eg|a3 c' a2 f2|b3 a g2 d2|e4 ^g4|b6 z2"], room=0.5),
    Riff(band.POLYSYNTH, -6, ["158t158t158t85t8"] * 3, pan=0.5, room=0.4),
    Riff(band.WARM_PAD, -8, ["C", "C", "C"], pan=-0.3, low=55),
    Riff(band.DISTORTION, -7, ["", "P--P--P-"], pan=-0.6, low=40),
    Riff(band.SYNTH_BASS, -2, ["11811181", "18181818", ".1.1.1.1"], room=0, low=29),
    Drums(band.ELECTRONIC_KIT, -1, [band.ROCK, band.DANCE, band.BREAK])], hall=1.9)

song("music/fantasy", 140, "D", ["D E D E Bm G Em A", "G A F#m Bm G A Bb C", "D E G A"], [
    Tune(band.FLUTE, 0, [
        "d2 fa a2 fa|^g3 e B4|d2 fa d'2 c'a|b3 ^g e4|f2 bc' d'2 c'b|b2 ag d2 g2|"
        "g2 fe B2 eg|e6 z2"], room=0.45),
    Tune(band.HORN, 0, [
        "", "D3 G B4|A3 E C2 E2|F3 A c2 A2|B6 FA|B3 A G2 B2|c3 B A2 c2|d3 _B =F2 _B2|=c4 e4"]),
    Tune(band.CELESTA, -3, ["", "", "a2 fd a2 fd|b2 ^ge b2 ^ge|b2 gd b2 d'2|c'2 a2 e2 c2"]),
    Riff(band.HARP, -5, ["158t8585", "158t158t158t85t8", "158t8585"], pan=-0.5, room=0.4, low=50),
    Riff(band.STRINGS, -6, ["C-.C-.C-", "C", "C"], pan=0.5, low=57),
    Riff(band.CHOIR, -10, ["", "C"], low=60),
    Riff(band.FINGER_BASS, -3, ["1--1--5-", "1-11-158", "1"], room=0, low=31),
    Drums(band.ROOM_KIT, -3, [{**band.BREAK, "tambourine": ".x.x"}, band.CHORUS,
                              {"triangle": "o.o.", "kick": "x.x.", **band.FILL}])], hall=2.2)

ICE_TUNE = ["f2 b2 f2 df|g2 b2 d'4|a2 f2 d2 fa|e3 c A4|f2 b2 c'2 d'c'|b2 g2 d2 gb|"
            "g2 e2 b2 ge|f4 ^a4",
            "b3 a g2 d2|e3 a c'4|d'3 c' b2 f2|a6 fa|b3 d' b2 g2|c'3 b a2 e2|f2 ^a2 c'2 a2|f8"]
song("music/ice", 135, "Bm", ["Bm G D A Bm G Em F#", "G A Bm D G A F# F#", "Bm G Em F#"], [
    Tune(band.CELESTA, 0, ICE_TUNE, room=0.55),
    Tune(band.STRINGS, -2, ["", ICE_TUNE[1]], pan=-0.2, transpose=-12),
    Riff(band.GLOCKENSPIEL, -10, ["", "...8..5.", "8.5t.58."], pan=0.5, room=0.6, low=67),
    Riff(band.PIZZICATO, -5, ["1585t585"] * 3, pan=-0.5, low=50),
    Riff(band.WARM_PAD, -7, ["C", "C", "C"], pan=0.3, low=55),
    Riff(band.SYNTH_BASS, -3, ["1-.1-.1.", ".1.1.1.8", "1"], room=0, low=30),
    Drums(band.STANDARD_KIT, -2, [{**band.ROCK, "sleigh": "oooo"}, band.DANCE,
                                  {"sleigh": "xoxo", "kick": "x.x.", **band.FILL}])], hall=2.6)

song("music/desert", 140, "Dm", ["Dm Dm C Dm Dm F Gm A", "Gm Dm Bb F Gm Dm Bb A", "Dm C Bb A"], [
    Tune(band.CLEAN_GUITAR, 0, [
        "D3 E F2 A2|d3 c A4|G2 cG E2 C2|D6 A,C|D3 F A2 d2|c3 A F2 A2|B2 AG D2 G2|E2 ^C2 A,4",
        "", "dAFA dAFA|cGEG cGEG|BFDF BFDF|A2 ^c2 e4"], room=0.5),
    Tune(band.TRUMPET, 0, [
        "", "d3 g g3 a/g/|f3 e d4|d3 f b2 ag|a6 fa|b3 a g2 d2|f3 e d2 A2|B2 d2 f2 e/f/d|"
        "^c6 z2"], room=0.45),
    Riff(band.STEEL_GUITAR, -5, ["C-CCC-CCC-CCC-CC"] * 3, pan=-0.6),
    Riff(band.OVERDRIVE, -9, ["", "P--P--P-", "P"], pan=0.6, low=40),
    Riff(band.CHOIR, -10, ["", "C", "C"], pan=0.3),
    Riff(band.PICK_BASS, -3, ["1-.1v-.v", "1-11v-v1", "1-.1v-.v"], room=0, low=34),
    Drums(band.ROOM_KIT, -2, [band.GALLOP, {**band.GALLOP, "ride": "oooo"},
                              {**band.BREAK, "conga": ".o.xo.x."}])], hall=1.8)

FUNK = {"kick": "x..x..x...x..o..", "snare": "....x..o.o..x...", "hat": "xoxoxoxoxoxoxo.o",
        **band.FILL}
song("music/skyscrapers", 120, "Gm", ["Gm C Gm C Gm C Eb F", "Bb F Gm Eb Bb F Eb D", "Gm C Eb D"], [
    Tune(band.BRASS, 0, [
        "G z/ B/ z d f>d g2|=e>c z G B/c/ z z2|G z/ B/ z d f>g b2|g>=e z c d/c/ z z2|"
        "g z/ g/ z f d>f g2|=e>c z G B/c/ z z2|e>g z b g2 e2|f>a z c' a2 z2"]),
    Tune(band.SAXOPHONE, 0, [
        "", "d3 f f2 dc|c3 A F2 Ac|B3 d g2 fd|e6 Bc|d3 f b2 af|a3 f c2 f2|g3 e B2 G2|A2 d2 ^f4"],
        transpose=-12),
    Riff(band.CLAVINET, -6, ["1.81.5.8.15.8.5.", "", "1.81.5.8.15.8.5."], pan=-0.6, low=48),
    Riff(band.CLEAN_GUITAR, -7, ["..C..C.C..C..C.C"] * 3, pan=0.6, low=60),
    Riff(band.STRINGS, -8, ["", "C", "C"], pan=-0.3, low=64),
    Riff(band.SLAP_BASS, -2, ["1-.1..8.1.1..58.", "18181858", "1-.1..8.1.1..58."], room=0, low=29),
    Drums(band.STANDARD_KIT, -1, [FUNK, band.DANCE, {**FUNK, "clap": ".x.x"}])], hall=1.1)
