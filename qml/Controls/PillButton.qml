import QtQuick 2.15
import "../Theme"

// The rounded text button of the shared cards and pages; colours follow hover and press. Tab reaches
// it, Space or Enter clicks it, and a screen reader reads it as a button named by its text.
Rectangle {
    id: button

    property alias text: label.text
    property alias label: label
    property alias mouseArea: area
    property color plateColor: Theme.backgroundColor
    property color hoverPlateColor: plateColor
    property color pressedPlateColor: hoverPlateColor
    property color textColor: Theme.accentText
    property color hoverTextColor: textColor
    property color pressedTextColor: hoverTextColor
    property color disabledTextColor: textColor
    property real padding: 20 * scaleFactor

    signal clicked

    implicitWidth: label.implicitWidth + 2 * padding
    implicitHeight: 34 * scaleFactor
    radius: 61 * scaleFactor
    color: area.pressed ? pressedPlateColor : area.containsMouse && enabled ? hoverPlateColor : plateColor

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: label.text
    Accessible.focusable: true
    Accessible.onPressAction: if (button.enabled) button.clicked()
    Keys.onSpacePressed: if (button.enabled) button.clicked()
    Keys.onReturnPressed: if (button.enabled) button.clicked()
    Keys.onEnterPressed: if (button.enabled) button.clicked()

    FocusRing {}

    Text {
        id: label
        anchors.centerIn: parent
        font.family: fontManager.item.oppoSansM.name
        font.pixelSize: 14 * scaleFactor
        color: !button.enabled ? button.disabledTextColor
                               : area.pressed ? button.pressedTextColor
                                              : area.containsMouse ? button.hoverTextColor : button.textColor
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: button.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: button.clicked()
    }
}
