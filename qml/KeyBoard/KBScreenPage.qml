import QtQuick 2.15
import "../Theme"

// Module 3: no keyboard has a screen page of its own yet.
Item {
    id: page
    objectName: "kbScreenPage"

    property int pageIndex: -1

    width: 1392 * scaleFactor
    height: 716 * scaleFactor

    Text {
        anchors.centerIn: parent
        text: qsTr("ScreenSettings")
        font.pixelSize: 48 * scaleFactor
        font.bold: true
        color: Theme.screenPageText
    }
}
