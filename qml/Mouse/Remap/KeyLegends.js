.pragma library

// What a keyboard prints on a key whose name does not fit a key of the palette: the numbers and
// signs of the number pad (the pad's place on the keyboard says the rest), the usual short forms of
// the navigation and lock keys, and one word for a modifier that has a left and a right key.
var printed = {
    "Print Screen": "Prt Sc",
    "Scroll Lock": "Scr Lk",
    "Pause Break": "Pause",
    "Insert": "Ins",
    "Delete": "Del",
    "Page Up": "Pg Up",
    "Page Down": "Pg Dn",
    "Num Lock": "Num",
    "Num /": "/",
    "Num *": "*",
    "Num -": "-",
    "Num +": "+",
    "Num .": ".",
    "Num Enter": "Enter",
    "Num 0": "0",
    "Num 1": "1",
    "Num 2": "2",
    "Num 3": "3",
    "Num 4": "4",
    "Num 5": "5",
    "Num 6": "6",
    "Num 7": "7",
    "Num 8": "8",
    "Num 9": "9",
    "Left Shift": "Shift",
    "Right Shift": "Shift",
    "Left Ctrl": "Ctrl",
    "Right Ctrl": "Ctrl",
    "Left Win": "Win",
    "Right Win": "Win",
    "Left Alt": "Alt",
    "Right Alt": "Alt",
    "Up": "\u2191",
    "Down": "\u2193",
    "Left": "\u2190",
    "Right": "\u2192"
}

// The legend of the key named name.
function legend(name) {
    return printed.hasOwnProperty(name) ? printed[name] : name
}
