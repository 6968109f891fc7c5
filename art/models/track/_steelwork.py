"""What the pieces of the dockyard and the city are welded together from."""
from dataclasses import replace

from kit.scenery import beam, display_font, halo, lattice, panel
from kit.shape import Shape, join
from kit.solids import box, cylinder, lettering, polygons, rock

NAVY, SLATE, STEEL, WHITE = "#121a2b", "#4a5578", "#aab4c8", "#f7f7f2"
RED, RUST, ORANGE, YELLOW, BLUE = "#e8262d", "#e8502f", "#ff7a1a", "#ffc21f", "#2f6fd0"
FONT = display_font()


def stripes(width, height, colours=(YELLOW, NAVY), pitch=0.45):
    """An upright panel of slanted stripes, centred on the origin and seen from -y."""
    def corner(x, z):
        return max(-width / 2, min(width / 2, x + z)), 0, z

    reach, z = int((width + height) / 2 / pitch) + 1, height / 2
    return join(polygons([corner(i * pitch, -z), corner((i + 1) * pitch, -z),
                          corner((i + 1) * pitch, z), corner(i * pitch, z)], [range(4)],
                         colours[i % 2]) for i in range(-reach, reach))


def striped_box(size, colours=(YELLOW, NAVY), pitch=0.45):
    """A box with stripes on its four upright sides."""
    x, y, z = size
    sides = (stripes(x, z, colours, pitch).move(y=-y / 2 - 0.015)
             + stripes(y, z, colours, pitch).move(y=-x / 2 - 0.015).turn(z=90))
    return box(size, colours[0]) + sides.ring(2)


def mast(top, bottom, half, colour):
    """A lattice tower between two heights."""
    height = top - bottom
    return lattice(height, half, half, round(height / half / 3), half * 0.3, colour).move(z=bottom)


def axle(radius, length, colour, material="matte", sides=12):
    """A cylinder along y, centred on the origin."""
    return cylinder(radius, length, colour, material, sides).move(z=-length / 2).turn(x=90).smooth()


def lamp(colour, size=0.4):
    """A bulb in its glare, which faces the play camera."""
    return (rock((size,) * 3, colour, "glow", roughness=0)
            + halo(size * 2, colour).turn(x=90).move(y=-size / 2).turn(z=-50))


def words(text, height, colour=WHITE):
    return lettering(text, height, colour, "glow", font=FONT)


def mapped(sheet, across, up):
    """A one-faced sheet with texture coordinates that run to `across` and `up`."""
    return Shape(sheet.points,
                 [replace(sheet.faces[0], uvs=((0, 0), (across, 0), (across, up), (0, up)))])


def deck(length, colour):
    """Tread plate from x = 0 to `length` on two trussed beams; its top is at z = 0."""
    plate = mapped(panel(length, 4, "#ffffff", "plate"), length, 4).turn(x=-90)
    bays = round(length / 2.4)
    step = length / bays / 2
    braces = join(beam((step * i, 2.1, -0.3 - i % 2), (step * (i + 1), 2.1, -1.3 + i % 2), 0.16,
                       colour) for i in range(2 * bays))
    truss = braces + beam((step, 2.1, -1.3), (length - step, 2.1, -1.3), 0.24, colour)
    kerb = striped_box((length, 0.3, 0.42)).move(y=2.15, z=-0.15).mirrored()
    end = stripes(4, 0.5).turn(x=-90).turn(z=90).move(length / 2 - 0.25, 0, 0.015).mirrored("x")
    slab = box((length, 4, 0.3), colour).move(z=-0.17)
    return plate.move(x=length / 2), (kerb + end + slab).move(x=length / 2) + truss.mirrored()
