"""Name plates, stat bars and tags of Pellwyn Ride's showrooms."""
from kit.horror import (BLOOD, NIGHT, PUMPKIN, SLIME, STONE, VIOLET, banner, lettering, plank,
                        save, slab, symbol)
from kit.picture import WHITE

# The bars rate an item's character, out of six; they all ride alike.
STOCK = {
    "bike": (("Style", "Noise", "Fright"),
             {"RUST BUCKET": (1, 3, 1), "GRIM CHOPPER": (3, 4, 2), "COFFIN RACER": (4, 3, 4),
              "BONE RATTLER": (4, 6, 5), "PUMPKIN ROD": (6, 5, 5), "HELLFIRE": (5, 6, 6)}),
    "rider": (("Style", "Nerve", "Fright"),
              {"DUSTY GRAVES": (2, 3, 1), "MR RATTLES": (3, 2, 4), "HAZEL HEX": (5, 4, 3),
               "JACK WICK": (5, 5, 4), "HOWLING HANK": (4, 6, 6), "THE REAPER": (6, 5, 6)}),
}


def bars(labels, values):
    art = slab(320, 184, 14)
    for row, (label, value, colour) in enumerate(zip(labels, values, (SLIME, PUMPKIN, BLOOD))):
        y = 54 + row * 39
        lettering(art, label, 34, y, 19, anchor="start")
        for cell in range(6):
            box = (116 + cell * 28, y - 11, 25, 22)
            art.rect(*box, colour if cell < value else NIGHT, 6, stroke=STONE, stroke_width=1)
            if cell < value:
                art.rect(box[0] + 4, y - 8, 17, 5, WHITE, 2.5, opacity=0.5)
    return art


for kind, (labels, items) in STOCK.items():
    for number, (name, values) in enumerate(items.items(), 1):
        save(banner(name, 500, 110), f"{kind}{number}_name")
        save(bars(labels, values), f"{kind}{number}_bars")
save(plank(230, 68, VIOLET).centre(symbol("coin", 44), 48, 32), "purse")
chosen = plank(230, 68, VIOLET).centre(symbol("star", 32, SLIME), 48, 32)
save(lettering(chosen, "CHOSEN", 136, 32, 24, SLIME), "chosen")
