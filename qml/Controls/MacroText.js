.pragma library

// Texts of the macro pages.

// The text cut before the first UTF-16 unit at which its UTF-8 length would pass maxBytes.
function cutToBytes(text, maxBytes) {
    var bytes = 0
    for (var i = 0; i < text.length; ++i) {
        var unit = text.charCodeAt(i)
        bytes += unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3
        if (bytes > maxBytes)
            return text.substring(0, i)
    }
    return text
}

function truncated(value) {
    return Math.floor(value * 100) / 100
}

// A delay in milliseconds as the grid shows it: its number and its unit.
function delayValue(ms) {
    if (ms < 1000)
        return truncated(ms)
    if (ms < 60000)
        return truncated(ms / 1000)
    if (ms < 3600000)
        return truncated(ms / 60000)
    return truncated(ms / 3600000)
}

function delayUnit(ms) {
    return ms < 1000 ? "ms" : ms < 60000 ? "sec" : ms < 3600000 ? "min" : "hour"
}

// A typed delay: a non-negative number taken as milliseconds, at most maxDelay; -1 when it is none.
function typedDelay(text, maxDelay) {
    if (!/^[0-9]+(\.[0-9]*)?$/.test(text))
        return -1
    return Math.min(Math.floor(parseFloat(text)), maxDelay)
}

// The mouse button of a Qt button value: its name in the grid and its key code.
function buttonName(button) {
    switch (button) {
    case 1: return "Left"
    case 2: return "Right"
    case 4: return "Middle"
    case 8: return "Back"
    case 16: return "Forward"
    }
    return ""
}

function buttonCode(button) {
    switch (button) {
    case 1: return 240
    case 2: return 241
    case 4: return 242
    case 8: return 243
    case 16: return 244
    }
    return 0
}
