"""The menu's form for a new level."""
from kit import ui
from kit.picture import MIST, Picture

# The file of each plain face, with its label and photograph.
THEMES = {"ni8": ("Night", "night"), "fantasy": ("Fantasy", "fantasy"), "ice": ("Ice", "ice"),
          "desert": ("Desert", "desert"), "sky scrapper": ("Skyscrapers", "skyscrapers")}
LENGTHS = {250: "250 mts", 500: "500mts", 1000: "1000mts"}

for number, (plain, (label, theme)) in enumerate(THEMES.items(), 1):
    for name, selected in ((plain, False), (f"selectedsky{number}", True)):
        ui.tile(232, 180, label, f"themes/{theme}.jpg", selected).save(f"select theme/{name}")
for metres, plain in LENGTHS.items():
    for name, selected in ((plain, False), (f"{metres}_selected", True)):
        ui.tab(f"{metres} m", "flag", selected, 250, 76).save(f"select theme/{name}")
for words in ("Length", "Your name"):
    Picture(300, 40).text(words.upper(), 292, 20, 28, MIST, anchor="end", spacing=1).save(
        "select theme/" + words.split()[-1].lower())
ui.button("Start", "wrench", "orange", 300, 88).save("select theme/start")
ui.button("New level", "plus", "orange", 290, 76).save("select theme/new")
ui.popup("Tutorial", "Would you like a one-minute tour\nof the editor first?", 640, 330,
         "help").save("select theme/question")
ui.button("No, thanks", "cross", "navy", 270, 80).save("select theme/no")
ui.button("Show me", "tick", "orange", 270, 80).save("select theme/yes")
