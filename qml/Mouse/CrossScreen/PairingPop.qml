import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../Theme"
import "../../Component"
import "../../Controls"

// Pairing with one computer: both computers' names and the six digits both show. The user pairs only
// when the other computer shows the same digits; the pair is made once its user has confirmed too.
// The pop-up follows the attempt to its end and says how it ended.
Popup {
    id: pop
    objectName: "pairingPop"

    property string localName: ""
    // The computer paired with; its entry of the manager's pairingRequests ({fingerprint, name,
    // address, state, code, initiatedHere, peerConfirmed, lastOutcome}; null once it is no longer
    // shown), how its last attempt ended ({name, outcome}, or null) and whether it is paired now.
    property string fingerprint: ""
    property var request: null
    property var ended: null
    property bool paired: false
    // The name, kept for the last words once the computer is no longer shown.
    property string peerName: ""
    onRequestChanged: {
        if (request)
            peerName = request.name
    }
    onEndedChanged: {
        if (ended && !request)
            peerName = ended.name
    }

    readonly property string attemptState: request ? request.state : ""
    readonly property string code: request && request.code ? request.code : ""
    readonly property bool underWay: attemptState === "connecting" || attemptState === "confirming" || attemptState === "waiting"
    readonly property string outcome: paired ? "paired"
                                             : underWay ? ""
                                                        : request ? request.lastOutcome || "" : ended ? ended.outcome : ""
    readonly property string mediumFont: typeof fontManager !== "undefined" && fontManager.item
                                         ? fontManager.item.oppoSansM.name : ""

    signal pairClicked(string fingerprint)
    signal cancelClicked(string fingerprint)

    // What the user reads under the digits.
    function guidance() {
        switch (attemptState) {
        case "connecting":
            return qsTr("Connecting to %1…").arg(peerName)
        case "confirming":
            return request.peerConfirmed
                    ? qsTr("%1 has confirmed. Pair only if it shows the same code.").arg(peerName)
                    : qsTr("Pair only if %1 shows the same code, then confirm it there too. Paired computers share their clipboard and follow the mouse.").arg(peerName)
        case "waiting":
            return qsTr("Waiting for %1 to confirm").arg(peerName)
        case "needsNewer":
            return qsTr("%1 needs a newer Orvane to pair").arg(peerName)
        }
        switch (outcome) {
        case "paired":
            return qsTr("Paired with %1.").arg(peerName)
        case "declined":
            return qsTr("%1 did not pair.").arg(peerName)
        case "timedOut":
            return qsTr("Not paired: the code was not confirmed on both computers within 2 minutes.")
        case "refused":
            return qsTr("Not paired: %1 did not follow the pairing exchange.").arg(peerName)
        case "lost":
            return qsTr("Not paired: the connection to %1 was lost.").arg(peerName)
        case "cancelled":
            return qsTr("Pairing cancelled.")
        }
        return ""
    }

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

    readonly property string title: qsTr("Pair computers")
    // A list model keeps the words it was given: the title follows a change of language.
    onTitleChanged: {
        if (pairingTitles.count > 0)
            pairingTitles.setProperty(0, "name", title)
        nameFrame()
    }

    // A dialog to a screen reader, named by its title; each of its lines is read. The pop-up's own
    // frame is that dialog (Qt makes it one, unnamed): it takes the title, and what is inside is no
    // second dialog.
    function nameFrame() {
        var frame = contentItem ? contentItem.parent : null
        if (frame) {
            frame.Accessible.role = Accessible.Dialog
            frame.Accessible.name = title
        }
    }
    Component.onCompleted: nameFrame()
    onOpened: nameFrame()

    contentItem: Item {

        TitleSwitchView {
            model: ListModel {
                id: pairingTitles
                Component.onCompleted: append({ "name": pop.title })
            }
            delegateWidth: 200
        }

        Column {
            x: 32 * scaleFactor
            y: 70 * scaleFactor
            width: parent.width - 64 * scaleFactor
            spacing: 10 * scaleFactor

            ElidedText {
                objectName: "pairingLocalName"
                width: parent.width
                text: qsTr("This computer: %1").arg(pop.localName)
                elide: Text.ElideRight
                color: Theme.crossText
                font.family: pop.mediumFont
                font.pixelSize: 14 * scaleFactor
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            ElidedText {
                objectName: "pairingPeerName"
                width: parent.width
                text: qsTr("Other computer: %1").arg(pop.peerName)
                elide: Text.ElideRight
                color: Theme.crossText
                font.family: pop.mediumFont
                font.pixelSize: 14 * scaleFactor
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                width: parent.width
                visible: pop.underWay
                text: qsTr("Pairing code")
                color: Theme.crossHint
                font.pixelSize: 12 * scaleFactor
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                objectName: "pairingCode"
                width: parent.width
                visible: pop.underWay
                horizontalAlignment: Text.AlignHCenter
                text: pop.code.length === 6 ? pop.code.substring(0, 3) + " " + pop.code.substring(3)
                                            : qsTr("Working out the code…")
                color: pop.code ? Theme.crossBlue : Theme.crossHint
                font.family: pop.mediumFont
                font.pixelSize: (pop.code ? 40 : 14) * scaleFactor
                font.letterSpacing: pop.code ? 4 : 0
                Accessible.role: Accessible.StaticText
                Accessible.name: pop.code ? pop.code.split("").join(" ") : text
            }
            Text {
                objectName: "pairingGuidance"
                width: parent.width
                text: pop.guidance()
                wrapMode: Text.Wrap
                color: pop.attemptState === "waiting" || pop.outcome === "paired" ? Theme.crossBlue : Theme.crossText
                font.family: pop.attemptState === "waiting" ? pop.mediumFont : ""
                font.pixelSize: (pop.attemptState === "waiting" ? 14 : 12) * scaleFactor
                lineHeightMode: Text.FixedHeight
                lineHeight: 18
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20 * scaleFactor
            spacing: 16 * scaleFactor

            // Declines the digits shown, or stops waiting: the other computer hears it.
            PopButton {
                objectName: "pairingCancel"
                visible: pop.underWay
                label: pop.attemptState === "confirming" ? qsTr("Not now") : qsTr("Cancel")
                primary: false
                onActivated: {
                    pop.cancelClicked(pop.fingerprint)
                    pop.close()
                }
            }
            PopButton {
                objectName: "pairingConfirm"
                visible: pop.attemptState === "confirming" || pop.attemptState === "connecting"
                label: qsTr("Pair")
                primary: true
                enabled: pop.attemptState === "confirming" && pop.code.length > 0
                onActivated: pop.pairClicked(pop.fingerprint)
            }
            PopButton {
                objectName: "pairingClose"
                visible: !pop.underWay
                label: qsTr("Close")
                primary: true
                onActivated: pop.close()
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
        // The label inside the area it names, so a screen reader hears it as the button.
        ClickArea {
            id: area
            anchors.fill: parent
            enabled: button.enabled
            hoverEnabled: true
            accessibleRole: Accessible.Button
            accessibleName: button.label
            ringRadius: button.radius
            onClicked: button.activated()
            Text {
                anchors.centerIn: parent
                text: button.label
                color: button.primary ? Theme.crossOnBlue : Theme.crossText
                font.family: pop.mediumFont
                font.pixelSize: 14 * scaleFactor
            }
        }
    }
}
