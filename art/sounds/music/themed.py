"""Pellwyn Ride's music: a skeleton band of harpsichord, organ, xylophone and surf guitar."""
import _band as band
from kit.song import Drums, Riff, Tune, song

TIPTOE = {"kick": "x.x.", "rim": ".x.x", "block": "......oo", "hat": ".o.o.o.o"}
POLKA = {"kick": "xxxx", "snare": ".o.o.o.o", **band.FILL}

song("themed/music_menu", 105, "Dm", ["Dm Dm Gm A Dm Bb E A", "Gm Dm A Dm Gm Dm Bb A"], [
    Tune(band.XYLOPHONE, -1, [
        "d z f z a^g a z|f z d z A^G A z|g z b z d'^c' d'b|a^g a=g fe ^c z|"
        "d z f z a^g ad'|d' z b z f z d z|e^g =be' d'b ge|a2 e2 A2 z2"], pan=0.2),
    Tune(band.WHISTLE, -1, [
        "", "g4 b3 a|a4 f2 d2|e3 f g2 ^c2|d2 f2 a4|b4 d'3 b|a3 ^g a2 f2|f3 e d2 B2|A4 ^c4"],
        room=0.7),
    Riff(band.HARPSICHORD, -5, [".C.C.C.C", "1585t585"], pan=-0.5, low=55),
    Riff(band.CHURCH_ORGAN, -8, ["", "C"], pan=0.4, room=0.5),
    Riff(band.BASSOON, -7, ["1.3.5.3."], pan=0.4, low=43),
    Riff(band.TUBA, -4, ["1.v.1.v.", "1-..v-.."], room=0.1, low=36),
    Drums(band.STANDARD_KIT, -6, [TIPTOE, {**TIPTOE, "triangle": "o"}])], hall=2.2)

SURF = {"kick": "x...xx..", "snare": "..xx..x.", "ride": "xoxoxoxo", **band.FILL}
song("themed/music_ride", 168, "Cm",
     ["Cm Cm Ab G Cm Cm Db G", "Fm Cm G Cm Fm Cm Ab G", "Cm Cm Db Db Cm Cm Ab G"], [
    Tune(band.OVERDRIVE, 0, [
        "C2 EG ^FG z G|c2 GE ^FG z2|A2 cA E2 A2|G^F GD =B,4|C2 EG ^FG z c|e2 dc G2 E2|"
        "F2 A_d c2 A2|G2 =B2 d4"], room=0.45),
    Tune(band.ROCK_ORGAN, 0, [
        "", "f4 a3 g|g4 e2 c2|d3 e f2 =B2|c2 e2 g4|a4 c'3 a|g3 ^f g2 e2|e3 d c2 e2|d4 =b4"]),
    Tune(band.XYLOPHONE, -2, [
        "", "", "cc gg ^fg ec|c'g ec ^fg z2|_dd aa ga f_d|_d'a f_d ga z2|cc gg ^fg ec|"
        "c'g ec ^fg z2|ac' ae ce ac'|=bg dg =bd' z2"], pan=0.3),
    Riff(band.DISTORTION, -6, ["11P11P1P", "P--P--P-", "P-....PP"], pan=-0.6, low=40),
    Riff(band.HARPSICHORD, -8, [".C.C.C.C", "1585t585", ".C.C.C.C"], pan=0.6, low=57),
    Riff(band.CHOIR, -9, ["", "C", "C"], room=0.5, low=57),
    Riff(band.PICK_BASS, -3, ["11335533", "11551185", "1.1.5.1."], room=0, low=29),
    Drums(band.ROOM_KIT, -2, [SURF, band.CHORUS, band.BREAK])], hall=1.7)

JIG = ["d2 fa ^ga d'2|_b2 gd _B2 g2|a^g a=g fe ce|d2 f2 a2 z2|d2 fa ^ga d'2|d'2 _b=f d2 _b2|"
       "ae ce ac' e'c'|d'2 a2 d2 z2",
       "b3 a g2 d2|_b3 a g2 d2|a2 f2 d2 f2|^d2 f2 b4|g2 e2 B2 e2|a2 e2 c2 e2|d2 fa d'2 a2|"
       "c'2 a2 e2 c2"]
song("pellwynrideparticle/levelcomplete", 126, "D", ["D Gm A D D Bb A D", "G Gm D B Em A D A"], [
    Tune(band.XYLOPHONE, -1, JIG, pan=0.3),
    Tune(band.CLARINET, -2, JIG, pan=-0.2, transpose=-12),
    Riff(band.HARPSICHORD, -5, [".C.C.C.C", "1585t585"], pan=-0.5, low=55),
    Riff(band.CHURCH_ORGAN, -10, ["C", "C"], pan=0.4),
    Riff(band.TUBA, -3, ["1.v.1.v.", "1.3.5.3."], room=0.1, low=36),
    Drums(band.STANDARD_KIT, -4, [POLKA, POLKA])])

song("pellwynrideparticle/levelfail", 84, "Dm", ["Dm Gm Eb A"], [
    Tune(band.BASSOON, 0, ["A2 ^G2 =G2 F2|G3 D B,4|_E2 G2 B2 G2|A2 E2 ^C2 A,2"], transpose=-12),
    Riff(band.CHURCH_ORGAN, -4, ["C"], pan=0.3, room=0.5),
    Riff(band.BELLS, -6, ["1"], pan=-0.4, room=0.5, low=60),
    Riff(band.TUBA, -5, ["1.v."], room=0.1, low=36),
    Drums(band.STANDARD_KIT, -9, [{"kick": "x.x.", "snare": "....o..o....oooo"}])], hall=2.4)
