"""What is on screen during a ride: controls, clock plate, hints, pause panel and fail overlay."""
from kit import ui
from kit.icons import icon
from kit.picture import CYAN, GOLD, INK, MIST, ORANGE, RED, WHITE, Picture, circle, mix

# name: icon, ring colour, size, hint heading, letter key, arrow key, where the hint points
CONTROLS = {
    "throttle": ("throttle", ORANGE, 160, "Throttle", "W", "up", 250),
    "brake": ("brake", RED, 128, "Brake", "S", "down", 165),
    "lean_back": ("lean_back", CYAN, 136, "Lean back", "A", "left", 70),
    "lean_forward": ("lean_forward", CYAN, 136, "Lean forward", "D", "right", 165),
}


def control(symbol, colour, size, key):
    """A disc of smoked glass, so that the track shows through it."""
    art, middle = Picture(size, size), size / 2
    art.path(circle(middle, middle, middle - 5), art.gradient(("#1C3263", 0.84), ("#0A1328", 0.88)),
             stroke=INK, stroke_opacity=0.35, stroke_width=8)
    art.path(circle(middle, middle, middle - 6),
             art.gradient((colour, 0, 0.72), (colour, 0.35, 1), direction="out"),
             stroke=art.gradient(mix(colour, WHITE, 0.35), colour), stroke_width=4)
    art.centre(icon(symbol, size * (0.58 if "lean" in symbol else 0.46)), y=middle - size * 0.07)
    return art.centre(ui.key_cap(key, 24), y=size - 26, opacity=0.8)


def hint(heading, letter, arrow, tip, colour):
    """A speech bubble whose tip, `tip` pixels from the left, points down at a control."""
    art = Picture(330, 134).path(f"M{tip - 17} 108H{tip + 17}L{tip} 131Z", colour)
    art.put(ui.panel(330, 116, colour)).text(heading.upper(), 165, 37, 30, colour, spacing=1)
    art.text("Hold here, or", 38, 80, 24, font="body", anchor="start")
    art.centre(ui.key_cap(letter, 36), 200, 80).text("/", 234, 80, 24, MIST, "body")
    return art.centre(ui.key_cap(arrow, 36), 268, 80)


def booster_hint():
    art = ui.panel(460, 116, CYAN).centre(icon("bolt", 68, CYAN), 64, 60)
    art.text("BOOSTER!", 116, 41, 34, CYAN, anchor="start", spacing=1)
    return art.text("Hang on, then land on your wheels", 112, 80, 24, font="body", anchor="start",
                    fit=305)


def flip_word():
    """Outlined, to stand out against snow and night alike."""
    art = Picture(360, 150)
    for y, colour, width in ((80, INK, 24), (72, INK, 24), (77, ORANGE, 4)):
        art.text("FLIP!", 176, y, 130, colour, shadow=False, stroke=colour, stroke_width=width,
                 stroke_linejoin="round")
    return art.text("FLIP!", 176, 72, 130, art.gradient(WHITE, GOLD, GOLD), shadow=False)


def crash_title():
    art = Picture(400, 120).centre(ui.chequers(370, 24, 12, MIST), y=106, opacity=0.16)
    return art.put(ui.title("Wipeout!", 400, 86, "helmet", RED))


for name, (symbol, colour, size, heading, letter, arrow, tip) in CONTROLS.items():
    control(symbol, colour, size, letter).save(f"hud/{name}")
    hint(heading, letter, arrow, tip, colour).save(f"hud/{name}_hint")
booster_hint().save("hud/booster_hint")
flip_word().save("hud/flip")

ui.round_button("pause", size=64).save("pause")
ui.button("Skip", "skip", "orange", 200, 76).save("hud/skip")
ui.panel(190, 68, None, 10, 0.85).centre(icon("clock", 34, GOLD), 42, 33).save("hud/clock")
target = ui.panel(200, 52, None, 7, 0.85).centre(icon("flag", 24, CYAN), 33, 26)
target.text("TARGET", 52, 26, 16, MIST, anchor="start", spacing=0.5).save("hud/target")

ui.popup("Paused", width=700, height=390, symbol="pause").save("hud/pause_box")
ui.button("Continue", "play", "orange", 590, 96).save("hud/continue")
for name, label, symbol, tone in (("home", "Menu", "home", "navy"),
                                  ("restart", "Restart", "replay", "navy"),
                                  ("sound_on", "Sound on", "sound_on", "navy"),
                                  ("sound_off", "Sound off", "sound_off", "dim"),
                                  ("more_games", "More games", "more_games", "navy")):
    ui.stacked_button(label, symbol, tone, 152, 136).save(f"hud/{name}")

ui.panel(460, 400, None).save("hud/fail_box")
crash_title().save("hud/fail_title")
ui.button("Try again", "replay", "orange", 370, 100).save("hud/try_again")
ui.button("Menu", "home", width=370, height=80).save("hud/fail_home")
ui.button("More games", "more_games", width=370, height=80).save("hud/fail_more_games")

ui.shade().save("ui/shade")
ui.blank().save("ui/blank")
