#!/usr/bin/env python3
"""Draws the device pictures that follow from the device profiles.

    tools/pictures/make-pictures.py

- Mice: resources/Image/Keys/<model>/background_<colour>_<day|dark>.png.svg (the mouse seen from
  above in each product colour, outlined for the theme's page) and one picture per button,
  "<button>.svg", that lights the button and leads a line to where the profile puts its label (one
  file for both themes: a blue that stands out from the mouse and both pages, lines of the same width
  in pixels at every window size).
- Lighting pages of stations, hubs and headsets: resources/Image/BackImage/<model>_0.png.svg (light
  theme), _1.png.svg (dark) and _0_rainbow.png.svg. The page lays the light's colour under the
  picture: the picture is the page's colour around the device, the device itself, and see-through
  where the device's lights are; the rainbow picture fills only those lights.
- Home-page pictures of the stations that had none (Device/<model>_<colour>.png.svg).
- The headsets' spatial-audio rooms (Function/headPhones/spatial_*): near, middle and far apart, and
  the ZW1 line's surround panner and virtual 7.1 (surround_panner_*, virtual_surround_sound_*).
- The keyboard Performance page's three modes (Function/Performance/*Mode_background): the keyboard
  lit in the mode's colour, faster streaks the faster the mode.
- The receiver pairing page's "no device found" picture (TitleView/notDetected_<day|dark>.svg): a
  screen crossed out inside a ring, drawn in the theme's icon ink at 3:1 on the page's card.

Colours of the page come from the theme documents (qml/Theme). Run it again after changing a
profile's layout or colours, or a theme's page colours.
"""
import hashlib
import json
import math
import pathlib
import re
import struct

ROOT = pathlib.Path(__file__).resolve().parents[2]
PROFILES = ROOT / "resources" / "DeviceProfile" / "Device"
IMAGES = ROOT / "resources" / "Image"


def theme(name):
    text = (ROOT / "qml" / "Theme" / (name + ".qml")).read_text()
    return dict(re.findall(r'property color (\w+): "([^"]+)"', text))


THEMES = {"day": theme("LightTheme"), "dark": theme("DarkTheme")}


def keycodes():
    table = json.loads((ROOT / "resources" / "DeviceProfile" / "keycode.json").read_text())
    return {e["keywords"]: e["name"] for e in table["key_code_default"]["key"]}


def rgb(colour):
    """"#RRGGBB" of a profile or theme colour ("#AARRGGBB" drops its alpha)."""
    return "#" + colour[-6:].upper()


def mix(a, b, t):
    a, b = rgb(a), rgb(b)
    parts = [round(int(a[i:i + 2], 16) * (1 - t) + int(b[i:i + 2], 16) * t) for i in (1, 3, 5)]
    return "#%02X%02X%02X" % tuple(parts)


def luminance(colour):
    c = rgb(colour)
    return sum(w * int(c[i:i + 2], 16) / 255 for w, i in ((0.2126, 1), (0.7152, 3), (0.0722, 5)))


def contrast(a, b):
    """WCAG contrast ratio of two colours."""
    def lum(colour):
        c = rgb(colour)
        linear = [(v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4)
                  for v in (int(c[i:i + 2], 16) / 255 for i in (1, 3, 5))]
        return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
    high, low = sorted((lum(a), lum(b)), reverse=True)
    return (high + 0.05) / (low + 0.05)


def towards(colour, target, grounds, least=3.3):
    """colour mixed towards target no further than it takes to stand at `least` from every ground."""
    for step in range(101):
        mixed = mix(colour, target, step / 100)
        if all(contrast(mixed, g) >= least for g in grounds):
            return mixed
    return rgb(target)


# A name reads at 4.5:1; drawn at a scale that is not whole, its ground is measured a shade off the
# colour written here, so it is drawn with room to spare.
NAME_CONTRAST = 4.8


def label_ink(colour, ground, least=NAME_CONTRAST):
    """colour moved away from the ground it is written on until the name reads at `least`."""
    return towards(colour, "#FFFFFF" if luminance(ground) < 0.5 else "#000000", [ground], least)


def svg(width, height, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s</svg>\n'
            % (width, height, width, height, body))


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


# --- Mice -------------------------------------------------------------------------------------------

# Width of the sides of a mouse in the page's own tone.
RIM = 20


