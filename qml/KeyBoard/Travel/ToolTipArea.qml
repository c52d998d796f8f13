import QtQuick 2.15
import QtQuick.Controls 2.15

// A hover tip over its parent.
MouseArea {
    id: area
    property string tip: ""
    anchors.fill: parent
    hoverEnabled: true
    acceptedButtons: Qt.NoButton

    ToolTip.visible: containsMouse && tip !== ""
    ToolTip.text: tip
    ToolTip.delay: 300
}
