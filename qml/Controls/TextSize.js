.pragma library

// The smallest text the window draws: sizes designed under 12 px, scaled down for a small window,
// stop here.
var minimumPx = 9

// A text's pixel size: the design's at the window's scale, never under minimumPx.
function scaled(size, scale) {
    return Math.max(minimumPx, size * scale)
}
