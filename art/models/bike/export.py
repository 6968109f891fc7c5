"""The motocross bike and its rider."""
from kit import gltf
from models.bike._bike import build_bike
from models.bike._rider import build_rider

for path, build in (("bike/bike", build_bike), ("bike/rider", build_rider)):
    gltf.clear()
    build()
    gltf.export(path)
