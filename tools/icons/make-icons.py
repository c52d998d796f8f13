#!/usr/bin/env python3
"""Draws the window's icons from the Tabler set in the theme's colours.

    tools/icons/make-icons.py [--from DIR]

Each line of tools/icons/icons.txt names a picture under resources/Image, a Tabler icon and a colour
role of the theme documents (qml/Theme/LightTheme.qml, DarkTheme.qml), and for an icon drawn small the
size it is drawn at in the window on a 1280 x 800 screen ("18.5px"). The icon's own drawing is kept;
only its ink becomes the role's colour, and a small icon's lines are drawn wider, so that they are
1.5 px at the least at that size. The Tabler sources used live in resources/Image/Icons/tabler/
with the set's licence; --from DIR (an unpacked "@tabler/icons" npm package) copies any that are
missing. Run it again after changing a theme colour or icons.txt.
"""
import argparse
import math
import pathlib
import re
import shutil
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
IMAGES = ROOT / "resources" / "Image"
SET = IMAGES / "Icons" / "tabler"
STROKE_WIDTH = 1.75
# The thinnest line an icon may draw, in window pixels.
THINNEST_LINE = 1.5


def theme_colours(name):
    text = (ROOT / "qml" / "Theme" / (name + ".qml")).read_text()
    return dict(re.findall(r'property color (\w+): "([^"]+)"', text))


def manifest():
    rows = []
    for number, line in enumerate((ROOT / "tools" / "icons" / "icons.txt").read_text().splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        parts = line.split()
        if len(parts) == 3:
            parts.append(None)
        elif len(parts) != 4 or not re.fullmatch(r"\d+(\.\d+)?px", parts[3]):
            sys.exit("icons.txt:%d: expected: file icon role [size]px" % number)
        else:
            parts[3] = float(parts[3][:-2])
        rows.append(parts)
    return rows


def source_path(icon):
    style, _, name = icon.rpartition("/")
    return SET / (style or "outline") / (name + ".svg")


def ink(colour):
    """SVG paint and opacity for a theme colour ("#RRGGBB" or "#AARRGGBB")."""
    if len(colour) == 9:
        return "#" + colour[3:], "%.3g" % (int(colour[1:3], 16) / 255)
    return colour, None


def drawing(icon):
    """The icon's shapes, without the set's invisible 24 x 24 frame."""
    text = source_path(icon).read_text()
    body = text[text.index(">", text.index("<svg")) + 1:text.rindex("</svg>")]
    shapes = [s.strip() for s in re.findall(r"<[a-z]+\b[^>]*/>", body)]
    return [s for s in shapes if 'stroke="none"' not in s or 'M0 0h24v24H0z' not in s]


def stroke_width(size):
    """The set's 24-unit stroke, widened for an icon drawn at size px until its lines are the
    thinnest allowed; in twentieths, rounded up."""
    if size is None:
        return STROKE_WIDTH
    needed = THINNEST_LINE * 24 / size
    return max(STROKE_WIDTH, math.ceil(needed * 20 - 1e-9) / 20)


def render(icon, colour, size):
    paint, opacity = ink(colour)
    filled = icon.startswith("filled/")
    if filled:
        group = 'fill="%s"' % paint + (' fill-opacity="%s"' % opacity if opacity else "")
    else:
        group = ('fill="none" stroke="%s"' % paint + (' stroke-opacity="%s"' % opacity if opacity else "")
                 + ' stroke-width="%g" stroke-linecap="round" stroke-linejoin="round"' % stroke_width(size))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">\n'
            "<g %s>\n%s\n</g>\n</svg>\n" % (group, "\n".join(drawing(icon))))


def copy_sources(package, rows):
    package = pathlib.Path(package)
    for _, icon, _, _ in rows:
        target = source_path(icon)
        if not target.exists():
            style, _, name = icon.rpartition("/")
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(package / "icons" / (style or "outline") / (name + ".svg"), target)
    shutil.copyfile(package / "LICENSE", SET / "LICENSE")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--from", dest="package", help="an unpacked @tabler/icons package")
    args = parser.parse_args()
    rows = manifest()
    if args.package:
        copy_sources(args.package, rows)
    themes = {"day": theme_colours("LightTheme"), "dark": theme_colours("DarkTheme")}
    for file, icon, role, size in rows:
        role, _, only = role.partition("@")
        variants = [(file % t, themes[t]) for t in ("day", "dark")] if "%s" in file \
            else [(file, themes["dark" if only == "dark" else "day"])]
        for path, colours in variants:
            if role not in colours:
                sys.exit("%s: no colour %s in the theme" % (path, role))
            target = IMAGES / path
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_text(render(icon, colours[role], size))
    return 0


if __name__ == "__main__":
    sys.exit(main())
