.pragma library

// What a user sees, read from grabbed pixels.

function channel(v) {
    return v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
}

function luminance(c) {
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
}

function contrast(a, b) {
    var la = luminance(a), lb = luminance(b)
    return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
}

function near(a, b, tolerance) {
    return Math.abs(a.r - b.r) <= tolerance && Math.abs(a.g - b.g) <= tolerance && Math.abs(a.b - b.b) <= tolerance
}

// How a drawing reads on what lies behind it, within the rectangle (x, y, w, h) of both grabs:
// the ratio the most contrasting fifth of its pixels reaches against the same pixel without it.
// -1 when it draws fewer than 8 pixels there.
function drawnRatio(shown, behind, x, y, w, h) {
    var ratios = []
    for (var j = Math.max(0, Math.floor(y)); j < Math.floor(y + h); ++j) {
        for (var i = Math.max(0, Math.floor(x)); i < Math.floor(x + w); ++i) {
            var s = shown.pixel(i, j), b = behind.pixel(i, j)
            if (!near(s, b, 2 / 255))
                ratios.push(contrast(s, b))
        }
    }
    if (ratios.length < 8)
        return -1
    ratios.sort(function (p, q) { return q - p })
    return ratios[Math.floor(ratios.length / 5)]
}

// The shown texts under item that do not sit whole in `page`: cut in their box, run out of the
// page, or, a label of a few characters, broken over two lines. One line per fault.
function textFaults(item, page) {
    var faults = []
    var visit = function (node) {
        for (var i = 0; i < node.children.length; ++i) {
            var t = node.children[i]
            if (!t.visible || t.opacity < 0.05)
                continue
            if (t.text !== undefined && t.contentWidth !== undefined && typeof t.text === "string"
                    && t.text.trim() !== "" && t.lineCount !== undefined) {
                var at = t.mapToItem(page, 0, 0)
                var name = "\"" + t.text + "\""
                var cutByItself = t.clip || t.elide !== 0 /* Text.ElideNone */
                if (!cutByItself && t.wrapMode === 0 && t.contentWidth > t.width + 1)
                    faults.push(name + " is " + Math.round(t.contentWidth - t.width) + " px wider than its box")
                if (!cutByItself && t.contentHeight > t.height + 2 && t.height > 0)
                    faults.push(name + " is taller than its box")
                if (at.x < -1 || at.y < -1 || at.x + Math.min(t.width, t.contentWidth) > page.width + 1
                        || at.y + t.height > page.height + 1)
                    faults.push(name + " runs out of the page")
                if (t.text.length <= 8 && t.text.indexOf(" ") < 0 && t.lineCount > 1)
                    faults.push(name + " breaks over " + t.lineCount + " lines")
            }
            visit(t)
        }
    }
    visit(item)
    return faults
}
