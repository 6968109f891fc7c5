"""What the single-class menus need beyond the page menu's pictures."""
from kit import ui
from kit.icons import icon
from kit.picture import CYAN, GOLD, INK, MIST, STEEL, Picture

# The file of each length's button, and the length that it stands for.
DISTANCES = {"1000mtr": 250, "5000mtr": 500, "10000mtr": 1000}


def daily():
    """The game writes the wait along its foot."""
    art = ui.button(width=390, height=130).centre(icon("calendar", 56, GOLD), 66, 60)
    art.text("DAILY CHALLENGE", 108, 44, 27, anchor="start", fit=246)
    return art.text("A new track every day", 108, 72, 22, MIST, "body", "start")


def hub_bar():
    """Opaque, so that the top list scrolls away beneath it."""
    art = Picture(8, 108)
    art.rect(0, 0, 8, 8, art.gradient((INK, 0), (INK, 0.6)))
    return art.rect(0, 8, 8, 100, art.gradient("#1B2947", INK)).rect(0, 8, 8, 2, STEEL)


def scroll_mask(*stops):
    art = Picture(48, 4)
    return art.rect(0, 0, 48, 4, art.gradient(*stops, direction="right"))


def invitation():
    art = ui.panel(700, 320, GOLD)
    art.rect(10, 30, 280, 260, art.gradient((GOLD, 0.4), (GOLD, 0), direction="out"))
    art.centre(icon("gift", 140, GOLD), 150, 140)
    for x, y, size in ((84, 224, 60), (216, 226, 56), (150, 240, 76)):
        art.centre(icon("coin", size), x, y)
    art.text("UP TO 4,500 COINS", 296, 76, 36, GOLD, anchor="start", fit=370)
    return art.lines("Three gifts for new riders.\nSpend them in the garage.", 296, 142, 27,
                     anchor="start")


daily().save("singlemenu/daily")
ui.button("Play", "play", "orange", 420, 130).save("singlemenu/play")
ui.stacked_button("User levels", "globe", "navy", 210, 130).save("singlemenu/user_levels")
ui.icon_button("gear").save("singlemenu/settings")
ui.title("Settings", 440, 76, "gear").save("singlemenu/title_settings")
ui.title("Test Panel", 440, 76, "wrench").save("singlemenu/title_test")
ui.button(width=200, height=100).save("singlemenu/plain_button")

hub_bar().save("singlemenu/hub_bar")
ui.chequers(300, 36, colour=STEEL).save("singlemenu/chequers")
for name, label, symbol, tone in (("created", "My levels", "wrench", "navy"),
                                  ("download", "Download", "download", "navy"),
                                  ("daily", "Daily", "calendar", "navy"),
                                  ("campaign", "Campaign", "play", "orange")):
    ui.button(label, symbol, tone, 300, 80).save(f"singlemenu/hub_{name}")
scroll_mask(INK, (INK, 0)).save("singlemenu/mask_left", sharpness=1)
scroll_mask((INK, 0), INK).save("singlemenu/mask_right", sharpness=1)
Picture(420, 40).text("Got an idea for a track?", 350, 20, 28, CYAN, "body", "end").centre(
    icon("right", 30, CYAN), 384).save("singlemenu/new_level_hint")

for name, metres in DISTANCES.items():
    for ending, selected in (("u", False), ("s", True)):
        ui.tab(f"{metres} m", "flag", selected, 250, 76).save(f"leveleditortexture/{name}-{ending}")

ui.round_button("lock", size=132).save("singlemenu/lock")
ui.tab("Free coins", "gift", True, 280, 64).save("singlemenu/free_coins")
invitation().save("singlemenu/invitation")
ui.button("Show me", "gift", "orange", 300, 84).save("singlemenu/show_offers")
