"""Pellwyn Ride's heads-up display."""
import math
import random

from kit.horror import BLOOD, BONE, MOSS, NIGHT, SLIME, VIOLET, banner, drips, plank, save, symbol
from kit.picture import WHITE, Picture, circle, mix

GOLD = "#FFE45A"


def control(name, colour, pressed=False):
    """A see-through disc in a ring of vertebrae, 140 across. Pressed, it lights up."""
    art = Picture(140, 140)
    art.path(circle(70, 70, 58), colour, opacity=1 if pressed else 0.78)
    art.path(circle(70, 70, 60), stroke=NIGHT, stroke_width=14)
    art.path(circle(70, 70, 60), stroke=GOLD if pressed else BONE, stroke_width=7,
             stroke_dasharray=f"{math.pi * 10 - 10} 10")
    return art.centre(symbol(name, 66, GOLD) if pressed else symbol(name, 76))


def splats(colour):
    art, chance = Picture(640, 400), random.Random(6)
    art.path(drips(-12, 652, -8, 80, 9, 20, 30), colour)
    spots = ((30, 230, 36), (610, 250, 40), (540, 140, 18), (200, 372, 22), (430, 384, 16))
    for x, y, size in spots:
        art.path(circle(x, y, size), colour)
        for _ in range(11):
            angle, reach = chance.uniform(0, math.tau), size * chance.uniform(1.1, 1.8)
            dx, dy = reach * math.cos(angle), reach * math.sin(angle)
            art.path(f"M{x} {y}l{dx} {dy}m{dx * 0.3} {dy * 0.3}h0.1", stroke=colour,
                     stroke_width=size * chance.uniform(0.12, 0.32))
        art.path(f"M{x - size * 0.6} {y}q0 {-size * 0.55} {size * 0.5} {-size * 0.6}", stroke=WHITE,
                 stroke_width=size / 8, opacity=0.4)
    return art


def splatter():
    """Cartoon blood round the edges of the screen."""
    art, dried = Picture(640, 400), mix(BLOOD, NIGHT, 0.6)
    art.rect(-90, -60, 820, 520, art.gradient((dried, 0, 0.45), (dried, 0.85), direction="out"))
    return art.put(splats(dried), 1, 3).put(splats(BLOOD))


CONTROLS = {"lean_back": VIOLET, "lean_forward": VIOLET, "throttle": MOSS, "brake": BLOOD}
for name, colour in CONTROLS.items():
    save(control(name, colour), name)
    save(control(name, colour, pressed=True), name + "_down")
save(plank(150, 58, VIOLET).centre(symbol("coin", 36), 38, 27), "coins")
save(plank(150, 58, VIOLET).centre(symbol("clock", 30, SLIME), 38, 27), "clock")
save(banner("CHECK POINT", 384, 100), "check_point")
save(splatter(), "blood")
