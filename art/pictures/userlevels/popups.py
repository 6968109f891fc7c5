"""The popups of the level server's client."""
from kit import ui
from kit.picture import CYAN, RED

ui.popup("No connection", "The level server cannot be reached.\nYour own levels are safe on this device.",
         620, 300, "warning", RED).save("userlevels/network_error")
ui.popup("Invalid code", "There is no level to ride under this code.\nCheck it and try again.",
         620, 300, "search").save("userlevels/invalid_code")
ui.popup("New version", "A newer Vantorel 3D is waiting\nfor you in the store.",
         620, 330, "gift", CYAN).save("userlevels/update")
ui.button("OK", "tick", "orange", 220).save("userlevels/ok")
ui.button("Update", "download", "orange", 280, 80).save("userlevels/get_update")
ui.title("Downloading...", 520, 84, "download", CYAN).save("userlevels/downloading")
