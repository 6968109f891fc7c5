"""Pellwyn Ride's sound effects: bones, bells, slime and a heavier bike."""
from kit.audio import curve, mix, reverb, save, strike, tone
from kit.foley import (blast, burst, chime, clang, engine, knock, pitch, run, scatter, thud, toll,
                       voice, whoosh)

AH, OH, OO, UH = (760, 1200), (500, 880), (320, 760), (600, 1150)


def bubble(seconds, hertz):
    return tone(curve(seconds, hertz, hertz * 2.2), 2) * strike(seconds)


def splat():
    return mix((0, 1, thud(0.18, 90)), (0, 0.9, whoosh(0.14, 3000, 1200, 400)),
               (0.03, 0.6, scatter(bubble, 18, 0.35, 0.05, 220, 950)))


save("themed/button", mix((0, 1, knock(0.08, 520)), (0.045, 0.8, knock(0.09, 780)),
                          (0, 0.5, bubble(0.09, 240))), -20)
save("themed/coin", reverb(mix((0, 0.5, clang(0.1, 1700)), (0, 1, run(chime, (14, 21), 0.06, 0.4))),
                           0.4, 0.2), -19)
save("themed/purchase", reverb(mix(
    (0, 0.7, scatter(clang, 16, 0.5, 0.2, 1300, 2000)), (0, 0.6, toll(1, pitch(-10))),
    (0.08, 1, run(chime, (2, 5, 9, 13, 14), 0.07, 0.6))), 0.9, 0.3), -16)
save("themed/zombie_groan", reverb(voice(1.4, (78, 104, 96, 84, 58), (OO, UH, AH, OH, OO)),
                                   0.8, 0.25), -16)
save("themed/splat", splat(), -15)

save("pellwynrideparticle/bikeidleinplayarea", engine(18, 82, 0.3), -23, loop=True)
save("pellwynrideparticle/bikeaccelarationinplayarea", engine(58, 112, 0.5), -21, loop=True)
save("pellwynrideparticle/shootsound", reverb(mix(
    (0, 1, blast(0.4)), (0, 0.7, burst(0.09, 1200, 8000)),
    (0.3, 0.2, clang(0.05, 640)), (0.4, 0.25, clang(0.06, 480))), 0.7, 0.25), -13)
save("pellwynrideparticle/checkpointsound", reverb(mix(
    (0, 1, toll(1.6, pitch(-10))), (0.1, 0.6, run(chime, (2, 9, 14, 17), 0.08, 0.6)),
    (0, 0.3, whoosh(0.7, 400, 2500))), 1.3, 0.35), -15)
save("pellwynrideparticle/deadsound", reverb(mix(
    (0, 1, splat()), (0, 0.6, scatter(clang, 9, 0.5, 0.2, 260, 900)),
    (0.08, 0.6, voice(0.9, (250, 310, 240, 160, 105), (AH, AH, OH, OO))),
    (0.45, 0.45, scatter(knock, 16, 0.7, 0.07, 500, 1300))), 0.8, 0.25), -13)
save("pellwynrideparticle/levelendsound", reverb(mix(
    (0, 0.7, run(chime, (-3, 1, 4, 7, 9, 13), 0.08, 0.5)), (0.5, 1, toll(2, pitch(-10))),
    (0.5, 0.9, run(chime, (2, 6, 9, 14), 0.01, 1.5)), (0.5, 0.6, blast(0.6))), 1.4, 0.35), -13)
