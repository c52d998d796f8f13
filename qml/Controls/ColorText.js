.pragma library

// Colour texts as the lighting managers keep them: "#" and six hexadecimal digits.

// The name of the lighting pages' preset colour i, for a screen reader.
function presetName(i) {
    return [qsTr("Red"), qsTr("Orange"), qsTr("Yellow"), qsTr("Green"), qsTr("Cyan"), qsTr("Sky blue"),
            qsTr("Blue"), qsTr("Violet")][i] || ""
}

function isColorText(text) {
    return /^#[0-9A-Fa-f]{6}$/.test(String(text))
}

// Channel i (0 red, 1 green, 2 blue) of a colour text; fallback for anything else ("Rainbow").
function channel(text, i, fallback) {
    return isColorText(text) ? parseInt(String(text).substr(1 + 2 * i, 2), 16) : fallback
}

function hex2(v) {
    var s = Math.max(0, Math.min(255, Math.round(v))).toString(16)
    return s.length < 2 ? "0" + s : s
}

// A Qt colour as upper-case "#RRGGBB".
function ofColor(c) {
    return ("#" + hex2(c.r * 255) + hex2(c.g * 255) + hex2(c.b * 255)).toUpperCase()
}

// Hue 0..1, saturation and value 0..1 of a colour text, and its chroma in channel units (0 for
// greys, whose hue says nothing; value 0 says nothing of the saturation either).
function hsvOf(text) {
    var r = channel(text, 0, 0), g = channel(text, 1, 0), b = channel(text, 2, 0)
    var max = Math.max(r, g, b), min = Math.min(r, g, b), c = max - min
    var h = 0
    if (c > 0) {
        if (max === r)
            h = ((g - b) / c + 6) % 6
        else if (max === g)
            h = (b - r) / c + 2
        else
            h = (r - g) / c + 4
        h /= 6
    }
    return { h: h, s: max > 0 ? c / max : 0, v: max / 255, chroma: c }
}

// The colour a hue, saturation and value stand for, each channel 0..255 (not rounded).
function rgbOfHsv(h, s, v) {
    var f = function (n) {
        var k = (n + h * 6) % 6
        return v * (1 - s * Math.max(0, Math.min(k, 4 - k, 1))) * 255
    }
    return [f(5), f(3), f(1)]
}

// Whether a colour text is, within rounding, what the hue, saturation and value stand for.
function sameColor(text, h, s, v) {
    if (!isColorText(text))
        return true
    var rgb = rgbOfHsv(h >= 1 ? 0 : h, s, v)
    for (var i = 0; i < 3; ++i) {
        if (Math.abs(rgb[i] - channel(text, i, 0)) > 1)
            return false
    }
    return true
}
