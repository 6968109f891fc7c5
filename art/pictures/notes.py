"""The short notes that both games show over any screen, each in its own game's look."""
from kit import ui
from kit.horror import NIGHT, WOOD, lettering, plank, save
from kit.picture import CYAN, mix

COPIED = "Copied to the clipboard"

ui.title(COPIED, 560, 84, "share", CYAN).save("ui/copied")
save(lettering(plank(520, 80, mix(WOOD, NIGHT, 0.35)), COPIED.upper(), 260, 37, 27, fit=440),
     "copied")
