"""The first world: a moonlit graveyard."""
from kit.scenery import panel, publish, ramp
from kit.shape import join
from kit.solids import cylinder, extrude, lathe, rock, tube
from models.themed._forms import (BONE, CANDLE, GOLD, INK, SLIME, SPECTRE, bat, blob, block, coffin,
                                  cross, ragged, spike)
from models.themed._mansion import mansion, on_crag
from models.themed._props import (arched, crooked, dead_tree, facing_out, glare, house, lamp_post,
                                  lantern_pumpkin, light_pool, lit_arch, plate, railings, tuft,
                                  turret)

STONE, SLATE = "#aaaad8", "#45408a"
MOSSY = ramp((0, "#3f8a7c"), (0.55, "#9c9cd0"), (2.5, "#d8d4f4"))


def headstone():
    slab = extrude(arched(1, 1.6), 0.26).move(z=-0.2) + block((0, 0, 0), (1.25, 0.5, 0.3), STONE)
    carved = (panel(0.1, 0.5, SLATE).move(z=0.95) + panel(0.36, 0.1, SLATE).move(z=1.03)
              + panel(0.6, 0.06, SLATE).move(z=0.55) + panel(0.44, 0.06, SLATE).move(z=0.4))
    return (slab.paint(MOSSY) + carved.move(y=-0.14)).turn(x=-6, y=7)


def stone_cross():
    return (cross(2.1, STONE) + block((0, 0, 0.05), (0.8, 0.7, 0.5), STONE)).paint(MOSSY).turn(y=-9)


def obelisk():
    return lathe([(0.8, -0.3), (0.8, 0.5), (0.5, 0.6), (0.34, 2.8), (0, 3.3)], sides=4).paint(MOSSY)


def restless_grave():
    """A hand reaches out of the mound."""
    skin = "#8fe04a"
    hand = tube([(0, 0, 0), (0.08, 0, 0.7), (0.05, 0, 0.95)], [0.11, 0.08, 0.17], skin,
                sides=4) + join(tube([(0.05 + x, 0, 0.9), (0.05 + x * 2, 0, 1.2 - abs(x)),
                                      (0.05 + x * 2.2, -0.15, 1.32 - abs(x))], [0.055, 0.05, 0.02],
                                     skin, sides=3, caps=False) for x in (-0.13, -0.04, 0.05, 0.14))
    return (headstone().move(y=1) + rock((1.3, 2.2, 0.7), "#6a4250", seed=2)
            + hand.move(0, -0.3, 0.15))


def open_coffin():
    box = coffin(0, 0.45, "#8a4a34") + coffin(0.3, 0.47, INK, size=0.85)
    lid = coffin(0, 0.1, "#a85e3c") + cross(0.9, GOLD).turn(x=-90, z=-90).move(-0.3, 0, 0.06)
    stood = (box + lid.turn(z=24).move(0, -0.4, 0.5)).turn(y=-68).move(z=0.7)
    return (stood.turn(z=90)
            + panel(0.09, 0.06, CANDLE, "glow").move(0.07).mirrored("x").move(-0.12, -0.24, 1.45))


def crypt():
    column = lathe([(0.36, 0), (0.26, 0.4), (0.24, 3), (0.4, 3.3)], STONE, sides=5, caps=False)
    return (house(4.4, 5, 3.4, 5, "#8886c0", SLATE)
            + block((0, -0.5, 0), (5.4, 6.4, 0.6), "#6a70a8") + column.move(1.6, -2.8).mirrored("x")
            + block((0, -2.7, 3.4), (4.6, 0.7, 0.3), STONE) + lit_arch(1.7, 2.7, SLIME, "#1c9a6a")
            .move(0, -2.53, 0.3) + cross(1.5, STONE).move(0, -2.4, 5.1)
            + join(panel(0.09, 2.5, INK).move(x, -2.58, 1.55) for x in (-0.45, 0, 0.45))
            + glare((0, -3.3, 1.3), 2, "#2c7a1c"))


def haunted_tree():
    eye = plate([(0.06, 0), (0.3, 0.06), (0.32, 0.3)], CANDLE, "glow").mirrored("x")
    mouth = plate([(-0.25, 0), (-0.1, -0.4), (0.12, -0.45), (0.27, 0), (0, -0.12)], "#ff9a2a",
                  "glow")
    return (dead_tree(1, "#3a2850", "#7a5aa8") + eye.move(-0.2, -0.42, 2)
            + mouth.move(-0.12, -0.46, 1.7))


def yew():
    tiers = [(0.3, -0.5), (0.3, 1), (2.2, 0.8), (0.9, 3.4), (1.7, 3.1), (0.5, 5.6), (1.1, 5.3),
             (0, 8.5)]
    return (crooked(lathe(tiers, sides=5, caps=False), 0.016)
            .paint(ramp((0, "#14384c"), (8, "#2f9c94"))))


def ghost():
    sheet = ragged([(0.55, 0.3), (0.45, 0.8), (0.46, 1.25), (0.3, 1.55), (0, 1.66)], BONE, 0.25, 8)
    sheet += spike((0, 0.3, 0.95), (0.25, 0.95, 1.3), 0.2, BONE).mirrored()
    face = join(blob((0.41, y, z), (0.05, 0.085, tall), INK, "glow", 5)
                for y, z, tall in ((-0.16, 1.25, 0.11), (0.16, 1.25, 0.11), (0, 0.95, 0.15)))
    return facing_out(sheet.made_of("glow")
                      .paint(ramp((0, "#3a9cd8"), (0.7, SPECTRE), (1.4, "#ffffff"))) + face)


def chapel():
    nave = house(8, 14, 6, 11, "#7670b4", SLATE) + lit_arch(2.4, 4).move(y=-7.05) + join(
        lit_arch(1.3, 3.2).move(x, -4.05, 1.8).turn(z=-90) for x in (-4.5, -1.5, 1.5, 4.5))
    belfry = (turret(2.8, 14, "#7670b4", SLATE, 4) + cross(3, GOLD).move(z=24)
              + join(lit_arch(1.4, 2.8).move(0, -2.05, 10).turn(z=turn) for turn in (0, -90)))
    return crooked(nave + belfry.move(4.5, -5), -0.003)


def candles():
    wax = join((cylinder(0.08, height, BONE, sides=4)
                + lathe([(0, 0), (0.07, 0.08), (0, 0.28)], CANDLE, "glow", 3).move(z=height))
               .move(x, y)
               for x, y, height in ((0, 0, 0.5), (0.22, -0.1, 0.3), (-0.18, -0.12, 0.2)))
    return wax + light_pool(1.3, "#8a5414")


publish(
    "themed/graveyard", {
        "headstone": headstone(),
        "cross": stone_cross(),
        "obelisk": obelisk(),
        "grave": restless_grave(),
        "coffin": open_coffin(),
        "crypt": crypt(),
        "tree": haunted_tree(),
        "yew": yew(),
        "fence": railings(),
        "lamp": lamp_post(),
        "pumpkin": lantern_pumpkin() + light_pool(1.7, "#9a4a0c"),
        "candles": candles(),
        "grass": tuft("#1f6a68", "#6fd8a8"),
        "ghost": ghost(),
        "bat": bat(),
        "chapel": chapel(),
        "mansion": on_crag(mansion(), 14),
    }, floating=("ghost", "bat"))