class MouseShape:
    """A mouse seen from above on the 940 x 456 picture of the DPI and remap pages."""

    def __init__(self, model):
        # Each model its own proportions, the same at every run.
        seed = int(hashlib.md5(model.encode()).hexdigest(), 16)

        def pick(low, high, shift):
            return low + (high - low) * ((seed >> shift) & 0xFF) / 255

        compact = "MINI" in model or "LITE" in model
        self.cx = 470.0
        self.top = round(pick(50, 62, 0) if compact else pick(34, 46, 0))
        self.bottom = round(pick(392, 404, 8) if compact else pick(408, 420, 8))
        self.half = round(pick(92, 102, 16) if compact else pick(104, 120, 16))
        self.front = pick(0.6, 0.8, 24)
        # Right-handed shapes swell on the thumb side.
        self.thumb = pick(1.08, 1.16, 32) if model.startswith(("ZK6", "N500", "J5")) else 1.0
        self.length = self.bottom - self.top
        self.split = self.top + pick(0.33, 0.39, 40) * self.length

    def y(self, t):
        return self.top + t * self.length

    def outline(self):
        cx, top, bottom, h, L = self.cx, self.top, self.bottom, self.half, self.length
        left = h * self.thumb
        return ("M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f "
                "C%.1f %.1f %.1f %.1f %.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1fZ" % (
                    cx, top,
                    cx + self.front * h, top, cx + h, top + 0.22 * L, cx + h, top + 0.55 * L,
                    cx + h, top + 0.86 * L, cx + 0.55 * h, bottom, cx, bottom,
                    cx - 0.55 * left, bottom, cx - left, top + 0.86 * L, cx - left, top + 0.55 * L,
                    cx - left, top + 0.22 * L, cx - self.front * left, top, cx, top))

    def edge(self, y, side):
        """x of the outline at height y on the left (-1) or right (+1) side."""
        h = self.half * (self.thumb if side < 0 else 1.0)
        top, L = self.top, self.length
        segments = [((0, top), (self.front * h, top), (h, top + 0.22 * L), (h, top + 0.55 * L)),
                    ((h, top + 0.55 * L), (h, top + 0.86 * L), (0.55 * h, self.bottom), (0, self.bottom))]
        best = None
        for p0, p1, p2, p3 in segments:
            for i in range(201):
                t = i / 200
                px = ((1 - t) ** 3 * p0[0] + 3 * (1 - t) ** 2 * t * p1[0] + 3 * (1 - t) * t ** 2 * p2[0]
                      + t ** 3 * p3[0])
                py = ((1 - t) ** 3 * p0[1] + 3 * (1 - t) ** 2 * t * p1[1] + 3 * (1 - t) * t ** 2 * p2[1]
                      + t ** 3 * p3[1])
                if best is None or abs(py - y) < abs(best[1] - y):
                    best = (px, py)
        return self.cx + side * best[0]

    # Each button: its shape as SVG (to draw and to light) and the point its label line starts from.
    def buttons(self):
        cx, split = self.cx, self.split
        wheel_top, wheel_bottom = self.y(0.1), self.y(0.25)
        b = {}
        def main_button(side):
            # The front of the outline down to the split line, closed beside the wheel.
            points = [(cx + side * 13, self.top + 10)]
            steps = 14
            for i in range(1, steps + 1):
                y = self.top + 8 + (split - 10 - self.top - 8) * i / steps
                points.append((self.edge(y, side) - side * 7, y))
            points.append((cx + side * 13, split - 10))
            d = "M" + " L".join("%.1f %.1f" % p for p in points) + "Z"
            return '<path d="%s" stroke-linejoin="round"/>' % d, (cx + side * 0.5 * self.half, self.y(0.17))

        b["Left"] = main_button(-1)
        b["Right"] = main_button(1)
        b["Middle"] = ('<rect x="%.1f" y="%.1f" width="20" height="%.1f" rx="10"/>' % (
            cx - 10, wheel_top, wheel_bottom - wheel_top), (cx, (wheel_top + wheel_bottom) / 2))
        b["Scroll up"] = ('<path d="M%.1f %.1f h20 v%.1f h-20z"/>' % (
            cx - 10, wheel_top + 10, (wheel_bottom - wheel_top) / 2 - 10), (cx, wheel_top + 14))
        b["Scroll down"] = ('<path d="M%.1f %.1f h20 v%.1f h-20z"/>' % (
            cx - 10, (wheel_top + wheel_bottom) / 2, (wheel_bottom - wheel_top) / 2 - 10), (cx, wheel_bottom - 14))
        dpi_y = split + 14
        b["DPI cycle+"] = ('<rect x="%.1f" y="%.1f" width="26" height="16" rx="8"/>' % (cx - 13, dpi_y),
                           (cx, dpi_y + 8))
        b["DPI+"] = ('<rect x="%.1f" y="%.1f" width="12" height="26" rx="6"/>' % (cx - 40, self.y(0.08)),
                     (cx - 34, self.y(0.08) + 13))
        b["DPI-"] = ('<rect x="%.1f" y="%.1f" width="12" height="26" rx="6"/>' % (cx - 40, self.y(0.08) + 32),
                     (cx - 34, self.y(0.08) + 45))
        top_key = '<rect x="%.1f" y="%.1f" width="30" height="16" rx="8"/>' % (cx - 15, dpi_y + 28)
        for name in ("DIY", "AI Quick Access", "AI assistant", "Speech"):
            b[name] = (top_key, (cx, dpi_y + 36))

        def side(t, length=40):
            y = self.y(t)
            x = self.edge(y + length / 2, -1) + 5
            return ('<rect x="%.1f" y="%.1f" width="12" height="%d" rx="6"/>' % (x, y, length), (x + 6, y + length / 2))

        b["Forward"] = side(0.4)
        b["Back"] = side(0.53)
        b["Fire"] = side(0.2, 30)
        b["Sniper"] = side(0.68, 30)
        b["Profile cycle"] = ('<circle cx="%.1f" cy="%.1f" r="9"/>' % (cx, self.y(0.86)), (cx, self.y(0.86)))
        return b


NAME_FONT = pathlib.Path("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")


def advances(font_file):
    """Each character's advance in em of a TrueType font, from its cmap (format 4) and hmtx."""
    data = font_file.read_bytes()
    tables = {}
    for i in range(struct.unpack(">H", data[4:6])[0]):
        tag, _, offset, _ = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
        tables[tag.decode()] = offset
    em = struct.unpack(">H", data[tables["head"] + 18:tables["head"] + 20])[0]
    metrics = struct.unpack(">H", data[tables["hhea"] + 34:tables["hhea"] + 36])[0]
    widths = [struct.unpack(">H", data[tables["hmtx"] + 4 * i:tables["hmtx"] + 4 * i + 2])[0] for i in range(metrics)]
    cmap = tables["cmap"]
    for i in range(struct.unpack(">H", data[cmap + 2:cmap + 4])[0]):
        platform, encoding, offset = struct.unpack(">HHI", data[cmap + 4 + 8 * i:cmap + 12 + 8 * i])
        if (platform, encoding) == (3, 1):
            sub = cmap + offset
            break
    segments = struct.unpack(">H", data[sub + 6:sub + 8])[0] // 2
    def array(k):
        start = sub + 14 + k * 2 * segments + (2 if k else 0)
        return struct.unpack(">%dH" % segments, data[start:start + 2 * segments]), start
    ends, starts, deltas, (ranges, ranges_at) = array(0)[0], array(1)[0], array(2)[0], array(3)
    result = {}
    for code in range(32, 127):
        for k in range(segments):
            if starts[k] <= code <= ends[k]:
                if ranges[k]:
                    at = ranges_at + 2 * k + ranges[k] + 2 * (code - starts[k])
                    glyph = (struct.unpack(">H", data[at:at + 2])[0] + deltas[k]) & 0xFFFF
                else:
                    glyph = (code + deltas[k]) & 0xFFFF
                result[chr(code)] = widths[min(glyph, metrics - 1)] / em
                break
    return result


