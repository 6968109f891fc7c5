"""The tutorial's popups, arrows and closing panel."""
from kit import ui
from kit.icons import icon
from kit.picture import CYAN, GOLD, INK, MIST, Picture, rounded

# By step of TutorialCheck.
STEPS = {
    0: ("Pick a piece", "ramp",
        "Let's build a track! Press the ARCH,\nthe third piece in the bar at the top."),
    1: ("Move it", "move",
        "Drag the blue disc until the arch\ncovers the yellow shape in the gap."),
    2: ("Let go", "hand", "The gap is bridged. Press on the\nempty sky to let go of the piece."),
    3: ("Look around", "back", "Drag the sky to the left to move\nthe view along the track."),
    4: ("Another piece", "ramp",
        "Drag on until the arch is at the left.\nThen press CURVE in the bar."),
    5: ("Move and turn", "rotate",
        "Drag it onto the yellow shape to the right,\nthen turn it with the orange ring."),
    6: ("Delete it", "trash", "That one was only for practice.\nPress the red bin to remove it."),
    9: ("Zoom", "zoom_out", "Hold the magnifier with the minus\nto see more of your track."),
    10: ("See the finish", "flag", "Press TO FINISH to jump\nto the end of the track."),
    11: ("And back", "bike", "Press TO START to return\nto where the ride begins."),
    12: ("Ride it!", "play",
        "Press TEST RIDE, then hold the throttle\n(Up or W) all the way to the finish."),
}
ARROWS = {"up": 0, "right": 90, "down": 180, "left": 270}


def popup(number, heading, symbol, words):
    art = ui.panel(600, 140).centre(icon(symbol, 30, CYAN), 184, 36)
    art.text(heading.upper(), 210, 36, 26, CYAN, anchor="start", spacing=0.6)
    art.text(f"{number} / {len(STEPS)}", 576, 36, 20, MIST, "body", anchor="end")
    return art.lines(words, 170, 90, 24, anchor="start", fit=410)


def arrow(turn):
    outline = rounded([(72, 8), (110, 50), (87, 50), (87, 90), (57, 90), (57, 50), (34, 50)], 5)
    art = Picture(144, 100)
    # The upward one keeps low, to stay clear of the palette on a wide screen.
    place = f"rotate({turn} 72 50)" if turn else "translate(21.6 33) scale(0.7)"
    return art.path(outline, art.gradient("#FFE27A", GOLD), stroke=INK, stroke_width=4,
                    transform=place)


for number, (step, content) in enumerate(STEPS.items(), 1):
    popup(number, *content).save(f"tutorial/step{step}")
for name, turn in ARROWS.items():
    arrow(turn).save(f"tutorial/{name}")
ui.popup("Well ridden!", "You know all there is to know.\nNow build a track of your own.", 620, 330,
         "trophy").save("tutorial/complete")
ui.button("Start building", "wrench", "orange", 380, 84).save("tutorial/start_building")
