import QtQuick 2.15
import "../../Theme"
import "../../Controls"

// The RF switch of the diagnostic page.
Rectangle {
    id: panel
    objectName: "rfStrengthPanel"
    readonly property bool hasManager: typeof ms_performance_manager !== "undefined" && ms_performance_manager !== null

    height: 90 * scaleFactor
    radius: 16 * scaleFactor
    color: Theme.color7

    Text {
        x: 18 * scaleFactor
        y: 12 * scaleFactor
        text: qsTr("RF enhanced")
        color: Theme.color1
        font.pixelSize: 16 * scaleFactor
    }
    Text {
        x: 18 * scaleFactor
        y: 52 * scaleFactor
        text: qsTr("Enhanced RF switch")
        color: Theme.color4
        font.pixelSize: 14 * scaleFactor
    }
    CustomToggleButton {
        objectName: "rfToggle"
        accessibleName: qsTr("Enhanced RF switch")
        anchors.right: parent.right
        anchors.rightMargin: 18 * scaleFactor
        y: 52 * scaleFactor
        checkable: false
        checked: panel.hasManager && ms_performance_manager.rfStrengthSwitch === 1
        onClicked: ms_performance_manager.setRfStrengthSwitch(checked ? 0 : 1)
    }
}
