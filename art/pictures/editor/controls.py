"""The editor's buttons, the palette's bar and the handle's markings."""
from kit import ui
from kit.icons import icon
from kit.picture import CYAN, INK, ORANGE, WHITE, Picture, circle


def handle():
    """Twenty pixels to the metre; lies over the handle's disc and ring."""
    art = Picture(184, 184)
    for radius, colour in ((50, CYAN), (88, ORANGE)):
        art.path(circle(92, 92, radius), stroke=INK, stroke_width=5, opacity=0.45)
        art.path(circle(92, 92, radius), stroke=colour, stroke_width=2.6)
    for x, y in ((92, 23), (92, 161)):
        art.centre(icon("rotate", 26), x, y)
    return art.centre(icon("move", 46))


def grid():
    """One five-metre square of the drawing sheet that calms the scenery behind the track."""
    art = Picture(64, 64).rect(0, 0, 64, 64, "#16294F", opacity=0.42)
    return art.path("M0.5 0V64M0 0.5H64", stroke="#9FD8FF", stroke_width=1, opacity=0.3)


grid().save("editor/grid", sharpness=2)
ui.button("Test ride", "play", "orange", 213, 64, 23).save("editor/test")
ui.button("Edit", "edit", "navy", 213, 64).save("editor/edit")
ui.round_button("trash", "red", 64).save("editor/delete")
ui.icon_button("zoom_out", width=88, height=68).save("editor/farther")
ui.icon_button("zoom_in", width=88, height=68).save("editor/nearer")
ui.button("To finish", "flag", "navy", 230, 68, 23).save("editor/endpoint1")
ui.button("To start", "bike", "navy", 230, 68, 23).save("editor/startpoint1")
Picture(1280, 112).put(ui.panel(1360, 150, None), -40, -38).rect(0, 104, 1280, 3, ORANGE).save(
    "editor/bar", sharpness=1)
for name, side in (("previous", "left"), ("next", "right")):
    face = Picture(50, 86).rect(5, 4, 40, 78, "#31446B", 9, stroke="#7D95C6", stroke_width=1.5)
    face.centre(icon(side, 28, WHITE)).save(f"editor/{name}")
ui.title("Start", 300, 76, "bike").save("editor/start")
ui.title("Finish", 300, 76, "flag").save("editor/finish")
handle().save("editor/handle", sharpness=2.5)
