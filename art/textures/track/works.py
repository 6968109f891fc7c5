"""The moving surfaces of the dockyard: a conveyor belt and a board of lamps that shows arrows."""
import numpy as np

from kit.tiles import U, V, flat, lines, noise, over, save, shade, step

rubber = shade(flat("#3c4258"), 0.06 * noise(90))
cleats = over(rubber, "#20243a", lines(U - V * 0.25 + 0.02, 4, 0.05))
save("track/belt", over(cleats, "#e0a028", lines(U - V * 0.25, 4, 0.035)), size=256)

LAMPS = 12
column, row = (np.floor(U * LAMPS) + 0.5) / LAMPS, (np.floor(V * LAMPS) + 0.5) / LAMPS
bulb = 1 - step(np.hypot(U - column, V - row) * LAMPS, 0.46, 0.1)
is_lit = (column + np.abs(row - 0.5)) % 1 < 0.45
save("track/lit-arrows", over(over(flat("#0c1020"), "#33281c", bulb), "#ffc040", bulb * is_lit),
     size=128)
