"""The popups of the level server's client."""
from kit import ui
from kit.picture import CYAN, RED

UNREACHABLE = "The level server cannot be reached.\nYour own levels are safe on this device."
NOT_PUBLISHED = "Your level could not be published just now.\nIt is kept on this device: try again."
UNOPENED = "The levels kept on this device could not be opened.\nNothing is lost: they return once the disk allows."
# The figures are the level format's limits, which the level server and the editor both keep.
TOO_MANY = "A level may hold at most 2,000 pieces.\nIt is kept on this device: take some away."
TOO_LARGE = "A level's text may be at most 256 KB.\nIt is kept on this device: take some away."
NO_LEVEL = "No level could be loaded under this code.\nCheck the code and your connection."
# A level downloaded from a server that keeps larger limits than these.
TOO_MANY_TO_OPEN = "This level holds more than 2,000 pieces,\nmore than the game can open."
TOO_LARGE_TO_OPEN = "This level's text is over 256 KB,\nmore than the game can open."
NEWER = "A newer Vantorel 3D is waiting\nfor you in the store."

ui.popup("No connection", UNREACHABLE, 620, 300, "warning", RED).save("userlevels/network_error")
ui.popup("Levels not opened", UNOPENED, 620, 300, "warning", RED).save("userlevels/levels_unopened")
ui.popup("Not published", NOT_PUBLISHED, 620, 300, "upload", RED).save("userlevels/not_published")
ui.popup("Too many pieces", TOO_MANY, 620, 300, "upload", RED).save("userlevels/too_many_pieces")
ui.popup("Level too large", TOO_LARGE, 620, 300, "upload", RED).save("userlevels/too_large")
ui.popup("Invalid code", NO_LEVEL, 620, 300, "search").save("userlevels/invalid_code")
ui.popup("Too many pieces", TOO_MANY_TO_OPEN, 620, 300, "download").save("userlevels/too_many_to_open")
ui.popup("Level too large", TOO_LARGE_TO_OPEN, 620, 300, "download").save("userlevels/too_large_to_open")
ui.popup("New version", NEWER, 620, 330, "gift", CYAN).save("userlevels/update")
ui.button("OK", "tick", "orange", 220).save("userlevels/ok")
ui.button("Update", "download", "orange", 280, 80).save("userlevels/get_update")
ui.title("Downloading...", 520, 84, "download", CYAN).save("userlevels/downloading")
