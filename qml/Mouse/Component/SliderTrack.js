.pragma library

// Positions of a DPI slider track. Positions 0..mid share the left half, mid..count-1 the right
// half, so a device's low range gets half the track however many values it holds. A list too
// short for two halves is spread evenly; a list of fewer than two values has no positions.

function usable(count) {
    return count >= 2
}

function split(count, mid) {
    return mid > 0 && count - mid - 1 > 0
}

function place(p, width, count, mid) {
    if (!usable(count) || p < 0 || p >= count)
        return -1
    if (!split(count, mid))
        return p * width / (count - 1)
    var half = width / 2
    if (p <= mid)
        return p * half / mid
    return half + (p - mid) * half / (count - mid - 1)
}

function nearest(x, width, count, mid) {
    if (!usable(count))
        return -1
    x = Math.max(0, Math.min(width, x))
    if (!split(count, mid))
        return Math.round(x * (count - 1) / width)
    var half = width / 2
    if (x <= half)
        return Math.min(mid, Math.round(x * mid / half))
    return Math.min(count - 1, mid + Math.round((x - half) * (count - mid - 1) / half))
}
