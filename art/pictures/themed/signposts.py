"""The sixth card of each level page of Pellwyn Ride, which tells what comes after level 5."""
from kit.horror import LILAC, NIGHT, SLIME, VIOLET, crossbones, lettering
from kit.picture import Picture

SIGNS = (("RUINED TOWN", "opens after level 5"), ("TOXIC SWAMP", "opens after level 5"),
         ("THE END", "of the road"))

for world, (heading, line) in enumerate(SIGNS, 1):
    art = Picture(280, 176)
    art.rect(0, 0, 280, 176, art.gradient(NIGHT, VIOLET)).centre(crossbones(), y=56, scale=0.55)
    lettering(art, heading, 140, 114, 28, SLIME)
    lettering(art, line, 140, 146, 19, LILAC).save(f"themed/levels/{world}_6", photo=True)
