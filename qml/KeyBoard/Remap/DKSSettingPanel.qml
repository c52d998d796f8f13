import QtQuick 2.15
import QtQml 2.15
import QtQuick.Controls 2.15
import "../../Theme"
import "../../Controls"
import "dkspanel.js" as Track

// The DKS sub-module: four travel points on a U-shaped track. A held character is dropped on a
// point, each point's slider is dragged along the track to where its characters are released and
// snaps to a point once the pointer rests, names are removed with the delete cursor, and Apply
// writes the key.
Rectangle {
    id: panel
    objectName: "dksSettingPanel"

    readonly property real ui: typeof window !== "undefined" && window ? window.scale : 1
    readonly property var remap: typeof kb_remap_manager !== "undefined" ? kb_remap_manager : null
    // The points and characters of the key being composed.
    readonly property var dks: remap && remap.dks ? remap.dks : null
    // What the editor does with the character in hand, and the key write.
    readonly property var editors: remap && remap.editors ? remap.editors : null
    readonly property var writer: remap && remap.writer ? remap.writer : null
    // The delete cursor a round button shows over one of its names (global place).
    property point deleteCursorAt: Qt.point(0, 0)
    property bool deleteCursorShown: false
    readonly property bool holding: remap !== null && remap.held.displayed
    readonly property var active: [false,
        dks !== null && dks.roundBtn1Activated, dks !== null && dks.roundBtn2Activated,
        dks !== null && dks.roundBtn3Activated, dks !== null && dks.roundBtn4Activated]
    // Where each slider ends, as a place on the track (index 1..3); the user's drags set it.
    property var ends: [0, 0, 0, 0]
    Component.onCompleted: ends = [0, Track.pointPlace(1), Track.pointPlace(2), Track.pointPlace(3)]

    radius: 30 * ui
    color: Theme.color7

    function button(k) {
        return [null, button1, button2, button3, button4][k]
    }

    function setEnd(k, place) {
        var copy = ends.slice()
        copy[k] = place
        ends = copy
        track.requestPaint()
    }

    // A pointer at (x, y) of the track canvas moves slider k, or every active one for 0.
    function moveSliders(k, x, y) {
        var sliders = k > 0 ? [k] : [1, 2, 3].filter(function(s) { return active[s] })
        for (var i = 0; i < sliders.length; ++i) {
            var s = sliders[i]
            if (!active[s])
                continue
            setEnd(s, Track.clampTo(s, Track.trackAt(x / ui, y / ui), active[2], active[3]))
            var timer = [snap1, snap2, snap3][s - 1]
            timer.restart()
        }
    }

    function snap(k) {
        var end = Track.pointAt(ends[k])
        var point = Track.snapPoint(k, end.angle, end.y, active[2], active[3])
        setEnd(k, Track.pointPlace(point))
        if (editors)
            editors.dragSlider(k, point)
    }

    function pressOnTrack(x, y) {
        if (holding)
            return
        moveSliders(Track.sliderFor(Track.pointerAngle(x / ui, y / ui), active[1], active[2], active[3]), x, y)
    }

    // Each slider snaps to a point once the pointer has rested on it for half a second.
    Timer {
        id: snap1
        interval: 500
        onTriggered: panel.snap(1)
    }
    Timer {
        id: snap2
        interval: 500
        onTriggered: panel.snap(2)
    }
    Timer {
        id: snap3
        interval: 500
        onTriggered: panel.snap(3)
    }

    Connections {
        target: panel.editors
        ignoreUnknownSignals: true
        // The names arrive through the manager's dks.names.
        function onResetSlider(position, releasePosition) {
            if (!panel.dks)
                return
            panel.dks["roundBtn" + position + "Activated"] = true
            if (position <= 3) {
                panel.setEnd(position, Track.pointPlace(releasePosition))
                panel.dks["releasePosition" + position] = releasePosition
            }
        }
    }

    Connections {
        target: panel.dks
        ignoreUnknownSignals: true
        function onReleasePosition1Changed() { panel.setEnd(1, Track.pointPlace(panel.dks.releasePosition1)) }
        function onReleasePosition2Changed() { panel.setEnd(2, Track.pointPlace(panel.dks.releasePosition2)) }
        function onReleasePosition3Changed() { panel.setEnd(3, Track.pointPlace(panel.dks.releasePosition3)) }
    }

    Row {
        x: 20 * panel.ui
        y: 16 * panel.ui
        spacing: 6 * panel.ui
        Image {
            width: 16 * panel.ui
            height: 16 * panel.ui
            sourceSize: Qt.size(width, height)
            source: "qrc:/Image/Function/Performance/prompt.svg"
        }
        Text {
            width: 270 * panel.ui
            wrapMode: Text.WordWrap
            font.pixelSize: 11 * panel.ui
            color: Theme.color2
            text: qsTr("A key can achieve up to 4 functions based on press and release levels")
        }
    }

    Item {
        id: trackArea
        objectName: "dksTrack"
        x: 70 * panel.ui
        y: 52 * panel.ui
        width: Track.width * panel.ui
        height: 205 * panel.ui

        // The keyboard's way through the four points: one Tab stop, Left and Right choose a point,
        // Space or Enter drops the held character on it, Up and Down move where its slider ends,
        // Delete removes its last character.
        property int current: 1
        readonly property var pointNames: [
            "", qsTr("Point 1, 0.2mm going down"), qsTr("Point 2, 3.3mm going down"),
            qsTr("Point 3, 3.3mm coming up"), qsTr("Point 4, 0.2mm coming up")]

        // The point slider k now ends at, from where it is drawn.
        function releaseOf(k) {
            var r = k
            for (var p = k + 1; p <= 4; ++p) {
                if (Track.pointPlace(p) <= panel.ends[k] + 0.5)
                    r = p
            }
            return r
        }

        function spoken(k) {
            var button = panel.button(k)
            var keys = button ? button.names.filter(function(n) { return n !== "" }) : []
            var text = qsTr("%1: %2").arg(pointNames[k]).arg(keys.length > 0 ? keys.join(", ") : qsTr("no key"))
            if (k <= 3 && panel.active[k])
                text += "; " + qsTr("released at point %1").arg(releaseOf(k))
            return text
        }

        // Slider k one point further (step 1) or back (-1), as far as the next active point.
        function stepRelease(k, step) {
            if (k > 3 || !panel.active[k] || panel.holding)
                return
            var last = 4
            for (var j = 3; j > k; --j) {
                if (panel.active[j])
                    last = j
            }
            var point = Math.max(k, Math.min(last, releaseOf(k) + step))
            panel.setEnd(k, Track.pointPlace(point))
            if (panel.editors)
                panel.editors.dragSlider(k, point)
        }

        function removeLast(k) {
            var button = panel.button(k)
            if (panel.holding || !button || !panel.editors)
                return
            for (var i = 3; i >= 0; --i) {
                if (button.textAt(i) !== "") {
                    panel.editors.removeCharacter(k, i)
                    return
                }
            }
        }

        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: spoken(current)
        Accessible.description: qsTr("Left and Right choose a point, Space drops the held key on it, Up and Down move where its keys are released, Delete removes its last key")
        Accessible.focusable: true
        Accessible.onPressAction: {
            if (panel.editors)
                panel.editors.onRoundBtnClicked(current)
        }
        Keys.onPressed: function(event) {
            switch (event.key) {
            case Qt.Key_Left: current = Math.max(1, current - 1); break
            case Qt.Key_Right: current = Math.min(4, current + 1); break
            case Qt.Key_Up: stepRelease(current, -1); break
            case Qt.Key_Down: stepRelease(current, 1); break
            case Qt.Key_Delete:
            case Qt.Key_Backspace:
                removeLast(current)
                break
            case Qt.Key_Space:
            case Qt.Key_Return:
            case Qt.Key_Enter:
                if (panel.editors)
                    panel.editors.onRoundBtnClicked(current)
                break
            default:
                return
            }
            event.accepted = true
        }

        Image {
            anchors.fill: parent
            sourceSize: Qt.size(width, height)
            source: "qrc:/Image/Function/Remap/u_shaped_arraw.svg"
        }

        Canvas {
            id: track
            anchors.fill: parent
            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                ctx.scale(panel.ui, panel.ui)
                ctx.lineCap = "round"
                // The track's edge stands at 3:1 on the card: it shows where the sliders run.
                ctx.lineWidth = 54
                ctx.strokeStyle = "" + Theme.sliderTrack
                drawSpan(ctx, 0, Track.trackLength)
                ctx.lineWidth = 46
                ctx.strokeStyle = "" + Theme.themeOneColor9
                drawSpan(ctx, 0, Track.trackLength)
                var colours = ["", "" + Theme.themeOneColor, "" + Theme.themeOneColor2, "" + Theme.funcColor17]
                ctx.lineWidth = 12
                for (var k = 1; k <= 3; ++k) {
                    if (!panel.active[k])
                        continue
                    ctx.strokeStyle = colours[k]
                    drawSpan(ctx, Track.pointPlace(k), Math.max(Track.pointPlace(k), panel.ends[k]))
                }
            }
            function drawSpan(ctx, from, to) {
                ctx.beginPath()
                var start = Track.pointAt(from)
                ctx.moveTo(start.x, start.y)
                for (var s = from; s < to; s += 2) {
                    var p = Track.pointAt(s)
                    ctx.lineTo(p.x, p.y)
                }
                var end = Track.pointAt(to)
                ctx.lineTo(end.x, end.y)
                ctx.stroke()
            }
        }

        MouseArea {
            objectName: "dksTrackArea"
            anchors.fill: parent
            enabled: !panel.holding
            onPressed: function(mouse) { panel.pressOnTrack(mouse.x, mouse.y) }
            onPositionChanged: function(mouse) { panel.pressOnTrack(mouse.x, mouse.y) }
        }

        DKSRoundButton {
            id: button1
            objectName: "roundButton1"
            position: 1
        }
        DKSRoundButton {
            id: button2
            objectName: "roundButton2"
            position: 2
        }
        DKSRoundButton {
            id: button3
            objectName: "roundButton3"
            position: 3
        }
        DKSRoundButton {
            id: button4
            objectName: "roundButton4"
            position: 4
        }

        FocusRing {
            objectName: "dksFocusRing"
            control: panel.button(trackArea.current)
            shown: trackArea.activeFocus
            controlRadius: 27 * panel.ui
        }
    }

    // Each button sits on its point, draws its activation from the manager and, when that ends,
    // loses its slider (the manager drops its names).
    Instantiator {
        model: 4
        delegate: QtObject {
            readonly property int k: index + 1
            readonly property var target: panel.button(k)
            readonly property bool on: panel.active[k]
            onOnChanged: {
                if (!on && k <= 3)
                    panel.setEnd(k, Track.pointPlace(k))
            }
            Component.onCompleted: {
                var p = Track.pointAt(Track.pointPlace(k))
                target.x = Qt.binding(function() { return (p.x - 27) * panel.ui })
                target.y = Qt.binding(function() { return (p.y - 27) * panel.ui })
                target.activated = Qt.binding(function() { return panel.active[k] })
                target.m_clicked.connect(function() {
                    if (panel.editors)
                        panel.editors.onRoundBtnClicked(k)
                })
                target.deleteCursor.connect(function(shown, x, y) {
                    if (shown)
                        panel.deleteCursorAt = Qt.point(x, y)
                    panel.deleteCursorShown = shown
                })
                target.dragged.connect(function(item, x, y) {
                    if (k > 3 || panel.holding)
                        return
                    var local = item.mapToItem(trackArea, x, y)
                    panel.moveSliders(k, local.x, local.y)
                })
            }
        }
    }

    // The depth scale's ends, read as text on the card.
    Text {
        objectName: "dksShallowLabel"
        x: 16 * panel.ui
        y: 66 * panel.ui
        text: "0.2mm"
        font.pixelSize: 11 * panel.ui
        color: Theme.color5
    }
    Text {
        objectName: "dksDeepLabel"
        x: 16 * panel.ui
        y: 206 * panel.ui
        text: "3.3mm"
        font.pixelSize: 11 * panel.ui
        color: Theme.color5
    }
    Text {
        x: 270 * panel.ui
        y: 66 * panel.ui
        text: "0.2mm"
        font.pixelSize: 11 * panel.ui
        color: Theme.color5
    }
    Text {
        x: 270 * panel.ui
        y: 206 * panel.ui
        text: "3.3mm"
        font.pixelSize: 11 * panel.ui
        color: Theme.color5
    }

    PillButton {
        objectName: "dksApply"
        x: parent.width - width - 20 * panel.ui
        y: parent.height - height - 16 * panel.ui
        text: qsTr("Apply")
        enabled: panel.remap !== null && panel.remap.tabs.enabled
        onClicked: {
            panel.writer.type = 12
            panel.writer.setKeyInfo()
        }
    }

    Image {
        objectName: "deleteCursor"
        readonly property point local: panel.mapFromGlobal(panel.deleteCursorAt.x, panel.deleteCursorAt.y)
        z: 10
        visible: panel.deleteCursorShown && panel.visible
        x: local.x - width / 2
        y: local.y - height / 2
        width: 28 * panel.ui
        height: 40 * panel.ui
        sourceSize: Qt.size(width, height)
        source: "qrc:/Image/Function/Remap/delete_cursor.svg"
    }
}
