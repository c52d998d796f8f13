.pragma library

// Profile names are stored by the device and the cloud in bytes: one UTF-16 unit counts 1 byte up
// to 127, 2 up to 2047 and 3 above.
function byteSize(text) {
    var size = 0
    for (var i = 0; i < text.length; ++i) {
        var unit = text.charCodeAt(i)
        size += unit <= 127 ? 1 : unit <= 2047 ? 2 : 3
    }
    return size
}

// The text cut before the first character that would take it past max bytes.
function cutToBytes(text, max) {
    var size = 0
    for (var i = 0; i < text.length; ++i) {
        var unit = text.charCodeAt(i)
        size += unit <= 127 ? 1 : unit <= 2047 ? 2 : 3
        if (size > max)
            return text.substring(0, i)
    }
    return text
}

// keep characters and "..." when the text is longer than whole characters.
function shortened(text, whole, keep) {
    return text.length <= whole ? text : text.substring(0, keep) + "..."
}
