"""The General MIDI instruments and the drum grooves that the pieces share."""
CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA, XYLOPHONE, BELLS = 8, 9, 10, 11, 12, 13, 14
ELECTRIC_PIANO, HARPSICHORD, CLAVINET, ROCK_ORGAN, CHURCH_ORGAN = 4, 6, 7, 18, 19
NYLON_GUITAR, STEEL_GUITAR, CLEAN_GUITAR, MUTED_GUITAR = 24, 25, 27, 28
OVERDRIVE, DISTORTION = 29, 30
UPRIGHT_BASS, FINGER_BASS, PICK_BASS, SLAP_BASS, SYNTH_BASS = 32, 33, 34, 36, 38
PIZZICATO, HARP, TIMPANI, STRINGS, CHOIR = 45, 46, 47, 48, 52
TRUMPET, TROMBONE, TUBA, HORN, BRASS, SAXOPHONE, BASSOON, CLARINET = 56, 57, 58, 60, 61, 65, 70, 71
FLUTE, WHISTLE, SAW_LEAD, WARM_PAD, POLYSYNTH = 73, 78, 81, 89, 90
STANDARD_KIT, ROOM_KIT, POWER_KIT, ELECTRONIC_KIT, BRUSH_KIT = 0, 8, 16, 24, 40

FILL = {"crash_first": "x", "snare_last": "........xoxx....", "tom_last": "............xx..",
        "low_tom_last": "..............xx"}
ROCK = {"kick": "x.....x.x.x.....", "snare": "..x...x.", "hat": "xoxoxoxo", **FILL}
CHORUS = {"kick": "x..xxx.x", "snare": "..x...x.", "ride": "xoxoxoxo", **FILL}
DANCE = {"kick": "xxxx", "snare": ".x.x", "hat": "oo.ooo.ooo.ooo.o", "open": ".o.o.o.o", **FILL}
GALLOP = {"kick": "x.....x.x.......", "snare": "..oox.oo..oox.oo", "tambourine": ".x.x",
          **FILL}
BREAK = {"kick": "xxxx", "low_tom": "o..o..o.", "hat": ".o.o.o.o", **FILL}