NAME_ADVANCES = advances(NAME_FONT) if NAME_FONT.exists() else {}


def name_width(text, size):
    return sum(NAME_ADVANCES.get(c, 0.75) for c in text) * size


def name_lines(name, shape, y, size=22, margin=26):
    """The model's name written on the body, inside the outline with room to spare: on one line,
    else on two broken between words, else a size smaller."""
    def fits(lines, size):
        ys = [y + (i - (len(lines) - 1) / 2) * size * 1.2 for i in range(len(lines))]
        placed = list(zip(lines, ys))
        room = [shape.edge(ly, 1) - shape.edge(ly, -1) - 2 * margin for ly in ys]
        return placed if all(name_width(l, size) <= r for (l, _), r in zip(placed, room)) else None
    words = name.split()
    ways = [[name]] + [[" ".join(words[:i]), " ".join(words[i:])] for i in range(1, len(words))]
    ways[1:] = sorted(ways[1:], key=lambda w: max(name_width(l, 1) for l in w))
    for size in range(size, 11, -1):
        for lines in ways:
            placed = fits(lines, size)
            if placed:
                return size, placed
    return 12, fits(ways[-1], 12) or [(name, y)]


def mouse_background(model, shape, body, dark):
    page = THEMES["dark" if dark else "day"]
    ground = rgb(page["backgroundColor"])
    away = "#FFFFFF" if dark else "#000000"
    # The outline stands at 3:1 from the page. A body that does so itself keeps a thin one; one in
    # the page's own tone (black on the dark page, white on the light one) gets sides in a colour
    # that does, so the mouse's shape is still there to see.
    standing = contrast(body, ground) >= 3.3
    line = towards(body, away, [ground])
    seam = towards(body, "#FFFFFF" if luminance(body) < 0.5 else "#000000", [body])
    parts = []
    if standing:
        parts.append('  <ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="14" fill="#000000" fill-opacity="0.16"/>\n'
                     % (shape.cx + 6, shape.bottom - 4, shape.half * 0.9))
    if standing:
        parts.append('  <path d="%s" fill="%s" stroke="%s" stroke-width="2.5"/>\n' % (shape.outline(), rgb(body), seam))
    else:
        # Sides in the rim's colour, the top shell in the product's, inset by the rim.
        sx, sy = (shape.half - RIM) / shape.half, (shape.length - 1.5 * RIM) / shape.length
        middle = (shape.top + shape.bottom) / 2
        parts.append('  <path d="%s" fill="%s"/>\n' % (shape.outline(), line))
        parts.append('  <path d="%s" fill="%s" transform="translate(%.1f %.1f) scale(%.3f %.3f) translate(%.1f %.1f)"/>\n'
                     % (shape.outline(), rgb(body), shape.cx, middle, sx, sy, -shape.cx, -middle))
    parts += [
              '  <g fill="none" stroke="%s" stroke-width="2.5" stroke-linecap="round">\n' % seam,
              '    <path d="M%.1f %.1f V%.1f"/>\n' % (shape.cx, shape.top + 2, shape.split),
              '    <path d="M%.1f %.1f Q%.1f %.1f %.1f %.1f"/>\n' % (
                  shape.edge(shape.split, -1) + 3, shape.split, shape.cx, shape.split + 16,
                  shape.edge(shape.split, 1) - 3, shape.split),
              '  </g>\n']
    buttons = shape.buttons()
    keys = model["buttons"]
    parts.append('  <g fill="%s" stroke="%s" stroke-width="2.5">\n' % (rgb(body), seam))
    drawn = set()
    for name in ["Middle"] + [k for k in keys if k not in ("Left", "Right", "Middle", "Scroll up", "Scroll down")]:
        shape_svg = buttons.get(name, (None,))[0]
        if shape_svg and shape_svg not in drawn:
            drawn.add(shape_svg)
            parts.append("    " + shape_svg + "\n")
    parts.append("  </g>\n")
    # The name is text: it reads at 4.5:1 on the shell, where the seams need only 3:1.
    ink = label_ink(seam, body)
    size, lines = name_lines(model["name"], shape, shape.y(0.72))
    for line, line_y in lines:
        parts.append('  <text x="%.1f" y="%.1f" font-family="DejaVu Sans" font-size="%d" font-weight="bold" '
                     'fill="%s" text-anchor="middle">%s</text>\n' % (shape.cx, line_y, size, ink, line))
    return svg(940, 456, "".join(parts))


def button_ink(bodies):
    """The colour a lit button is filled with: the accent, darkened or lightened as little as it
    takes to stand out from every product colour of the mouse."""
    accent = rgb(THEMES["day"]["auxiliaryColor"])
    candidates = [mix(accent, end, step / 20) for end in ("#000000", "#FFFFFF") for step in range(21)]
    return max(candidates, key=lambda c: (min(3.3, min(contrast(c, b) for b in bodies)), -abs(luminance(c) - luminance(accent))))


