import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQml 2.15
import "../Theme"

// The actuation height of the RS and SOCD pairs as a level 0..255 of the keys' travel. The user
// can set 22 to 204; the ends beyond are greyed out.
AccessibleSlider {
    id: control

    readonly property real ui: typeof window !== "undefined" && window ? window.scale : 1
    property real physicalTravel: 350
    property string lowCover: "qrc:/Image/Function/Remap/gray_rect1.png"
    property string highCover: "qrc:/Image/Function/Remap/gray_rect2.png"
    property string accessibleName: qsTr("Actuation point")
    readonly property int minLevel: 22
    readonly property int maxLevel: 204
    // The level to show, bound by the panel to its manager; the slider's own value follows it
    // whenever the handle is not held.
    property int level: 36
    // What the handle stands for: the clamped level under the pointer while held.
    readonly property int shownLevel: pressed ? Math.min(Math.max(Math.round(value), minLevel), maxLevel) : level
    // The level in mm, two decimals.
    readonly property real millimetres: Math.round(shownLevel / 255 * physicalTravel) / 100

    // The user moved it: the clamped level.
    signal levelMoved(int level)

    width: 943 * ui
    height: 44 * ui
    from: 0
    to: 255
    stepSize: 1
    padding: 0
    // The arrows move it too: the slider counts as pressed while the key is down.
    onMoved: levelMoved(shownLevel)
    Accessible.name: accessibleName

    FocusRing { controlRadius: 4 * control.ui }

    Binding {
        target: control
        property: "value"
        value: control.level
        when: !control.pressed
        restoreMode: Binding.RestoreNone
    }

    background: Item {
        x: control.leftPadding
        y: control.topPadding
        width: control.availableWidth
        height: 10 * control.ui
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Theme.themeOneColor9
        }
        Rectangle {
            width: control.shownLevel / 255 * parent.width
            height: parent.height
            radius: height / 2
            color: Theme.themeOneColor
        }
        Image {
            width: parent.width * control.minLevel / 255
            height: parent.height
            source: control.lowCover
        }
        Image {
            x: parent.width * control.maxLevel / 255
            width: parent.width - x
            height: parent.height
            source: control.highCover
        }
    }

    handle: Item {
        x: control.leftPadding + control.shownLevel / 255 * (control.availableWidth - 14 * control.ui)
        y: control.topPadding - 2 * control.ui
        width: 14 * control.ui
        height: 14 * control.ui
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.color7
            border.width: 2 * control.ui
            border.color: Theme.themeOneColor
        }
        Column {
            objectName: "rsSliderLabel"
            anchors.top: parent.bottom
            anchors.topMargin: 2 * control.ui
            anchors.horizontalCenter: parent.horizontalCenter
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                font.pixelSize: 11 * control.ui
                font.bold: true
                color: Theme.color2
                text: control.shownLevel
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                // 9 px at least: smaller, a window on a small screen draws it unreadable.
                font.pixelSize: Math.max(9, 10 * control.ui)
                color: Theme.color10
                text: "(≈" + control.millimetres.toFixed(2) + "mm)"
            }
        }
    }
}
