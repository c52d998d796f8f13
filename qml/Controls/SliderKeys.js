.pragma library

// The keys of a slider as desktop toolkits have them: Up and Right one step more, Down and Left one
// step less, Page Up and Page Down `page` steps, Home and End its least and greatest value. The
// value a key takes the slider to, within its range; undefined for any other key.
function target(key, value, minimum, maximum, step, page) {
    var to
    switch (key) {
    case Qt.Key_Up:
    case Qt.Key_Right:
        to = value + step
        break
    case Qt.Key_Down:
    case Qt.Key_Left:
        to = value - step
        break
    case Qt.Key_PageUp:
        to = value + page * step
        break
    case Qt.Key_PageDown:
        to = value - page * step
        break
    case Qt.Key_Home:
        return minimum
    case Qt.Key_End:
        return maximum
    default:
        return undefined
    }
    return Math.max(minimum, Math.min(maximum, to))
}
