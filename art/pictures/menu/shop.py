"""The upgrade page and the coin store."""
from kit import ui
from kit.icons import icon
from kit.picture import (CYAN, GOLD, GREEN, INK, MIST, ORANGE, STEEL, WHITE, Picture, slanted,
                         text_width)
from textures.liveries._catalogue import LIVERIES

TABS = {"bikes": "bike", "helmets": "helmet", "jackets": "jacket", "pants": "trousers",
        "packs": "pack"}
TAGLINES = ("Where every legend starts.", "Straight off the starting grid.",
            "Made for the back country.", "A shock to the system.", "It will not be tamed.",
            "Too hot to follow.", "Cool under pressure.", "Lights up the night.",
            "Fit for a champion.")
# name: heading, icon, coins
OFFERS = {"like": ("Like", "like", "1,000"), "share": ("Share", "share", "1,000"),
          "download": ("Download", "download", "2,500")}
CARD = (340, 128)


def tray():
    art = Picture(8, 170)
    art.rect(0, 0, 8, 170, art.gradient(("#16213A", 0.94), (INK, 0.97)))
    return art.rect(0, 0, 8, 2, STEEL)


def card_outline():
    return slanted(2, 2, CARD[0] - 4, CARD[1] - 4, 16, 9)


def item_card():
    """The lit face of an owned item. Dimmed, it lets the locked card show through."""
    art = Picture(*CARD)
    art.path(card_outline(), art.gradient("#4A6BB0", "#22345E", direction="right"))
    art.path(card_outline(), art.stripes(opacity=0.05), stroke="#7E96C8", stroke_width=2)
    return art


def item_mark():
    """A glowing rim for the card of the item that is being tried on."""
    art = Picture(CARD[0] + 16, CARD[1] + 16)
    outline = slanted(10, 10, CARD[0] - 4, CARD[1] - 4, 16, 9)
    for width, opacity in ((15, 0.12), (10, 0.22), (5, 1)):
        art.path(outline, "none", stroke=CYAN, stroke_width=width, stroke_opacity=opacity)
    return art


def locked_card():
    art = Picture(*CARD).path(card_outline(), "#05080F")
    return art.centre(icon("lock", 34, WHITE), 294, 98)


def details(number, livery):
    art = ui.panel(360, 142, livery.base)
    art.text(f"#{livery.race_number}", 336, 42, 32, MIST, anchor="end")
    art.text(livery.name.upper(), 26, 42, 36, anchor="start", fit=230)
    art.text(TAGLINES[number - 1], 26, 78, 22, MIST, "body", "start")
    art.text("STYLE", 26, 111, 17, CYAN, anchor="start", spacing=1)
    return art.put(ui.meter(number / len(LIVERIES), 226, 16, cells=len(LIVERIES)), 96, 103)


def buy():
    """The game writes the price into the plate."""
    art = Picture(360, 134).put(ui.coin_plate(340, 64), 8)
    return art.put(ui.button("Buy", "cart", "gold", 360, 72), 0, 62)


def available():
    art = Picture(360, 134).put(ui.well(346, 52, STEEL, lean=9), 7, 14)
    return art.centre(icon("tick", 28, GREEN), 98, 40).text("AVAILABLE", 198, 40, 25, GREEN)


def offer(heading, symbol, coins):
    """Its foot reads as claimed once the badge over it is gone."""
    art = ui.panel(300, 320, GOLD)
    art.rect(50, 40, 200, 150, art.gradient((GOLD, 0.35), (GOLD, 0), direction="out"))
    art.text(heading.upper(), 150, 44, 28).centre(icon(symbol, 76, GOLD), y=118)
    art.centre(icon("coin", 46), 84, 198).text(coins, 178, 198, 46, GOLD, "body")
    return art.centre(ui.button("Claimed", "tick", "dim", 244, 72), y=268)


def free_coins_heading():
    """Over the three offers, between two rules that fade outwards."""
    words, size, spacing = "FREE COINS", 32, 5
    width = 42 + text_width(words, size, spacing=spacing)  # the icon, a gap and the words
    left, right = 480 - width / 2, 480 + width / 2
    art = Picture(960, 44).centre(icon("gift", 30, GOLD), left + 15, 22)
    art.text(words, left + 42, 22, size, GOLD, anchor="start", spacing=spacing)
    art.rect(0, 21, left - 24, 2, art.gradient((GOLD, 0), GOLD, direction="right"))
    fading = art.gradient(GOLD, (GOLD, 0), direction="right")
    return art.rect(right + 24, 21, 936 - right, 2, fading)


for name, symbol in TABS.items():
    ui.tab(name, symbol, False, 200, 64).save(f"menu/tab_{name}")
    ui.tab(name, symbol, True, 200, 64).save(f"menu/tab_{name}_chosen")
tray().save("menu/tray")
Picture(1010, 58).path(slanted(0, 0, 1010, 58, 10), "#0B111E").save("menu/tab_rail", sharpness=1)
item_card().save("menu/item_card")
item_mark().save("menu/item_mark")
locked_card().save("menu/item_locked")
for number, livery in enumerate(LIVERIES, 1):
    details(number, livery).save(f"bikes/bike{number}details")
buy().save("buy")
available().save("available")
ui.title("Garage", 440, 76, "wrench", ORANGE).save("menu/title_garage")
ui.stacked_button("Ride", "play", "orange", 190, 150).save("menu/ride")

for name, parts in OFFERS.items():
    offer(*parts).save(f"menu/offer_{name}")
ui.button("Claim", "gift", "orange", 244, 72).save("menu/claim")
free_coins_heading().save("menu/free_coins")
ui.coin_plate(280, 64).save("menu/coin_plate")
