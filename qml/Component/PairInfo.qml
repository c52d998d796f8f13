import QtQuick 2.15
import QtQuick.Controls 2.15
import Orvane.Device 1.0
import "../Theme"

// Shown while a receiver pairing runs: how to put the device into pairing mode, then the outcome.
// Its only button is enabled once the outcome is known; it closes the pop-up (cancelAction).
Popup {
    id: popup

    property bool ended: false
    readonly property bool forMouse: pairmanager ? pairmanager.deviceType === 1 : false
    readonly property bool fnFour: pairmanager ? InteractiveManager.pairsWithFnFour(pairmanager.deviceName) : false
    // How to put the device into pairing mode, a line each.
    readonly property var steps: forMouse ? [qsTr("Press the 3 mouse buttons [left, middle, right] simultaneously")]
                                          : [qsTr("Make sure the keyboard is switched to 2.4g mode;"),
                                             fnFour ? qsTr("press and hold FN+4 according to the model")
                                                    : qsTr("press and hold FN+R according to the model"),
                                             qsTr("3 seconds to enter pairing")]

    signal cancelAction

    modal: true
    dim: false
    // Escape, which the window's own Escape cannot bring past a modal pop-up, closes it as its
    // button does: once the outcome is known.
    focus: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    x: 511 * scaleFactor
    y: 217 * scaleFactor
    width: 418 * scaleFactor
    height: 466 * scaleFactor

    // Each opening and closing starts from the waiting state.
    onVisibleChanged: ended = false

    Connections {
        target: pairmanager
        ignoreUnknownSignals: true
        function onPairingResultChanged() { popup.ended = true }
    }

    background: Rectangle {
        radius: 20 * scaleFactor
        color: Theme.color7
    }

    contentItem: Item {
        focus: true
        // A screen reader hears how the pairing stands, then how to start it on the device.
        Accessible.role: Accessible.Dialog
        Accessible.name: status.text
        Accessible.description: popup.steps.join(" ")
        Keys.onEscapePressed: {
            if (popup.ended)
                popup.cancelAction()
        }

        Column {
            id: hint
            objectName: "pairHint"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 30 * scaleFactor
            width: parent.width - 40 * scaleFactor
            spacing: 4 * scaleFactor

            Repeater {
                model: popup.steps
                delegate: Text {
                    width: hint.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: modelData
                    font.family: fontManager.item.oppoSansM.name
                    font.pixelSize: 14 * scaleFactor
                    color: Theme.color1
                }
            }
        }

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: button.top
            anchors.bottomMargin: 20 * scaleFactor
            width: 280 * scaleFactor
            height: width
            sourceSize: Qt.size(width, height)
            source: "qrc:/Image/TitleView/pairSuccessful.svg"
        }

        Button {
            id: button
            objectName: "pairInfoButton"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 30 * scaleFactor
            width: 328 * scaleFactor
            height: 48 * scaleFactor
            padding: 0
            enabled: popup.ended
            // Its words name it to a screen reader too.
            text: !popup.ended ? qsTr("Pairing..")
                               : pairmanager && pairmanager.pairingResult ? qsTr("Pairing successful!")
                                                                          : qsTr("Pairing failed, please try again")
            background: Rectangle {
                radius: 61 * scaleFactor
                color: popup.ended ? Theme.auxiliaryColor : Theme.backgroundColor
            }
            contentItem: Text {
                id: status
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: button.text
                font.family: fontManager.item.oppoSansM.name
                font.pixelSize: 16 * scaleFactor
                color: popup.ended ? Theme.universalWhite : Theme.color5
            }
            onClicked: popup.cancelAction()
        }
    }
}