def line_ink(grounds):
    """The accent moved as little as it takes to stand out best from every ground it crosses: the
    lines of a button picture lie on the mouse and on both themes' pages, with one file for all."""
    accent = rgb(THEMES["day"]["auxiliaryColor"])
    candidates = [mix(accent, end, step / 20) for end in ("#000000", "#FFFFFF") for step in range(21)]
    return max(candidates, key=lambda c: (round(min(contrast(c, g) for g in grounds), 1),
                                          -abs(luminance(c) - luminance(accent))))


def mouse_button(shape, name, label, bodies):
    ink = button_ink(bodies)
    line = line_ink(bodies + [rgb(THEMES[t]["backgroundColor"]) for t in ("day", "dark")])
    button, (bx, by) = shape.buttons()[name]
    x, y, align_left = label
    # The label's first line: it ends at x (right-aligned) or starts there.
    lx, ly = (x - 8, y + 11) if align_left else (x + 8, y + 11)
    lx = min(max(lx, 4), 936)
    # The button filled, its edge and the line to the label in a blue that stands out from the
    # mouse and both themes' pages. The strokes keep their width in a small window
    # (non-scaling-stroke), where a thinner line would fade into the page.
    keep = ' vector-effect="non-scaling-stroke"'
    body = ('  <g fill="%s" stroke="%s" stroke-width="2.5">\n    %s\n  </g>\n'
            '  <path d="M%.1f %.1f L%.1f %.1f" stroke="%s" stroke-width="3" fill="none"%s/>\n'
            '  <circle cx="%.1f" cy="%.1f" r="5" fill="%s" stroke="%s" stroke-width="1.5"/>\n'
            '  <circle cx="%.1f" cy="%.1f" r="5" fill="%s"/>\n'
            % (ink, line, button.replace("/>", keep + "/>"), bx, by, lx, ly, line, keep,
               bx, by, line, ink, lx, ly, line))
    return svg(940, 456, body)


def mice():
    names = keycodes()
    written = []
    for path in sorted(PROFILES.glob("*.json")):
        profile = json.loads(path.read_text())
        layout = profile.get("layout", [])
        if not layout or "keyboardLayoutHierarchy" in profile:
            continue
        src = profile["image"]["src"]
        folder = IMAGES / "Keys" / src
        for old in folder.glob("background_*.png.svg"):
            old.unlink()
        shape = MouseShape(src)
        model = {"name": profile["deviceName"],
                 "buttons": [names[k["keywords"]] for k in layout if k.get("keywords") in names]}
        for colour in profile.get("ProductColorType", []) or [{"key": 1, "rectColor": "#1A1A1A"}]:
            for theme_name in ("day", "dark"):
                write(folder / ("background_%d_%s.png.svg" % (colour["key"], theme_name)),
                      mouse_background(model, shape, colour["rectColor"], theme_name == "dark"))
        bodies = [rgb(c["rectColor"]) for c in profile.get("ProductColorType", []) or [{"rectColor": "#1A1A1A"}]]
        for key in layout:
            name = names.get(key.get("keywords"))
            if name is None or name not in shape.buttons():
                raise SystemExit("%s: no place for the button %s" % (path.name, key.get("keywords")))
            write(folder / (name + ".svg"), mouse_button(shape, name, (key["x"], key["y"], key.get("alignLeft", True)), bodies))
        written.append(src)
    return written


# --- Lighting pages ---------------------------------------------------------------------------------

RAINBOW = ["#FF0000", "#FF9900", "#FFF500", "#00FF0A", "#00F0FF", "#000AFF", "#FA00FF"]


def rainbow_gradient():
    stops = "".join('<stop offset="%.3f" stop-color="%s"/>' % (i / (len(RAINBOW) - 1), c) for i, c in enumerate(RAINBOW))
    return '<defs><linearGradient id="rainbow" x1="0" y1="0" x2="1" y2="0">%s</linearGradient></defs>\n' % stops


def ellipse(cx, cy, rx, ry):
    return "M%.1f %.1f a%.1f %.1f 0 1 0 %.1f 0 a%.1f %.1f 0 1 0 %.1f 0Z" % (cx - rx, cy, rx, ry, 2 * rx, rx, ry, -2 * rx)


def rounded(x, y, w, h, r):
    return ("M%.1f %.1f h%.1f a%.1f %.1f 0 0 1 %.1f %.1f v%.1f a%.1f %.1f 0 0 1 %.1f %.1f h%.1f "
            "a%.1f %.1f 0 0 1 %.1f %.1f v%.1f a%.1f %.1f 0 0 1 %.1f %.1fZ" % (
                x + r, y, w - 2 * r, r, r, r, r, h - 2 * r, r, r, -r, r, -(w - 2 * r),
                r, r, -r, -r, -(h - 2 * r), r, r, r, -r))


