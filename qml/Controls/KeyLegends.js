.pragma library

// What keyboards print on a key whose name does not fit it, shortest last: the usual short forms of
// the navigation and lock keys (two words, so that they can take two lines), the numbers and signs
// of the number pad (the pad's place on the keyboard says the rest), one word for a modifier that has
// a left and a right key, and arrows for the arrow keys. Keys are named by their full names and by
// the short names the remap page and palette show.
var printed = {
    "Print Screen": ["Prt Sc", "PrtSc"],
    "PrtSc": ["Prt Sc", "PrtSc"],
    "Scroll Lock": ["Scr Lk", "ScrLk"],
    "ScrLk": ["Scr Lk", "ScrLk"],
    "Pause Break": ["Pause"],
    "Insert": ["Ins"],
    "Delete": ["Del"],
    "Page Up": ["Pg Up", "PgUp"],
    "Page Down": ["Pg Dn", "PgDn"],
    "Num Lock": ["Num"],
    "NumLk": ["Num Lk", "Num"],
    "Num /": ["/"],
    "Num *": ["*"],
    "Num -": ["-"],
    "Num +": ["+"],
    "Num .": ["."],
    "Num Enter": ["Enter"],
    "Num 0": ["0"],
    "Num 1": ["1"],
    "Num 2": ["2"],
    "Num 3": ["3"],
    "Num 4": ["4"],
    "Num 5": ["5"],
    "Num 6": ["6"],
    "Num 7": ["7"],
    "Num 8": ["8"],
    "Num 9": ["9"],
    "7\nHome": ["7"],
    "9\nPgUp": ["9"],
    "1\nEnd": ["1"],
    "3\nPgDn": ["3"],
    "0\nIns": ["0"],
    ".\nDel": ["."],
    "Left Shift": ["Shift"],
    "Right Shift": ["Shift"],
    "Left Ctrl": ["Ctrl"],
    "Right Ctrl": ["Ctrl"],
    "Left Win": ["Win"],
    "Right Win": ["Win"],
    "Left Alt": ["Alt"],
    "Right Alt": ["Alt"],
    "Up": ["\u2191"],
    "Down": ["\u2193"],
    "Left": ["\u2190"],
    "Right": ["\u2192"],
    // The backlight's brightness keys: the sign on a line of its own where the word takes the width.
    "Light+": ["Light +"],
    "Light-": ["Light -"]
}

// The arrows a legend may be, each with its turn from pointing up: they are drawn in strokes
// (StrokeArrow), a font's arrow being a hairline at a key's size.
var arrowTurns = { "\u2191": 0, "\u2192": 90, "\u2193": 180, "\u2190": 270 }

function isArrow(text) {
    return arrowTurns.hasOwnProperty(text)
}

// The legend a keyboard prints for the key named name.
function legend(name) {
    return printed.hasOwnProperty(name) ? printed[name][0] : name
}

// What a key named name may show, in the order to try: its name, then its printed legends.
function forms(name) {
    if (printed.hasOwnProperty(name))
        return [name].concat(printed[name])
    // A key's two characters ("~" over "`") side by side where two lines have no room, as some
    // keyboards print them; an arrow keeps its own line, where it is drawn.
    var parts = name.split("\n")
    if (parts.length === 2 && parts[0].length === 1 && parts[1].length === 1 && !isArrow(parts[1]))
        return [name, parts[0] + " " + parts[1]]
    return [name]
}

// Whether text, broken at its line breaks and wrapped at its spaces, takes no more than lines lines
// of room px across in the font of metrics (a FontMetrics).
function fits(text, metrics, room, lines) {
    // A line is as wide as its advance and the last glyph's overhang, which the text's layout rounds
    // up to a pixel.
    function lineWidth(line) {
        return metrics.advanceWidth(line) + 1
    }
    var used = 0
    var paragraphs = text.split("\n")
    for (var p = 0; p < paragraphs.length; ++p) {
        var words = paragraphs[p].split(" ")
        var line = ""
        used += 1
        for (var w = 0; w < words.length; ++w) {
            if (lineWidth(words[w]) > room)
                return false
            var longer = line === "" ? words[w] : line + " " + words[w]
            if (lineWidth(longer) > room) {
                used += 1
                line = words[w]
            } else {
                line = longer
            }
        }
    }
    return used <= lines
}

// What a key named name shows in room px across and lines lines at the size of metrics (its
// legend's smallest): the first of its forms that fits, else the last, which its text then cuts
// with "…".
function fitting(name, metrics, room, lines) {
    var all = forms(name)
    for (var i = 0; i < all.length - 1; ++i) {
        if (fits(all[i], metrics, room, lines))
            return all[i]
    }
    return all[all.length - 1]
}
