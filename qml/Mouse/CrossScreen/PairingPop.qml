import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../Theme"
import "../../Component"

// Pairing with a computer that asks for it: both computers' names and the code derived from both
// keys. The user pairs only when the other computer shows the same code, and confirms there too.
Popup {
    id: pop
    objectName: "pairingPop"

    property string localName: ""
    // The computer asked about, and its entry of the manager's pairingRequests ({fingerprint, name,
    // address, code}; null once it asks no more).
    property string fingerprint: ""
    property var request: null
    readonly property string code: request && request.code ? request.code : ""
    readonly property string mediumFont: typeof fontManager !== "undefined" && fontManager.item
                                         ? fontManager.item.oppoSansM.name : ""

    signal pairClicked(string fingerprint)

    width: 520 * scaleFactor
    height: 372 * scaleFactor
    modal: true
    focus: true
    dim: true
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    background: Rectangle {
        radius: 20 * scaleFactor
        color: Theme.crossGuideBackground
    }

    contentItem: Item {
        TitleSwitchView {
            model: ListModel {
                Component.onCompleted: append({ "name": qsTr("Pair computers") })
            }
            delegateWidth: 200
        }

        Column {
            x: 32 * scaleFactor
            y: 70 * scaleFactor
            width: parent.width - 64 * scaleFactor
            spacing: 10 * scaleFactor

            Text {
                objectName: "pairingLocalName"
                width: parent.width
                text: qsTr("This computer: %1").arg(pop.localName)
                elide: Text.ElideRight
                color: Theme.crossText
                font.family: pop.mediumFont
                font.pixelSize: 14 * scaleFactor
            }
            Text {
                objectName: "pairingPeerName"
                width: parent.width
                text: qsTr("Other computer: %1").arg(pop.request ? pop.request.name : "")
                elide: Text.ElideRight
                color: Theme.crossText
                font.family: pop.mediumFont
                font.pixelSize: 14 * scaleFactor
            }
            Text {
                width: parent.width
                text: qsTr("Pairing code")
                color: Theme.crossGrey
                font.pixelSize: 12 * scaleFactor
            }
            Text {
                objectName: "pairingCode"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: pop.code.length === 6 ? pop.code.substring(0, 3) + " " + pop.code.substring(3)
                                            : qsTr("Working out the code…")
                color: pop.code ? Theme.crossBlue : Theme.crossGrey
                font.family: pop.mediumFont
                font.pixelSize: (pop.code ? 40 : 14) * scaleFactor
                font.letterSpacing: pop.code ? 4 : 0
            }
            Text {
                width: parent.width
                text: qsTr("Pair only if the other computer shows the same code, then confirm it there too. Paired computers share their clipboard and follow the mouse.")
                wrapMode: Text.Wrap
                color: Theme.crossText
                font.pixelSize: 12 * scaleFactor
                lineHeightMode: Text.FixedHeight
                lineHeight: 18
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20 * scaleFactor
            spacing: 16 * scaleFactor

            PopButton {
                objectName: "pairingCancel"
                label: qsTr("Not now")
                primary: false
                onActivated: pop.close()
            }
            PopButton {
                objectName: "pairingConfirm"
                label: qsTr("Pair")
                primary: true
                enabled: pop.code.length > 0
                onActivated: {
                    pop.pairClicked(pop.fingerprint)
                    pop.close()
                }
            }
        }
    }

    component PopButton: Rectangle {
        id: button
        property string label
        property bool primary
        signal activated
        width: 150 * scaleFactor
        height: 44 * scaleFactor
        radius: 61 * scaleFactor
        opacity: enabled ? 1 : 0.5
        color: !primary ? Theme.crossPill
                        : area.pressed ? Theme.crossConfirmPressed
                                       : area.containsMouse ? Theme.crossConfirmHovered : Theme.crossConfirm
        border.width: primary ? 0 : 1
        border.color: Theme.crossGrey
        Text {
            anchors.centerIn: parent
            text: button.label
            color: button.primary ? Theme.crossOnBlue : Theme.crossText
            font.family: pop.mediumFont
            font.pixelSize: 14 * scaleFactor
        }
        MouseArea {
            id: area
            anchors.fill: parent
            enabled: button.enabled
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onReleased: {
                if (containsMouse)
                    button.activated()
            }
        }
    }
}