def lighting_devices():
    """Per model on 652 x 350: the device's parts as (path, role, lights it leaves open), its lights
    as paths, its name, where the name goes and whether it is written on the device's body."""

    def headset(name, cup_rx, cup_ry, band, ring):
        lights = []
        for cx in (186, 466):
            lights.append(ellipse(cx, 226, cup_rx - 8, cup_ry - 8) + " " + ellipse(cx, 226, cup_rx - 8 - ring, cup_ry - 8 - ring))
        arc = "M196 %d V150 A130 120 0 0 1 456 150 V%d" % (226 - cup_ry + 4, 226 - cup_ry + 4)
        parts = [(arc, "band:%d" % band, [])]
        for i, cx in enumerate((186, 466)):
            parts.append((ellipse(cx, 226, cup_rx, cup_ry), "body", [i]))
        return parts, lights, name, 322, False

    def station(name, screen, nameplate, cradle):
        lights = [rounded(140, 300, 372, 12, 6)]
        if nameplate:
            lights.append(rounded(256, 204 if screen else 194, 140, 14, 7))
        parts = []
        if cradle:
            parts.append(("M236 62 V40 A90 26 0 0 1 416 40 V62", "band:10", []))
        parts.append((rounded(116, 60, 420, 200, 24), "body", [1] if nameplate else []))
        if screen:
            parts.append((rounded(146, 84, 360, 110, 10), "screen", []))
        parts.append((rounded(206, 262, 240, 32, 10), "body", []))
        return parts, lights, name, 240 if screen else 170, True

    def hub(name, ports):
        lights = [rounded(126, 252, 400, 14, 7)]
        parts = [(rounded(96, 120, 460, 120, 28), "body", [])]
        for i in range(ports):
            x = 326 - (ports - 1) * 30 + i * 60
            parts.append((rounded(x - 18, 146, 36, 14, 3), "port", []))
        return parts, lights, name, 214, True

    return {
        "ZW1": headset("ZW1", 62, 82, 26, 12),
        "ZW5": headset("ZW5", 66, 86, 30, 10),
        "NQF3": station("NQF3", True, False, False),
        "XUN210": headset("XUN210", 56, 74, 20, 16),
        "NQF4-PLUS": station("NQF4 PLUS", True, True, False),
        "XUTL5": station("XUTL5", False, False, True),
        "XUTL2PRO": station("XUTL2PRO", False, True, False),
        "H1-PLUS": hub("H1 PLUS", 3),
        "H3-PLUS": hub("H3 PLUS", 4),
    }


def lighting_pictures():
    for model, (parts, lights, name, label_y, on_body) in lighting_devices().items():
        holes = " ".join(lights)
        for suffix, theme_name in (("_0", "day"), ("_1", "dark")):
            ground = rgb(THEMES[theme_name]["backgroundColor"])
            # The device stands at 3:1 from the page: dark grey on the light one, mid grey on the dark.
            body = towards("#2A2C31" if theme_name == "day" else "#3A3D44", "#FFFFFF", [ground])
            line = "#6B6E77" if theme_name == "day" else "#A6A9B2"
            # The page's colour all round, open where the lights are.
            out = ['<path fill-rule="evenodd" fill="%s" d="M0 0 H652 V350 H0Z %s"/>\n' % (ground, holes)]
            for d, role, opened in parts:
                path = " ".join([d] + [lights[i] for i in opened])
                if role.startswith("band:"):
                    width = int(role[5:])
                    out.append('<path d="%s" fill="none" stroke="%s" stroke-width="%d"/>\n' % (d, line, width + 4))
                    out.append('<path d="%s" fill="none" stroke="%s" stroke-width="%d"/>\n' % (d, body, width))
                elif role == "screen":
                    out.append('<path d="%s" fill="#05070A" stroke="%s" stroke-width="1.5"/>\n' % (d, line))
                elif role == "port":
                    out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="1.5"/>\n' % (d, ground, line))
                else:
                    # Filled round the lights it leaves open; only its own edge is drawn.
                    out.append('<path fill-rule="evenodd" d="%s" fill="%s"/>\n' % (path, body))
                    out.append('<path d="%s" fill="none" stroke="%s" stroke-width="2"/>\n' % (d, line))
            # The name reads at 4.5:1 on the body or the page it is written on.
            ink = label_ink(line, body if on_body else ground)
            out.append('<text x="326" y="%d" font-family="DejaVu Sans" font-size="22" font-weight="bold" '
                       'fill="%s" text-anchor="middle">%s</text>\n' % (label_y, ink, name))
            write(IMAGES / "BackImage" / ("%s%s.png.svg" % (model, suffix)), svg(652, 350, "".join(out)))
        write(IMAGES / "BackImage" / ("%s_0_rainbow.png.svg" % model),
              svg(652, 350, rainbow_gradient() + '<path fill-rule="evenodd" fill="url(#rainbow)" d="%s"/>\n' % holes))


def station_home_pictures():
    """The home page's picture of each station that had none, one per product colour, lit blue."""
    accent = rgb(THEMES["day"]["auxiliaryColor"])
    devices = lighting_devices()
    for model in ("XUTL5", "XUTL2PRO"):
        parts, lights, name, label_y, _ = devices[model]
        profile = json.loads((PROFILES / (model + ".json")).read_text())
        for colour in profile["ProductColorType"]:
            body = rgb(colour["rectColor"])
            line = mix(body, "#000000" if luminance(body) > 0.5 else "#FFFFFF", 0.4)
            out = ['<g transform="translate(144 53)">\n']
            for d, role, _ in parts:
                if role.startswith("band:"):
                    out.append('<path d="%s" fill="none" stroke="%s" stroke-width="%d" stroke-linecap="round"/>\n'
                               % (d, body, int(role[5:])))
                elif role == "screen":
                    out.append('<path d="%s" fill="#05070A"/>\n' % d)
                else:
                    out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="2"/>\n' % (d, body, line))
            for d in lights:
                out.append('<path fill-rule="evenodd" d="%s" fill="%s"/>\n' % (d, accent))
            out.append('<text x="326" y="%d" font-family="DejaVu Sans" font-size="22" font-weight="bold" '
                       'fill="%s" text-anchor="middle">%s</text>\n</g>\n' % (label_y, label_ink(line, body), name))
            picture = svg(940, 456, "".join(out))
            write(IMAGES / "Device" / ("%s_%d.png.svg" % (model, colour["key"])), picture)
            if colour["key"] == 1:
                write(IMAGES / "Device" / ("%s.png.svg" % model), picture)
            # The preview: the body outlined in the home pictures' edge, wide enough to stay a line.
            small = ['<g transform="translate(144 53)">\n']
            for d, role, _ in parts:
                if role.startswith("band:"):
                    small.append('<path d="%s" fill="none" stroke="%s" stroke-width="%d" stroke-linecap="round"/>\n'
                                 % (d, body, int(role[5:])))
                elif role == "screen":
                    small.append('<path d="%s" fill="#05070A"/>\n' % d)
                else:
                    small.append('<path d="%s" fill="%s" %s/>\n' % (d, body, edge(PREVIEW_EDGE)))
            for d in lights:
                small.append('<path fill-rule="evenodd" d="%s" fill="%s"/>\n' % (d, accent))
            small.append('</g>\n')
            write(IMAGES / "Device" / ("%s_%d_preview.png.svg" % (model, colour["key"])),
                  preview(940, 456, "".join(small)))


