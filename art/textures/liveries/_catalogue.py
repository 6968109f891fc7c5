"""The liveries, cheapest first."""
from dataclasses import dataclass
from typing import Callable

from textures.liveries import _patterns as patterns


@dataclass(frozen=True)
class Livery:
    name: str
    race_number: int
    pattern: Callable
    base: str
    second: str
    accent: str
    dark: str
    anodised: str  # rims, fork tubes, handlebar
    white: str = "#F4F6FA"
    black: str = "#1B1D23"
    steel: str = "#C4CAD4"


LIVERIES = (
    Livery("Rookie", 7, patterns.slashes,
           "#FF7A1A", "#F4F6FA", "#27D3F5", "#1C2C55", "#9AA4B8"),
    Livery("Pit Lane", 21, patterns.chequers,
           "#1E6BFF", "#F4F6FA", "#FF3B30", "#11182B", "#2F7BFF"),
    Livery("Ranger", 33, patterns.camouflage,
           "#6F8440", "#DCC896", "#FF8A1E", "#2A2E1E", "#9A7B4A"),
    Livery("Voltage", 48, patterns.lightning,
           "#FFD61F", "#FFFFFF", "#27B8F5", "#191A20", "#FFD61F"),
    Livery("Wildcat", 55, patterns.tiger,
           "#6FDC1E", "#F2FFE0", "#B23BFF", "#141C14", "#9B3BEA"),
    Livery("Inferno", 64, patterns.flames,
           "#D9161C", "#FFE9B8", "#FFC21F", "#1D1114", "#E8231F"),
    Livery("Glacier", 77, patterns.shards,
           "#8FE3FF", "#FFFFFF", "#1E8BFF", "#123A82", "#5FD0FF"),
    Livery("Neon Grid", 88, patterns.circuits,
           "#7A2BFF", "#2BF5FF", "#FF2BB8", "#1A0F45", "#2BF5FF"),
    Livery("Sovereign", 1, patterns.wings,
           "#FFC93C", "#FFF3CF", "#D81B4A", "#141218", "#FFC93C", steel="#F0D08A"),
)
