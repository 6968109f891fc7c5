"""The buttons and boards of Pellwyn Ride's menus and result screens."""
from kit.horror import (BLOOD, BONE, EMBER, LILAC, MOSS, NIGHT, PUMPKIN, SLIME, STONE, VIOLET, WOOD,
                        banner, button, crossbones, drips, lettering, plank, save, slab, slime,
                        stone_button, symbol, tombstone)
from kit.picture import Picture, mix

BUTTONS = {
    "play": ("PLAY", "play", 330, 112, MOSS),
    "riders": ("RIDERS", "skull", 250, 80),
    "bikes": ("BIKES", "bike", 250, 80),
    "settings": ("SETTINGS", "gear", 270, 80),
    "more_games": ("MORE GAMES", "more_games", 310, 80),
    "enter": ("ENTER", "play", 330, 112, MOSS),
    "locked": ("LOCKED", "lock", 330, 112, STONE),
    "sound_is_on": ("SOUND ON", "sound_on", 380, 96, MOSS),
    "sound_is_off": ("SOUND OFF", "sound_off", 380, 96, BLOOD),
    "share": ("SHARE", "share", 380, 96),
    "buy": ("BUY", "cart", 290, 100, EMBER),
    "select": ("SELECT", "tick", 290, 100, MOSS),
    "menu": ("MENU", "home", 220, 88),
    "levels": ("LEVELS", "list", 240, 88),
    "replay": ("REPLAY", "replay", 240, 88),
    "retry": ("RETRY", "replay", 280, 96, MOSS),
    "next_level": ("NEXT", "next", 250, 96, MOSS),
    "worlds": ("WORLDS", "globe", 250, 96, MOSS),
    "resume": ("RESUME", "play", 330, 104, MOSS),
}
WORLDS = (("GRIM GRAVEYARD", VIOLET), ("RUINED TOWN", "#8C2444"), ("TOXIC SWAMP", "#176B5C"))


def world_title(number, name, colour):
    art = Picture(620, 176).put(plank(210, 62), 205, 112).put(banner(name, 620, 130, colour))
    return lettering(art, f"WORLD {number}", 310, 148, 22, PUMPKIN)


def level_frame():
    """Stone round a hole 280 by 176, which lies 8 below the middle."""
    art, stone = Picture(324, 236), tombstone(324, 236, arch=30)
    hole = art.define("mask", '<path d="M0 0H324V236H0Z" fill="#fff"/>'
                              '<rect x="24" y="40" width="276" height="172" rx="12"/>')
    art.put(stone, mask=hole).rect(24, 40, 276, 172, "none", 12, stroke=NIGHT, stroke_width=5)
    return slime(art, 190, 290, 27, 22, 6).centre(symbol("skull", 36), 162, 24)


def padlock():
    """Chained and locked, 280 by 176."""
    art = Picture(280, 176)
    for line in ("M0 10L280 166", "M0 166L280 10"):
        for colour, width, dashes in ((NIGHT, 11, None), (STONE, 5, None), (NIGHT, 19, "12 24"),
                                      (LILAC, 13, "12 24"), (NIGHT, 4, "12 24")):
            art.path(line, stroke=colour, stroke_width=width, stroke_dasharray=dashes)
    return art.centre(symbol("lock", 92, "#FFC93C"), y=78)


def result_board():
    art = Picture(640, 430).put(slab(580, 380), 30, 50).put(banner("LEVEL COMPLETE", 640, 120))
    rows = (("clock", "Your time", 158, 30, SLIME), ("trophy", "Best time", 218, 23, BONE),
            ("coin", "Coins found", 268, 23, BONE), ("skull", "Zombies shot", 318, 23, BONE),
            ("coin", "Total coins", 372, 23, "#FFC93C"))
    for name, label, y, size, colour in rows:
        if name != "clock":
            art.rect(76, y - 26, 484, 2, LILAC, opacity=0.2)
        art.centre(symbol(name, 34, colour), 100, y)
        lettering(art, label, 134, y, size, colour, anchor="start")
    return art


def grave():
    art = Picture(460, 420).put(tombstone(380, 400), 40, 0).centre(crossbones(), 230, 96, 0.95)
    lettering(art, "R.I.P.", 230, 205, 74)
    lettering(art, "LEVEL FAILED", 230, 284, 34, "#FF5A62")
    art.text("Here lies a brave rider", 230, 332, 21, NIGHT, "horror", shadow=False)
    turf = "M8 412Q20 366 70 374Q110 352 160 372Q230 354 300 372Q350 352 392 374Q442 366 452 412Z"
    return art.path(turf, art.gradient("#3A9C70", "#1C4A50"), stroke=NIGHT, stroke_width=5)


def fringe():
    """Darkness dripping up from the foot of the screen."""
    art = Picture(1280, 150)
    return art.path(drips(-20, 1300, -10, 34, 2, 96, 46), NIGHT, opacity=0.92,
                    transform="matrix(1 0 0 -1 0 150)")


for name, look in BUTTONS.items():
    save(button(*look), name)
for name in ("home", "back", "replay", "sound_on", "sound_off", "pause"):
    save(stone_button(name), "stone_" + name)
for name in ("left", "right"):
    save(stone_button(name, 104, EMBER), name)
for number, world in enumerate(WORLDS, 1):
    save(world_title(number, *world), f"world{number}")
for number in range(1, 6):
    save(lettering(plank(200, 66, WOOD, number), f"LEVEL {number}", 100, 31, 25), f"level{number}")
for name, words in (("settings", "SETTINGS"), ("pause", "PAUSED")):
    board = Picture(520, 420).put(slab(480, 370), 20, 50).put(banner(words, 520, 120))
    save(board, name + "_board")
save(banner("CHOOSE A LEVEL", 620), "choose_level")
save(plank(460, 70, mix(WOOD, NIGHT, 0.35)), "hint_board")
save(level_frame(), "level_frame")
save(padlock(), "padlock")
save(Picture(280, 176).rect(0, 0, 280, 176, NIGHT, opacity=0.6).put(padlock()), "level_lock")
save(result_board(), "result_board")
save(grave(), "grave")
save(fringe(), "fringe", sharpness=1)
save(lettering(Picture(330, 70), "LOADING", 165, 33, 44, SLIME), "loading")
save(Picture(8, 8).rect(0, 0, 8, 8, NIGHT), "shade", sharpness=1)
glow = Picture(96, 96)
save(glow.rect(10, 10, 76, 74, "#F2FFC0", 18, opacity=0.5, filter=glow.blur(4)), "glow")
