"""The few SVG elements that liveries are drawn with."""


def element(tag, content="", **attributes):
    written = " ".join(f'{name.replace("_", "-")}="{value}"' for name, value in attributes.items())
    return f"<{tag} {written}>{content}</{tag}>"


def rect(x, y, width, height, fill, **style):
    return element("rect", x=x, y=y, width=width, height=height, fill=fill, **style)


def circle(x, y, radius, fill, **style):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def path(outline, fill, **style):
    return element("path", d=outline, fill=fill, **style)


def polygon(points, fill, **style):
    return path("M" + " ".join(f"{x:.1f},{y:.1f}" for x, y in points) + "Z", fill, **style)


def moved(transform, content):
    return element("g", content, transform=transform)


def fitted(box, width, height, content):
    """A drawing of width x height, stretched over box and cut off at its edges."""
    return element("svg", content, x=box[0], y=box[1], width=box[2], height=box[3],
                   viewBox=f"0 0 {width} {height}", preserveAspectRatio="none")


def gradient(name, colours, upright=False):
    """Defines the fill url(#name)."""
    stops = "".join(element("stop", offset=index / (len(colours) - 1), stop_color=colour)
                    for index, colour in enumerate(colours))
    return element("linearGradient", stops, id=name, x2=int(not upright), y2=int(upright))


def lettering(words, x, y, size, fill, outline="none"):
    """Slanted racing letters, centred on (x, y)."""
    text = element("text", words, y=size * 0.33, font_family="League Spartan", font_weight=800,
                   font_size=size, text_anchor="middle", fill=fill, stroke=outline,
                   stroke_width=min(size * 0.25, 11), stroke_linejoin="round", paint_order="stroke")
    return moved(f"translate({x} {y}) skewX(-10)", text)
