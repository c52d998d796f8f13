.pragma library

// Where a label of a few words may end a line: Qt's line breaking ends a line between any two
// Japanese characters and between any two Hangul syllables, so a label could break inside a word
// ("オン/オ|フ", "再|生"). Japanese labels break only where a run of kana ends before a new word, or
// at a space or a comma; Korean labels only at spaces. Text in other scripts is left as it is.

var joiner = "\u2060" // WORD JOINER: no line ends here

function isSpace(c) { return /\s/.test(c) }
function isHiragana(c) { var u = c.charCodeAt(0); return u >= 0x3040 && u <= 0x309F }
function isKana(c) { var u = c.charCodeAt(0); return (u >= 0x3040 && u <= 0x30FF) || (u >= 0xFF66 && u <= 0xFF9F) }
function isHangul(c) { var u = c.charCodeAt(0); return (u >= 0xAC00 && u <= 0xD7A3) || (u >= 0x1100 && u <= 0x11FF) }
// Characters a line never starts with.
function opensNoLine(c) { return "ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶーゝゞヽヾ、。，．」』）】〉》!?！？".indexOf(c) >= 0 }
function closesSentence(c) { return "、。，」』）】".indexOf(c) >= 0 }

function script(text) {
    for (var i = 0; i < text.length; ++i) {
        if (isKana(text.charAt(i)))
            return "ja"
    }
    for (var j = 0; j < text.length; ++j) {
        if (isHangul(text.charAt(j)))
            return "ko"
    }
    return ""
}

// Whether a line may end between the characters at i - 1 and i.
function breaksBefore(text, i, kind) {
    var a = text.charAt(i - 1), b = text.charAt(i)
    if (isSpace(a) || isSpace(b))
        return true
    if (kind === "ko")
        return false
    if (opensNoLine(b))
        return false
    return closesSentence(a) || (isHiragana(a) && !isHiragana(b))
}

// The text with its line breaks held to those places.
function keepWords(text) {
    var kind = script(text)
    if (kind === "")
        return text
    var out = text.charAt(0)
    for (var i = 1; i < text.length; ++i)
        out += (breaksBefore(text, i, kind) ? "" : joiner) + text.charAt(i)
    return out
}

// The least width in which the text takes at most two lines broken at those places (in other
// scripts, at spaces), by the metrics' advance widths.
function twoLineWidth(text, metrics) {
    var kind = script(text)
    var best = metrics.advanceWidth(text)
    for (var i = 1; i < text.length; ++i) {
        var allowed = kind === "" ? isSpace(text.charAt(i)) : breaksBefore(text, i, kind)
        if (!allowed)
            continue
        var first = text.substring(0, i).replace(/\s+$/, "")
        var second = text.substring(i).replace(/^\s+/, "")
        best = Math.min(best, Math.max(metrics.advanceWidth(first), metrics.advanceWidth(second)))
    }
    return best
}
