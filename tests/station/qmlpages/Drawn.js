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
