"""The result screens' backdrops, boards and buttons."""
import math
import random

from kit import ui
from kit.icons import icon
from kit.picture import CYAN, GOLD, INK, MIST, ORANGE, WHITE, Picture, slanted

ROWS = ("Level Score", "Flip Score", "Time Bonus", "Total Score")


def celebration(glow, confetti):
    """Rays from behind the board, and that many scraps of paper."""
    art, chance = ui.backdrop(glow=glow), random.Random(confetti)
    rays = "".join(
        "M640 330" + "".join(f"L{640 + 900 * math.cos(a):.0f} {330 + 900 * math.sin(a):.0f}"
                             for a in (ray * math.pi / 10, (ray + 0.45) * math.pi / 10)) + "Z"
        for ray in range(20))
    art.rect(-200, -250, 1680, 1160, art.gradient((glow, 0.75), (glow, 0), direction="out"))
    art.path(rays, art.gradient((WHITE, 0.2), (glow, 0), direction="out"))
    for _ in range(confetti):
        x, y = chance.uniform(0, 1280), 720 * chance.random() ** 2
        art.path(slanted(0, 0, chance.uniform(8, 18), chance.uniform(4, 8), 3, 1),
                 chance.choice((ORANGE, CYAN, GOLD, WHITE)), opacity=chance.uniform(0.25, 0.9),
                 transform=f"translate({x:.0f} {y:.0f}) rotate({chance.randrange(360)})")
    art.put(ui.chequers(1340, 72, 24), -30, 648, opacity=0.07)
    corners = art.gradient((INK, 0, 0.5), (INK, 0.7), direction="out")
    return art.rect(-200, -160, 1680, 1040, corners)


def heading(words, accent):
    art = Picture(450, 150)
    art.rect(145, 0, 160, 130, art.gradient((GOLD, 0.5), (GOLD, 0), direction="out"))
    for x, size in ((-104, 26), (-64, 38), (64, 38), (104, 26)):
        art.centre(icon("star", size, GOLD), 225 + x, 66 - size * 0.55)
    art.centre(icon("trophy", 64, GOLD), y=38)
    return art.put(ui.title(words, 450, 80, accent=accent), 0, 70)


def flourish(words):
    art = Picture(450, 40).text(words, 225, 20, 26, ORANGE, spacing=2, fit=220)
    for x in (6, 348):
        art.put(ui.chequers(96, 30, 10, MIST), x, 5, opacity=0.6)
    return art


def row(rim):
    """The back of a score line; the clear strips keep neighbouring lines apart."""
    return Picture(457, 60).put(ui.well(457, 56, rim), 0, 2)


def score_card():
    """The text style's board, which bears the captions itself."""
    art = ui.panel(520, 320)
    for index, caption in enumerate(ROWS):
        colour, top = GOLD if caption == ROWS[-1] else WHITE, 30 + index * 68
        art.put(row(GOLD if colour == GOLD else "#3A4C70"), 32, top)
        art.text(caption, 56, top + 30, 32, colour, "body", "start")
    return art


celebration("#2470F0", 70).save("results/backdrop", 1.25, photo=True)
celebration("#9A3CF0", 260).save("results/champion_backdrop", 1.25, photo=True)
heading("Level complete", ORANGE).save("results/heading")
heading("Champion!", GOLD).save("results/champion_heading")
flourish("GREAT RIDE").save("results/flourish")
flourish("FINALE BEATEN").save("results/champion_flourish")
ui.panel(520, 450, None).save("results/board")
row("#3A4C70").save("results/line")
row(GOLD).save("results/total_line")
ui.well(256, 60, "#AC8C36", lean=10).save("results/cash_line")
icon("coin", 72).save("ui/coin")

ui.button("Next", "next", "orange", 290, 100).save("results/next")
ui.button("Replay", "replay", width=290, height=84).save("results/replay")
ui.button("More games", "more_games", width=290, height=72).save("results/more_games")
ui.button("Create level", "wrench", width=290, height=72).save("results/create")
ui.button("Menu", "home", width=190, height=72).save("results/home")

score_card().save("results/score_card")
score_card().save("publish/newlevelscoregui")
ui.title("Level complete", 500, 72).save("results/title")
ui.title("Champion!", 500, 72, "trophy", GOLD).save("results/champion_title")
header = Picture(64, 160)
header.rect(0, 0, 64, 157, header.gradient(INK, "#1B2947")).rect(0, 157, 64, 3, ORANGE)
header.save("results/header")
