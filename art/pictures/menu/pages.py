"""The main page, the level page, the daily popup, and what all pages of the menu share."""
from kit import ui
from kit.icons import icon
from kit.logo import logo
from kit.picture import CYAN, GOLD, INK, MIST, NAVY, ORANGE, WHITE, Picture, slanted

TITLES = {"levels": ("Select Level", "flag"), "coins": ("Coin Store", "cart"),
          "controls": ("Controls", "more_games"), "user_levels": ("User Levels", "globe"),
          "created": ("My Levels", "wrench"), "download": ("Download", "download"),
          "create": ("New Level", "ramp")}


def main_button(label, symbol, height=76, y=None):
    """Lettered from the left, so that a column of them lines up."""
    y = y or height / 2 - 1.5
    art = ui.button(width=380, height=height).centre(icon(symbol, 38, CYAN), 56, height / 2 - 1.5)
    return art.text(label.upper(), 92, y, 27, anchor="start", spacing=0.6, fit=262)


def shade():
    """Dims the garage behind a page; its top fades out above the screen, to slide in softly."""
    art = Picture(4, 132)
    return art.rect(0, 0, 4, 132, art.gradient((INK, 0, 0), (INK, 0.72, 0.07), (INK, 0.8, 1)))


def level_frame():
    """Lies over a thumbnail; the game writes the level's name along its foot."""
    art = Picture(392, 304)
    art.rect(4, 220, 384, 80, art.gradient("#26375C", NAVY))
    art.rect(4, 220, 384, 80, art.stripes(opacity=0.03)).rect(4, 219, 384, 3, ORANGE)
    art.rect(4, 4, 384, 296, "none", 8, stroke=art.gradient("#C9D8F5", "#5A6F9C"), stroke_width=5)
    art.path(slanted(24, 243, 15, 34, radius=1), CYAN)
    return art.centre(ui.icon_button("play", "orange", 84, 64), 334, 260)


def daily_card():
    art = Picture(560, 150)
    art.rect(0, 0, 170, 150, art.gradient((GOLD, 0.45), (GOLD, 0), direction="out"))
    art.centre(icon("trophy", 96, GOLD), 85)
    art.text("A NEW TRACK EVERY DAY", 176, 42, 27, GOLD, anchor="start", fit=370)
    return art.lines("Built by riders like you.\nReach the finish to win today's prize.", 176, 96,
                     24, anchor="start", fit=376)


def finale():
    art = Picture(380, 220)
    art.rect(90, -20, 200, 170, art.gradient((GOLD, 0.4), (GOLD, 0), direction="out"))
    art.centre(icon("trophy", 100, GOLD), y=66).text("GRAND FINALE", 190, 148, 40, GOLD)
    return art.text("One last ride for the title", 190, 190, 26, MIST, "body")


for name, (words, symbol) in TITLES.items():
    ui.title(words, 440, 76, symbol).save(f"menu/title_{name}")
ui.icon_button("back").save("menu/back")
ui.icon_button("left", height=88, width=96).save("menu/previous")
ui.icon_button("right", height=88, width=96).save("menu/next")
shade().save("menu/shade", sharpness=1)
ui.shade("#000000").save("menu/black", sharpness=1)
Picture(366, 71).put(ui.coin_plate(216, 58), 144, 7).save("menu/coin_button")
ui.button("Get", "plus", "gold", 140, 64).save("menu/get_coins")

logo(430).save("menu/logo")
ui.button("Play", "play", "orange", 384, 100).save("menu/play")
main_button("Daily Challenge", "calendar", 88, y=32).save("menu/daily")
main_button("User Levels", "globe").save("menu/user_levels")
main_button("Settings", "gear").save("menu/settings")
ui.button("My Levels", "wrench", "orange", 270).save("menu/open_created")
ui.button("Download", "download", "navy", 270).save("menu/open_download")

level_frame().save("menu/level_frame")
finale().save("menu/finale")
Picture(42, 18).path(slanted(0, 0, 42, 18, 5, 2), CYAN).save("menu/dot")
ui.shade().save("menu/level_back", sharpness=1)

ui.panel(704, 432, accent=None, opacity=1).save("menu/daily_panel", sharpness=1)
ui.title("Daily Challenge", 540, 80, "calendar", GOLD).save("menu/title_daily")
daily_card().save("menu/daily_card")
ui.round_button("cross", size=72).save("menu/close")
ui.button("Play", "play", "orange", 280, 84).save("menu/daily_play")
