import QtQuick 2.15

// The main scene; sizes are design pixels of the 1440 x 900 layout times scaleFactor.
Item {
    id: mainView

    property real scaleFactor: window.scale

    Rectangle {
        anchors.fill: parent
        anchors.margins: window.shadowWeight
        radius: window.radius * mainView.scaleFactor
        color: "#202020"
    }
}
