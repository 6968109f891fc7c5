"""A photograph of each theme with a few of the editor's pieces. Needs build/vantorel-drive."""
import tempfile
from pathlib import Path

from PIL import Image

from kit.driver import ROOT, screenshot

SCENE = """scene: {theme}
objects:
  - {{include: themes/{theme}, with: {{floor: -7}}}}
  - {{name: Camera, Camera: {{}}}}
  - {{template: BoxBiglThick, position: [0, -1]}}
  - {{template: HalfRamp, position: [8, -1]}}
  - {{template: CurveConeLong, position: [34, -1]}}
"""

target = ROOT / "assets/textures/themes"
target.mkdir(exist_ok=True)
with tempfile.TemporaryDirectory() as folder:
    scenes = Path(folder) / "scenes/main"
    scenes.mkdir(parents=True)
    for theme in ("night", "fantasy", "ice", "desert", "skyscrapers"):
        (scenes / f"{theme}.yaml").write_text(SCENE.format(theme=theme))
        picture = screenshot([f"load {theme}", "wait 1"], "--assets", folder,
                             how="bare from -3 3 -11 16 2.5 8 48")
        picture.resize((384, 216), Image.LANCZOS).save(target / f"{theme}.jpg", quality=88)
