"""The screens at the end of a user level: publishing, and the daily challenge's result."""
from kit import ui
from kit.icons import icon
from kit.picture import CYAN, GOLD, GREEN, MIST, NAVY, WHITE, Picture, text_width


def terms(lead, left):
    """A line whose last words look like a link."""
    link, size = "Terms of Use", 27
    start = left + text_width(lead, size, "body") + 8
    art = Picture(390, 64).text(lead, left, 32, size, WHITE, "body", "start")
    art.text(link, start, 32, size, CYAN, "body", "start")
    return art.rect(start, 45, text_width(link, size, "body"), 2, CYAN)


def tick_box(ticked):
    art = Picture(64, 64).rect(10, 10, 44, 44, CYAN if ticked else "#070B14", 6,
                               stroke=WHITE if ticked else MIST, stroke_width=2.5)
    return art.centre(icon("tick", 32, NAVY, False)) if ticked else art


def publishing():
    art = Picture(400, 180).centre(icon("upload", 80, CYAN), y=46)
    return art.text("PUBLISHING...", 200, 118, 36).put(ui.meter(0.6, 260), 70, 152)


def success_code():
    art = Picture(460, 130).centre(icon("tick", 30, GREEN), 72, 22)
    art.text("LEVEL PUBLISHED!", 250, 23, 32, GREEN, fit=310)
    return art.put(ui.well(300, 68, GOLD, lean=12), 80, 58)


def congrats():
    art = Picture(300, 240).centre(icon("trophy", 120, GOLD), y=70)
    return art.text("DAILY CHALLENGE", 150, 164, 28, fit=290).text("BEATEN!", 150, 206, 44, GOLD)


def daily_heading():
    art = Picture(450, 150)
    art.rect(145, 0, 160, 130, art.gradient((GOLD, 0.5), (GOLD, 0), direction="out"))
    art.centre(icon("calendar", 60, GOLD), y=38)
    return art.put(ui.title("Challenge beaten!", 450, 80, accent=GOLD), 0, 70)


ui.button("Publish", "upload", "orange", 290, 92).save("publish/publish")
ui.button("Edit level", "edit", width=290, height=84).save("publish/editlevel")
ui.button("Copy to share", "share", "orange", 320, 80).save("userlevels/share")
ui.coin_plate(280, 64).save("userlevels/cash")
terms("I accept the", 6).save("userlevels/accept_terms")
terms("Read the", 34).save("userlevels/read_terms")
tick_box(True).save("leveleditortexture/select")
tick_box(False).save("leveleditortexture/deselect")

publishing().save("userlevels/publishing")
success_code().save("userlevels/success_code")
Picture(460, 60).lines("Anyone can now ride your level\nby typing this code.", 230, 30, 23,
                       MIST).save("userlevels/success")
ui.panel(520, 320, GREEN, opacity=1).save("userlevels/success_cover", sharpness=1)

daily_heading().save("userlevels/daily_heading")
Picture(457, 60).centre(icon("clock", 32, CYAN), 40).text(
    "Your Time", 66, 30, 32, CYAN, "body", "start").save("userlevels/time_taken")
Picture(450, 40).text("A NEW TRACK TOMORROW", 225, 20, 26, GOLD, spacing=2).save(
    "userlevels/tomorrow")
congrats().save("userlevels/congrats")
glow = Picture(190, 190)
glow.rect(0, 0, 190, 190, glow.gradient(GOLD, (GOLD, 0), direction="out")).save(
    "userlevels/daily_glow", sharpness=1)
