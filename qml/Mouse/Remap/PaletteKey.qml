import QtQuick 2.15
import "../../Theme"
import "../../Controls"
import "../../Controls/KeyLegends.js" as KeyLegends

// One function of the remap palette, made by the page from the remap manager's palette model. A
// click chooses the function, a 400 ms hold starts a drag of it through the page's drag source.
Item {
    id: control
    objectName: "charControl"

    // The page's drag source (MsRemapPage's dragSource); null: no dragging.
    property Item drag: null
    property bool selected: false
    property string style: "basic"
    property string keyword: ""
    property string name: ""
    property string alias: ""
    property string img: ""
    property string tip: ""
    property int code: 0
    property int mCode: 0
    property int type: 0
    property int stype: 0

    readonly property bool dragged: drag !== null && drag.active && drag.origin === control
    readonly property bool disableKey: alias === "Disable key"
    readonly property bool showsText: disableKey || img === "" || style === "basic"
    readonly property string label: style === "keyboard" ? alias : qsTranslate("MSRemapManager", alias)
    // What the key shows: on the keyboard palette the legend a keyboard prints, the name kept for a
    // screen reader.
    readonly property bool keyCap: style === "keyboard"
    readonly property string shown: keyCap ? KeyLegends.legend(alias) : label
    // A lone arrow is drawn in strokes: the font's is a hairline at a key's size.
    readonly property bool arrowShown: KeyLegends.isArrow(shown)

    signal chosen(var fn)

    // The function as the remap manager's commands take it.
    function fn() {
        return { code: code, type: type, stype: stype, alias: alias, img: img, mCode: mCode }
    }

    // The grid places controls edge to edge; the plate keeps a gap around each.
    Rectangle {
        objectName: "keyPlate"
        anchors.fill: parent
        anchors.margins: (control.keyCap ? 2 : 3) * scaleFactor
        radius: 8 * scaleFactor
        color: area.containsMouse || control.dragged ? Theme.color6 : Theme.backgroundColor
        border.width: control.selected ? 1 : 0
        border.color: Theme.auxiliaryColor
    }

    Row {
        anchors.centerIn: parent
        spacing: 4 * scaleFactor
        visible: control.showsText
        Image {
            visible: control.disableKey
            anchors.verticalCenter: parent.verticalCenter
            width: 14 * scaleFactor
            height: width
            sourceSize: Qt.size(width, height)
            source: control.disableKey ? (Theme.dark ? "qrc:/Image/Function/Remap/disable_key_dark.svg"
                                    : "qrc:/Image/Function/Remap/disable_key_day.svg") : ""
        }
        // A key's legend takes two lines where it has two words and shrinks to fit its key, down
        // to 9 px; a name too long even so ends in "…" with the whole name in a tool tip.
        StrokeArrow {
            objectName: "charArrow"
            anchors.verticalCenter: parent.verticalCenter
            visible: control.arrowShown
            width: Math.round(12 * scaleFactor)
            height: width
            glyph: control.shown
            stroke: Math.max(2, Math.round(1.8 * scaleFactor))
            color: Theme.color1
        }
        ElidedText {
            objectName: "charText"
            anchors.verticalCenter: parent.verticalCenter
            visible: !control.arrowShown
            width: control.keyCap ? control.width - 2 * scaleFactor
                                  : Math.min(implicitWidth, control.width - 8 * scaleFactor)
            height: control.keyCap ? control.height - 8 * scaleFactor : implicitHeight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: control.keyCap ? Text.WordWrap : Text.NoWrap
            maximumLineCount: control.keyCap ? 2 : 1
            lineHeight: control.keyCap ? 0.85 : 1
            fontSizeMode: control.keyCap ? Text.Fit : Text.FixedSize
            minimumPixelSize: 9
            elide: Text.ElideRight
            text: control.shown
            color: Theme.color1
            font.family: fontManager.item.oppoSansR.name
            font.pixelSize: control.keyCap ? Math.max(9, 11 * scaleFactor) : 13 * scaleFactor
        }
    }

    Image {
        visible: !control.showsText
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height) * 0.6
        height: width
        sourceSize: Qt.size(width, height)
        source: control.showsText ? "" : "qrc:/Image/Function/Remap/Characters/" + control.img
                                         + (Theme.dark ? "_dark.svg" : "_day.svg")
    }

    CustomToolTip {
        visible: control.style === "multimedia" && area.containsMouse && control.tip !== ""
        text: qsTranslate("MSRemapManager", control.tip)
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        pressAndHoldInterval: 400
        onPressed: {
            if (control.drag)
                control.drag.press(control, mouse.x, mouse.y)
        }
        onPressAndHold: {
            if (control.drag)
                control.drag.start(control, control.fn(), qsTranslate("MSRemapManager", control.alias), control.img, mouse.x, mouse.y)
        }
        onPositionChanged: {
            if (control.dragged)
                control.drag.follow(control, mouse.x, mouse.y)
        }
        onReleased: {
            if (control.dragged)
                control.drag.finish()
        }
        onCanceled: {
            if (control.dragged)
                control.drag.cancel()
        }
        onClicked: control.chosen(control.fn())
    }
}
