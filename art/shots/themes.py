"""A photograph of each theme with a few of the editor's pieces. Needs build/vantorel-drive."""
import subprocess
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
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
        script = f"load {theme}\nwait 1\nshot {folder}/shot.png bare from -3 3 -11 16 2.5 8 48\n"
        subprocess.run([ROOT / "build/vantorel-drive", "--assets", folder], input=script, text=True,
                       cwd=ROOT, check=True)
        subprocess.run(["convert", f"{folder}/shot.png", "-resize", "30%", "-quality", "88",
                        target / f"{theme}.jpg"], check=True)