def spatial_rooms():
    """The ZW5 line's spatial-audio rooms: the listener in the middle and the sound around, near,
    middle or far. Drawn on nothing, so the page's own colour shows around them in either theme."""
    pictures = {  # file: (colour role, distance of the sound); the page picks them by room
        "spatial_audio_far_background": ("auxiliaryColor", 92),
        "spatial_audio_far_background_middle": ("auxiliaryColor", 140),
        "spatial_audio_far_background_far": ("auxiliaryColor", 186),
        "spatial_movie_far_background": ("funcColor19", 92),
        "spatial_movie_middle_background": ("funcColor19", 140),
        "spatial_movie_near_background": ("funcColor19", 186),
        # The ZW1 line's surround panner and virtual 7.1 in the same drawing.
        "surround_panner_background": ("auxiliaryColor", 140),
        "virtual_surround_sound_background": ("funcColor19", 140),
    }
    for name, (role, distance) in pictures.items():
        ink = rgb(THEMES["day"][role])
        out = []
        rings = max(2, distance // 40)
        for i in range(1, rings + 1):
            r = 34 + (distance - 34) * i / rings
            out.append('<circle cx="210" cy="210" r="%.1f" fill="none" stroke="%s" stroke-opacity="%.2f" '
                       'stroke-width="2.5"/>\n' % (r, ink, 0.55 - 0.3 * i / rings))
        for k in range(8):
            a = math.pi * 2 * k / 8
            x, y = 210 + distance * math.cos(a), 210 + distance * math.sin(a)
            out.append('<circle cx="%.1f" cy="%.1f" r="11" fill="%s"/>\n' % (x, y, ink))
            out.append('<path d="M%.1f %.1f v8 M%.1f %.1f v12 M%.1f %.1f v8" stroke="#FFFFFF" stroke-width="2" '
                       'stroke-linecap="round"/>\n' % (x - 4, y - 4, x, y - 6, x + 4, y - 4))
        # The listener.
        out.append('<circle cx="210" cy="196" r="16" fill="%s"/>\n' % ink)
        out.append('<path d="M182 240 a28 22 0 0 1 56 0Z" fill="%s"/>\n' % ink)
        write(IMAGES / "Function" / "headPhones" / (name + ".png.svg"), svg(420, 420, "".join(out)))


# --- Keyboard performance modes ---------------------------------------------------------------------

def performance_backgrounds():
    """The keyboard Performance page behind its mode cards (1392 x 716): the keyboard in perspective,
    WASD lit in the mode's colour and the other keys as far as the mode drives them, with speed streaks
    that grow with the mode. The cards and the note take the lowest third, so the drawing keeps above
    them and the ground stays dark there for the note's text. The page is dark in both themes."""
    colours = THEMES["day"]
    modes = {  # file: (colour role, WASD's and other keys' "S" counts, emblem)
        "hyperCoreMode_background": ("performanceHyperCore", 4, 3, "core"),
        "firePowerMode_background": ("performanceFire", 4, 2, "flame"),
        "standardMode_background": ("performanceStandard", 3, 2, "pulse"),
    }
    width, height = 1392, 716
    cx, top, bottom = width / 2, 236, 424           # the keyboard's far and near edges
    far_half, near_half = 300, 470
    rows, columns = 5, 15
    wasd = {(1, 2), (2, 1), (2, 2), (2, 3)}

    def at(u, v):
        """A point on the keyboard: u across (0..1), v from the far edge to the near one (0..1)."""
        half = far_half + (near_half - far_half) * v
        return cx - half + 2 * half * u, top + (bottom - top) * v

    def quad(u0, v0, u1, v1):
        points = [at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)]
        return "M" + " L".join("%.1f %.1f" % p for p in points) + "Z"

    for name, (role, fast, others, emblem) in modes.items():
        ink = rgb(colours[role])
        start, end = rgb(colours[role + "From"]), rgb(colours[role + "To"])
        out = ['<defs>'
               '<linearGradient id="ground" x1="0" y1="0" x2="0" y2="1">'
               '<stop offset="0" stop-color="%s"/><stop offset="0.45" stop-color="%s"/><stop offset="0.62" stop-color="%s"/>'
               '</linearGradient>'
               '<radialGradient id="glow"><stop offset="0" stop-color="%s" stop-opacity="0.55"/>'
               '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>'
               '</defs>\n' % (start, end, start, ink, ink)]
        out.append('<rect width="%d" height="%d" rx="16" fill="url(#ground)"/>\n' % (width, height))
        # The floor: lines to the far point, fading towards the cards.
        for k in range(-9, 10):
            out.append('<path d="M%.1f 170 L%.1f 470" stroke="%s" stroke-opacity="0.14" stroke-width="1.5"/>\n'
                       % (cx + k * 22, cx + k * 150, ink))
        for k in range(6):
            y = 190 + 280 * (k / 6) ** 1.6
            out.append('<path d="M0 %.1f H%d" stroke="%s" stroke-opacity="%.2f" stroke-width="1.5"/>\n'
                       % (y, width, ink, 0.06 + 0.02 * k))
        out.append('<ellipse cx="%.1f" cy="%.1f" rx="560" ry="190" fill="url(#glow)"/>\n' % (cx, (top + bottom) / 2))
        # Speed streaks from both sides towards the keyboard: more and longer the faster the mode.
        for i in range(6 * fast):
            y = 120 + (i * 37) % 300
            length = 140 + 60 * fast + (i * 53) % 160
            side = i % 2
            x0 = 40 + (i * 71) % 180 if side == 0 else width - 40 - (i * 71) % 180 - length
            out.append('<path d="M%.1f %.1f h%.1f" stroke="%s" stroke-opacity="%.2f" stroke-width="%.1f" '
                       'stroke-linecap="round"/>\n' % (x0, y, length, ink, 0.25 + 0.1 * (i % 4), 2 + i % 3))
        # The keyboard: its case, then the keys; WASD in full colour, the others as lit as the mode drives them.
        out.append('<path d="%s" fill="#0B0D12" stroke="%s" stroke-width="3"/>\n' % (quad(-0.03, -0.08, 1.03, 1.08), ink))
        lit = 0.15 + 0.18 * others
        for r in range(rows):
            for c in range(columns):
                u0, u1 = (c + 0.1) / columns, (c + 0.9) / columns
                v0, v1 = (r + 0.12) / rows, (r + 0.88) / rows
                if (r, c) in wasd:
                    out.append('<path d="%s" fill="%s"/>\n' % (quad(u0, v0, u1, v1), ink))
                else:
                    out.append('<path d="%s" fill="%s" fill-opacity="%.2f" stroke="%s" stroke-opacity="0.5"/>\n'
                               % (quad(u0, v0, u1, v1), mix(ink, "#1A1D24", 0.55), lit, ink))
        # The mode's emblem above the keyboard.
        ex, ey = cx, 135
        if emblem == "core":
            for radius, opacity in ((78, 0.35), (56, 0.7), (34, 1.0)):
                points = " ".join("%.1f,%.1f" % (ex + radius * math.cos(math.pi / 3 * k + math.pi / 6),
                                                 ey + radius * math.sin(math.pi / 3 * k + math.pi / 6)) for k in range(6))
                out.append('<polygon points="%s" fill="none" stroke="%s" stroke-opacity="%.2f" stroke-width="4"/>\n'
                           % (points, ink, opacity))
            out.append('<circle cx="%.1f" cy="%.1f" r="16" fill="%s"/>\n' % (ex, ey, ink))
        elif emblem == "flame":
            def flame(k, dy):
                """A flame of two tongues, k times the outer one's size, dy below the emblem's middle."""
                points = [(0, 62), (-48, 58), (-62, 14), (-40, -22), (-30, -40), (-22, -56), (-16, -82),
                          (4, -58), (12, -40), (6, -18), (16, -28), (24, -40), (24, -54), (48, -26), (56, 24), (0, 62)]
                p = ["%.1f %.1f" % (ex + k * x, ey + dy + k * y) for x, y in points]
                return "M%s C%s Z" % (p[0], " ".join(p[1:]))
            out.append('<path d="%s" fill="%s" fill-opacity="0.45"/>\n' % (flame(1.0, 0), ink))
            out.append('<path d="%s" fill="%s"/>\n' % (flame(0.58, 24), ink))
        else:
            for k, radius in enumerate((26, 52, 78)):
                out.append('<circle cx="%.1f" cy="%.1f" r="%d" fill="none" stroke="%s" stroke-opacity="%.2f" '
                           'stroke-width="4"/>\n' % (ex, ey, radius, ink, 1.0 - 0.3 * k))
        write(IMAGES / "Function" / "Performance" / (name + ".png.svg"), svg(width, height, "".join(out)))


