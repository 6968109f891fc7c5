"""The top list, the tiles of the player's own and played levels, and the download page."""
from kit import ui
from kit.icons import icon
from kit.picture import CYAN, GOLD, GREEN, INK, MIST, NAVY, ORANGE, STEEL, Picture, slanted


def top_heading():
    """The page's bar, whose upper part lies behind the header's buttons."""
    art = Picture(1280, 140)
    art.rect(0, 0, 1280, 132, art.gradient(INK, "#1B2947"))
    art.rect(0, 0, 1280, 132, art.stripes(opacity=0.02))
    art.rect(0, 130, 1280, 2, ORANGE).rect(0, 132, 1280, 8, art.gradient((INK, 0.6), (INK, 0)))
    art.centre(icon("trophy", 28, GOLD), 126, 107)
    art.text("MOST PLAYED", 148, 108, 24, GOLD, anchor="start")
    hint = "To ride one, enter its code under Download"
    return art.text(hint, 1170, 107, 22, MIST, "body", "end")


def top_tile():
    art = ui.panel(532, 88, None, lean=14)
    art.path(slanted(12, 12, 76, 64, 11, 4), art.gradient("#FFE27A", "#F5A916"))
    return art.centre(icon("user", 20, CYAN), 119, 63)


def frame(height, window):
    """Lies over a thumbnail that fills the top `window` pixels."""
    art = Picture(210, height)
    foot = 6 + window
    art.rect(6, foot, 198, height - foot - 6, art.gradient("#26375C", NAVY))
    art.rect(6, foot, 198, height - foot - 6, art.stripes(opacity=0.03))
    art.rect(6, foot - 1, 198, 3, ORANGE)
    return art.rect(6, 6, 198, height - 12, "none", 5, stroke=art.gradient("#C9D8F5", "#5A6F9C"),
                    stroke_width=3)


def published_mark():
    art = Picture(150, 30).path(slanted(0, 0, 150, 30, radius=3), GREEN)
    art.centre(icon("tick", 18, NAVY, False), 22)
    return art.text("PUBLISHED", 88, 15, 17, NAVY, shadow=False, fit=102)


def empty_note(symbol, heading, hint):
    art = ui.panel(640, 240, CYAN).centre(icon(symbol, 76, CYAN), y=72)
    return art.text(heading, 320, 142, 32).text(hint, 320, 186, 24, MIST, "body", fit=580)


def played_heading():
    art = Picture(1200, 36).centre(icon("replay", 26, CYAN), 28)
    art.text("PLAYED BEFORE", 50, 19, 24, anchor="start")
    return art.rect(262, 17, 938, 2, art.gradient(STEEL, (STEEL, 0), direction="right"))


top_heading().save("userlevels/top_heading")
top_tile().save("userlevels/top_tile")

frame(330, 160).put(ui.well(170, 38), 20, 204).save("userlevels/created_tile")
frame(270, 136).save("userlevels/played_tile")
published_mark().save("userlevels/published")
ui.button("Edit", "edit", "navy", 188, 68).save("userlevels/edit")
ui.button("Play", "play", "orange", 188, 68).save("userlevels/play")
ui.icon_button("play", "orange", 114, 68).save("userlevels/play_small")
ui.icon_button("share", "navy", 76, 68).save("userlevels/share_small")
empty_note("ramp", "NO LEVELS YET", "Build a track, ride it to the finish and publish it.").save(
    "userlevels/none_created")
empty_note("flag", "NOTHING PLAYED YET", "Type a code from a friend or from the most played.").save(
    "userlevels/none_played")

ui.panel(960, 112, lean=20).text("LEVEL CODE", 152, 57, 32).save("userlevels/code_panel")
ui.well(300, 64, CYAN).save("userlevels/field")
ui.button("Download & ride", "download", "orange", 340, 80).save("userlevels/download")
played_heading().save("userlevels/played_heading")
