"""The settings bar and the page of controls and credits."""
from kit import ui
from kit.icons import icon
from kit.picture import CYAN, MIST, ORANGE

CONTROLS = (("Throttle", "throttle", "up", "W"), ("Brake", "brake", "down", "S"),
            ("Lean back", "lean_back", "left", "A"), ("Lean forward", "lean_forward", "right", "D"))
CREDITS = (("Game, art and music", "The Vantorel team"),
           ("Lettering", "League Spartan and Carlito"),
           ("Instruments", "FluidR3 by Frank Wen"),
           ("Built with", "SDL, Bullet and SQLite"))


def controls():
    art = ui.panel(640, 430).text("RIDING", 36, 46, 30, ORANGE, anchor="start")
    for row, (action, symbol, arrow, letter) in enumerate(CONTROLS):
        y = 108 + 70 * row
        art.centre(ui.well(572, 62), y=y).centre(icon(symbol, 46, CYAN), 78, y)
        art.text(action, 124, y, 30, font="body", anchor="start")
        art.centre(ui.key_cap(arrow, 44), 468, y).text("or", 516, y, 22, MIST, "body")
        art.centre(ui.key_cap(letter, 44), 564, y)
    return art.text("Or hold the same signs on the screen. Lean in the air to flip.", 320, 386, 22,
                    MIST, "body")


def credits():
    art = ui.panel(440, 430, CYAN).text("CREDITS", 36, 46, 30, CYAN, anchor="start")
    for row, (role, names) in enumerate(CREDITS):
        art.text(role.upper(), 36, 104 + 78 * row, 16, MIST, anchor="start", spacing=1)
        art.text(names, 36, 132 + 78 * row, 28, font="body", anchor="start")
    return art


ui.title("Settings", 380, 76, "gear").save("menu/title_settings")
ui.stacked_button("Sound on", "sound_on", "cyan", 210, 130).save("menu/sound_on")
ui.stacked_button("Sound off", "sound_off", "navy", 210, 130).save("menu/sound_off")
ui.stacked_button("Controls", "info", "navy", 210, 130).save("menu/open_controls")
ui.stacked_button("More games", "more_games", "navy", 210, 130).save("menu/more_games")
ui.stacked_button("Back", "back", "navy", 150, 130).save("menu/settings_back")
controls().save("menu/controls")
credits().save("menu/credits")
