import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Theme"

// The outcome of a pairing with a receiver that holds several devices.
Popup {
    id: popup

    readonly property bool succeeded: !!(pairmanager && pairmanager.pairingResult)

    signal cancelAction

    modal: true
    dim: false
    // Escape, which the window's own Escape cannot bring past a modal pop-up, closes it.
    focus: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    x: 511 * scaleFactor
    y: 217 * scaleFactor
    width: 418 * scaleFactor
    height: 466 * scaleFactor

    background: Rectangle {
        radius: 20 * scaleFactor
        color: Theme.color7
    }

    contentItem: Item {
        focus: true
        // A screen reader hears the outcome as the box opens.
        Accessible.role: Accessible.Dialog
        Accessible.name: outcome.text
        Keys.onEscapePressed: popup.cancelAction()

        Text {
            id: outcome
            objectName: "pairJxText"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 30 * scaleFactor
            text: popup.succeeded ? qsTr("Pairing successful!") : qsTr("Pairing failed, please try again")
            font.family: fontManager.item.oppoSansM.name
            font.pixelSize: 16 * scaleFactor
            color: Theme.color1
        }

        Image {
            objectName: "pairJxPicture"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: button.top
            anchors.bottomMargin: 20 * scaleFactor
            width: 280 * scaleFactor
            height: width
            sourceSize: Qt.size(width, height)
            source: popup.succeeded ? "qrc:/Image/TitleView/pairSuccessful.svg"
                                    : "qrc:/Image/TitleView/pairFailed_JX.svg"
        }

        Button {
            id: button
            objectName: "pairJxButton"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 30 * scaleFactor
            width: 328 * scaleFactor
            height: 48 * scaleFactor
            padding: 0
            // Its words name it to a screen reader too.
            text: outcome.text
            background: Rectangle {
                radius: 61 * scaleFactor
                color: popup.succeeded ? Theme.auxiliaryColor : Theme.red1
            }
            contentItem: Text {
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: button.text
                font.family: fontManager.item.oppoSansM.name
                font.pixelSize: 16 * scaleFactor
                color: popup.succeeded ? Theme.universalWhite : Theme.neutral0
            }
            onClicked: popup.cancelAction()
        }
    }
}
