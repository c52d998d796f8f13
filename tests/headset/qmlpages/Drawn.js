.pragma library

// What the headset page tests read from a grabbed picture and from the Tab chain.

function luminance(c) {
    function channel(v) { return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
}

function contrast(a, b) {
    var la = luminance(a), lb = luminance(b)
    return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
}

// The pixels of the area (in the picture's coordinates) that stand out most against the colour:
// its ratio to it.
function strongest(shot, area, against) {
    var best = 1
    var x0 = Math.max(0, Math.floor(area.x)), y0 = Math.max(0, Math.floor(area.y))
    var x1 = Math.min(shot.width, Math.ceil(area.x + area.width))
    var y1 = Math.min(shot.height, Math.ceil(area.y + area.height))
    for (var y = y0; y < y1; ++y) {
        for (var x = x0; x < x1; ++x)
            best = Math.max(best, contrast(shot.pixel(x, y), against))
    }
    return best
}

// The item's rectangle in the coordinates of root.
function rectIn(item, root) {
    var at = item.mapToItem(root, 0, 0)
    return Qt.rect(at.x, at.y, item.width, item.height)
}

// The names in names that more than one item has.
function repeated(names) {
    var seen = {}
    var twice = []
    names.forEach(function (name) {
        if (seen[name] && twice.indexOf(name) < 0)
            twice.push(name)
        seen[name] = true
    })
    return twice
}

// Whether root is the item or holds it.
function inside(item, root) {
    for (var i = item; i; i = i.parent) {
        if (i === root)
            return true
    }
    return false
}
