.pragma library

// Geometry of the DKS panel's U-shaped track, in canvas units of 193 x 205: the left leg at x 27
// from y 27 down to 104, a lower half circle around (96.5, 104), the right leg at x 166 back up to
// 27. A place on the track is its length s from the top of the left leg.

var width = 193
var legX = [27, 166]
var top = 27
var centre = { x: width / 2, y: 104 }
var radius = (width - 54) / 2
var legLength = centre.y - top
var arcLength = Math.PI * radius
var trackLength = 2 * legLength + arcLength

// The angle in degrees (0 right, 180 left) at the circle's centre; above the centre line the left
// half counts as 180 and the right half as 0.
function pointerAngle(x, y) {
    if (y < centre.y)
        return x < centre.x ? 180 : 0
    return Math.atan2(y - centre.y, x - centre.x) * 180 / Math.PI
}

function arcAt(angle) {
    return legLength + (180 - angle) / 180 * arcLength
}

// The track place nearest to a pointer.
function trackAt(x, y) {
    if (y < centre.y)
        return x < centre.x ? Math.max(0, y - top) : trackLength - Math.max(0, y - top)
    return arcAt(pointerAngle(x, y))
}

// A track place as a point with its angle.
function pointAt(s) {
    if (s <= legLength)
        return { x: legX[0], y: top + s, angle: 180 }
    if (s >= legLength + arcLength)
        return { x: legX[1], y: top + (trackLength - s), angle: 0 }
    var angle = 180 - (s - legLength) / arcLength * 180
    var r = angle * Math.PI / 180
    return { x: centre.x + radius * Math.cos(r), y: centre.y + radius * Math.sin(r), angle: angle }
}

// Where the four points sit on the track.
var points = [0, 0, arcAt(150), arcAt(30), trackLength]

function pointPlace(point) {
    return points[point]
}

// How far slider k (1..3) may be drawn: it cannot pass the next active button's point.
function limits(k, active2, active3) {
    var rightLegEnd = legLength + arcLength + (centre.y - 84)
    if (k === 1) {
        if (active2)
            return [0, 82 - top]
        if (active3)
            return [0, arcAt(79)]
        return [0, rightLegEnd]
    }
    if (k === 2)
        return active3 ? [arcAt(149), arcAt(79)] : [arcAt(149), rightLegEnd]
    return [arcAt(30), rightLegEnd]
}

function clampTo(k, s, active2, active3) {
    var range = limits(k, active2, active3)
    return Math.min(Math.max(s, range[0]), range[1])
}

// The slider a press outside the buttons moves: 1, 2 or 3, or 0 for "every active one".
function sliderFor(angle, active1, active2, active3) {
    if (active2 && active3 && !active1)
        return angle > 45 ? 2 : 3
    if (active1 && active3 && !active2)
        return angle > 45 ? 1 : 3
    if (active1 && active2 && !active3)
        return angle > 170 ? 1 : 2
    if (active1 && active2 && active3)
        return angle > 170 ? 1 : (angle > 45 ? 2 : 3)
    return 0
}

// The point a slider end at (angle, y) snaps to once the pointer rests.
function snapPoint(k, angle, y, active2, active3) {
    if (k === 1) {
        if (angle >= 180 && y < 70)
            return 1
        if (active2 || angle > 100)
            return 2
        if (active3 || angle > 0)
            return 3
        return 4
    }
    if (k === 2) {
        if (angle > 100)
            return 2
        if (active3 || angle > 0)
            return 3
        return 4
    }
    return angle > 0 ? 3 : 4
}
