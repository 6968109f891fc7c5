"""The chevrons that run along a booster. They point to the right."""
import numpy as np

from kit.tiles import U, V, flat, over, save, step

along = (U + np.abs(V - 0.5) * 1.1) % 1
trail = over(flat("#0c2a4a"), "#14a8e0", along ** 2.5)
save("track/arrows", over(trail, "#b8faff", step(along, 0.7, 0.02) * (1 - step(along, 0.97, 0.02))),
     size=128)
