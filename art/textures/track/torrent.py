"""Falling water. It streams along u."""
from kit.tiles import flat, noise, over, save, step

water = over(flat("#2fb4f0"), "#8be6ff", step(noise(2, 9, seed=1), 0, 0.5))
save("track/torrent", over(water, "#ffffff", step(noise(3, 16, seed=2), 0.8, 0.3)), size=128)