# --- Home page --------------------------------------------------------------------------------------

# The edge of every home picture: a mid grey that stands apart from the light and the dark card.
HOME_EDGE = "#8A8D94"
# The pictures are drawn to PNG at their own size and scaled down where they are shown. Beside the
# centre card, where a neighbour's preview is a button 120 to 250 px wide, a 3-unit edge shrinks to
# a blur that the dark page swallows (1.9:1): the previews are pictures of their own, 320 px wide,
# whose edge (22 units) stays about 2.5 px at the smallest. At 14 units a black station, mostly body
# and screen as dark as the page, showed too little edge to stand out (2.7:1).
PREVIEW_WIDTH, PREVIEW_EDGE = 320, 22


def edge(width):
    return 'stroke="%s" stroke-width="%g"' % (HOME_EDGE, width)


def preview(width, height, body):
    """A picture drawn on the same canvas as the full one, written at PREVIEW_WIDTH."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s</svg>\n'
            % (PREVIEW_WIDTH, round(height * PREVIEW_WIDTH / width), width, height, body))


def kind(profile):
    name = profile["deviceName"]
    if "keyboardLayoutHierarchy" in profile:
        return "keyboard"
    if profile.get("layout"):
        return "mouse"
    if "Receiver" in name:
        return "receiver"
    if "SoundEffects" in profile:
        return "headset"
    if name.startswith(("H1", "H3")):
        return "hub"
    return "station"


def keyboard_home(profile, body, line=3):
    """A keyboard seen from above, its keys where the profile's layout puts them (rows of keys one unit
    high; "x" a gap before a key and "w" its width, in key units; "y" a gap before a row; "h" a key's
    height), so each model is its own drawing."""
    caps = []
    top = 0.0
    for row in profile["layout"]:
        if row:
            top += row[0].get("y", 0)
        left = 0.0
        for key in row:
            left += key.get("x", 0)
            caps.append((left, top, key.get("w", 1), key.get("h", 1)))
            left += key.get("w", 1)
        top += 1
    across = max(c[0] + c[2] for c in caps)
    down = max(c[1] + c[3] for c in caps)
    # The body is 800 wide at most and 250 high at most, the keys 20 in from its edges.
    unit = min((800 - 40) / across, (250 - 40) / down)
    width, height = across * unit + 40, down * unit + 40
    x0, y0 = (940 - width) / 2, 245 - height / 2
    keys = mix(body, "#FFFFFF" if luminance(body) < 0.5 else "#000000", 0.18)
    out = ['<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="18" fill="%s" %s/>\n'
           % (x0, y0, width, height, rgb(body), edge(line))]
    gap = unit * 0.16
    for left, top, w, h in caps:
        out.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="4" fill="%s"/>\n'
                   % (x0 + 20 + left * unit + gap / 2, y0 + 20 + top * unit + gap / 2, w * unit - gap,
                      h * unit - gap, keys))
    if "isSupport" in profile:  # a knob in the top right corner
        out.append('<circle cx="%.1f" cy="%.1f" r="22" fill="%s" %s/>\n'
                   % (x0 + width - 40, y0 - 4, keys, edge(line)))
    return "".join(out)


def home_drawing(profile, what, src, body, line):
    """One colour of a model as the home page shows it, its outline `line` units wide."""
    if what == "keyboard":
        return keyboard_home(profile, body, line)
    if what == "mouse":
        shape = MouseShape(src)
        return ('<path d="%s" fill="%s" %s/>\n' % (shape.outline(), body, edge(line))
                + '<path d="M%.1f %.1f V%.1f" stroke="%s" stroke-width="2"/>\n' % (shape.cx, shape.top + 3, shape.split, HOME_EDGE)
                + '<rect x="%.1f" y="%.1f" width="20" height="%.1f" rx="10" fill="%s" stroke="%s" stroke-width="2"/>\n'
                % (shape.cx - 10, shape.y(0.1), shape.y(0.25) - shape.y(0.1), mix(body, "#808080", 0.3), HOME_EDGE))
    if what == "receiver":
        return ('<rect x="380" y="170" width="180" height="110" rx="16" fill="%s" %s/>\n'
                '<rect x="560" y="196" width="90" height="58" rx="4" fill="#B8BBC2" %s/>\n'
                % (body, edge(line), edge(line)))
    parts, lights, name, label_y, _ = lighting_devices()[src] if src in lighting_devices() else \
        lighting_devices()["NQF4-PLUS" if what == "station" else ("ZW1" if what == "headset" else "H1-PLUS")]
    inner = []
    for d, role, _ in parts:
        if role.startswith("band:"):
            inner.append('<path d="%s" fill="none" stroke="%s" stroke-width="%d" stroke-linecap="round"/>\n'
                         % (d, HOME_EDGE, int(role[5:]) + 2 * line))
            inner.append('<path d="%s" fill="none" stroke="%s" stroke-width="%d" stroke-linecap="round"/>\n'
                         % (d, body, int(role[5:])))
        elif role == "screen":
            inner.append('<path d="%s" fill="#05070A"/>\n' % d)
        else:
            inner.append('<path d="%s" fill="%s" %s/>\n' % (d, body, edge(line)))
    for d in lights:
        inner.append('<path fill-rule="evenodd" d="%s" fill="%s"/>\n' % (d, rgb(THEMES["day"]["auxiliaryColor"])))
    return '<g transform="translate(144 53)">\n%s</g>\n' % "".join(inner)


def home_pictures():
    for path in sorted(PROFILES.glob("*.json")):
        profile = json.loads(path.read_text())
        src = profile["image"]["src"]
        what = kind(profile)
        if what == "station" and src in ("XUTL5", "XUTL2PRO"):
            continue  # station_home_pictures draws them lit
        colours = profile.get("ProductColorType") or [{"key": 1, "rectColor": "#1A1A1A"}]
        for colour in colours:
            body = rgb(colour["rectColor"])
            # The model's name is no part of the picture: the home page writes it under the picture
            # as text, in the theme's colours, where it reads at 4.5:1 and a screen reader finds it.
            picture = svg(940, 456, home_drawing(profile, what, src, body, 3))
            write(IMAGES / "Device" / ("%s_%d.png.svg" % (src, colour["key"])), picture)
            if colour["key"] == 1:
                write(IMAGES / "Device" / ("%s.png.svg" % src), picture)
            write(IMAGES / "Device" / ("%s_%d_preview.png.svg" % (src, colour["key"])),
                  preview(940, 456, home_drawing(profile, what, src, body, PREVIEW_EDGE)))


def not_detected():
    """The pairing page's card (color7) shows it: ring and screen in one ink, no plate of their own, so
    every drawn pixel stands at 3:1 on the card."""
    for name, roles in THEMES.items():
        card = roles["color7"]
        ink = towards(roles["iconNormal"], "#FFFFFF" if luminance(card) < 0.5 else "#000000", [card])
        body = ('<circle cx="90" cy="90" r="78" fill="none" stroke="%s" stroke-width="4"/>\n'
                '<g fill="none" stroke="%s" stroke-width="6" stroke-linecap="round" stroke-linejoin="round">\n'
                '<path d="M64 52h52a10 10 0 0 1 10 10v34a10 10 0 0 1-10 10H64a10 10 0 0 1-10-10V62a10 10 0 0 1 10-10z"/>\n'
                '<path d="M90 106v18M72 128h36"/>\n'
                '<path d="M78 72l24 18M102 72L78 90"/>\n'
                '</g>\n' % (ink, ink))
        write(IMAGES / "TitleView" / ("notDetected_%s.svg" % name), svg(180, 180, body))


if __name__ == "__main__":
    print("mice:", " ".join(mice()))
    lighting_pictures()
    station_home_pictures()
    home_pictures()
    spatial_rooms()
    performance_backgrounds()
    not_detected()
