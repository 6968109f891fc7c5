"""The nine graphics. Each fills 200 x 100 and streams from the right, the front, to the left."""
import math
import random

from textures.liveries._markup import circle, gradient, moved, path, polygon, rect


def ground(fill):
    return rect(0, 0, 200, 100, fill)


def slashes(livery):
    bands = ((-40, 62, livery.dark), (28, 8, livery.dark), (44, 26, livery.second),
             (76, 6, livery.second))
    return ground(livery.base) + "".join(
        polygon([(x, 100), (x + 55, 0), (x + 55 + width, 0), (x + width, 100)], fill)
        for x, width, fill in bands)


def chequers(livery):
    squares = "".join(rect(column * 17, 24 + row * 17, 17, 17, livery.dark)
                      for column in range(-2, 14) for row in range(3) if (column + row) % 2)
    flag = rect(-30, 15, 270, 69, livery.accent) + rect(-30, 20, 270, 59, livery.second) + squares
    return ground(livery.base) + moved("rotate(-13 100 50) skewX(-14)", flag)


def camouflage(livery):
    chance = random.Random(3)
    blots = []
    for index in range(46):
        x, y = chance.uniform(0, 200), chance.uniform(0, 100)
        reaches = [chance.uniform(4, 17) for _ in range(9)]
        corners = [(x + 1.5 * reach * math.cos(step * 0.7), y + reach * math.sin(step * 0.7))
                   for step, reach in enumerate(reaches)]
        fill = (livery.second, livery.dark, "#465A2B")[index % 3]
        blots.append(polygon(corners, fill, stroke=fill, stroke_width=3, stroke_linejoin="round"))
    return ground(livery.base) + "".join(blots) + path("M150,0h12l-30,100h-12z", livery.accent)


def lightning(livery):
    bolt = "M205,8 132,24 146,38 78,46 92,60 4,84 124,70 110,57 178,52 165,39 205,38Z"
    return (ground(livery.base) + path(bolt, livery.dark, stroke=livery.dark, stroke_width=20)
            + path(bolt, livery.second)
            + moved("translate(-8 -4) scale(0.5)", path(bolt, livery.dark))
            + moved("translate(110 68) scale(0.45)", path(bolt, livery.dark)))


def tiger(livery):
    chance = random.Random(5)
    stripes = []
    for index in range(14):
        x, reach = index * 15 + chance.uniform(-3, 3), chance.uniform(58, 82)
        claw = (f"M{x},-2 q10,22 -4,34 q4,14 -12,{reach - 32} "
                f"q26,-16 22,-{reach - 36} q14,-14 9,-36z")
        stripes.append(moved("translate(8 100) scale(1 -1)" if index % 2 else "",
                             path(claw, livery.dark)))
    return (gradient("pelt", [livery.base, livery.base, "#E4FF5A", livery.base], upright=True)
            + ground("url(#pelt)") + "".join(stripes))


def flames(livery):
    fire = ("M205,2 C170,-6 150,22 104,6 C116,24 136,20 146,28 C110,40 90,12 40,28 "
            "C70,26 84,48 116,46 C84,66 54,38 4,58 C48,52 66,78 122,64 C104,82 84,70 52,84 "
            "C90,82 108,96 148,80 C142,90 132,94 118,97 C150,104 180,92 205,98Z")
    return (gradient("embers", [livery.dark, "#5A0A10", livery.base])
            + gradient("fire", ["#FF2A12", "#FF6A12", livery.accent, livery.base])
            + ground("url(#embers)")
            + path(fire, "url(#fire)", stroke=livery.accent, stroke_width=2)
            + moved("translate(92 22) scale(0.56)", path(fire, "#FFF0A0")))


def shards(livery):
    chance = random.Random(7)
    shades = (livery.dark, "#1668C9", "#27A5F0", livery.base, "#D5F5FF", livery.second)
    corner = {(i, j): (i * 28 - j * 10 - 14 + chance.uniform(-9, 9),
                       j * 30 - 10 + chance.uniform(-9, 9)) for i in range(11) for j in range(5)}
    facets = []
    for i in range(10):
        for j in range(4):
            for third in ((i + 1, j), (i, j + 1)):
                shade = shades[max(0, min(5, round(i * 0.68 + chance.uniform(-1.2, 1.2))))]
                facets.append(polygon([corner[i, j], corner[third], corner[i + 1, j + 1]], shade,
                                      stroke="#FFFFFF", stroke_width=0.8))
    return "".join(facets)


def circuits(livery):
    chance = random.Random(8)
    traces = []
    for row in range(7):
        y, first, last = 2 + row * 14, 50 + row * 7, chance.uniform(25, 105 - row * 7)
        trace = f"M200,{y} h-{first} l-12,12 h-{last}"
        colour = livery.accent if row % 3 == 1 else livery.second
        traces += [path(trace, "none", stroke=colour, stroke_width=9, opacity=0.25),
                   path(trace, "none", stroke=colour, stroke_width=3.2),
                   circle(188 - first - last, y + 12, 4, "#FFFFFF", stroke=colour, stroke_width=2)]
    return (gradient("dusk", [livery.accent, livery.base, livery.dark, livery.dark])
            + ground("url(#dusk)") + "".join(traces))


def wings(livery):
    weave = "".join(rect(i * 5, j * 5, 5, 5, "#2A2830")
                    for i in range(40) for j in range(20) if (i + j) % 2)
    feather = path("M0,0 C-40,-16 -120,-14 -170,-8 C-130,12 -50,12 0,0Z", "url(#gilt)",
                   stroke=livery.dark, stroke_width=2)
    fans = "".join(moved(f"translate(196 42) rotate({turn}) scale({size * (1 + turn / 110)} 1)",
                         feather) for size in (1, 0.58) for turn in range(-42, 20, 10))
    return (gradient("gilt", ["#FFF6C8", livery.base, "#B9770E", livery.base])
            + ground(livery.dark) + weave + fans + circle(186, 43, 13, livery.base)
            + path("M186,33 194,43 186,53 178,43Z", livery.accent))
