import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Theme"

// A modal message box of the main window. It never closes itself: the owner hides it in its
// confirmAction and cancelAction handlers. With timerCalcutert it cancels itself after
// initialCountdown seconds.
Popup {
    id: box

    property string titleText: ""
    property string titleText2: ""
    property string titleText3: qsTr("Confirm")
    property bool showCancel: true
    property bool timerCalcutert: false
    property int initialCountdown: 10
    // Set from initialCountdown whenever the countdown starts.
    property int countdown: 10
    readonly property bool counting: timer.running
    readonly property bool chinese: lang_HL.optLanguageName === "中文(简体)"

    signal confirmAction
    signal cancelAction

    modal: true
    dim: false
    // It takes the keyboard focus when shown: Tab stays on its buttons, and Escape, which the
    // window's own Escape cannot bring past a modal pop-up, cancels (or, with no Cancel, confirms
    // the notice).
    focus: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    width: 408 * scaleFactor
    height: Math.max(154 * scaleFactor, buttons.y + buttons.height + 34 * scaleFactor)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0

    background: Rectangle {
        radius: 20 * scaleFactor
        color: Theme.color7
    }

    onVisibleChanged: {
        if (visible && timerCalcutert) {
            countdown = initialCountdown
            timer.restart()
        } else if (!visible) {
            timer.stop()
        }
    }

    Timer {
        id: timer
        objectName: "countdownTimer"
        interval: 1000
        repeat: true
        onTriggered: {
            if (box.countdown > 1) {
                box.countdown -= 1
            } else {
                stop()
                box.cancelAction()
            }
        }
    }

    function stopCountdown() {
        timer.stop()
        countdown = initialCountdown
    }

    contentItem: Item {
        focus: true
        // A screen reader reads the box as it opens: its title, then its message.
        Accessible.role: Accessible.Dialog
        Accessible.name: box.titleText
        Accessible.description: box.titleText2
        Keys.onEscapePressed: {
            box.stopCountdown()
            if (box.showCancel)
                box.cancelAction()
            else
                box.confirmAction()
        }

        // Plain text: a rich text's laid-out width kept the larger window's after the window
        // shrank, and a title longer than its line ends in "…" with its tool tip.
        ElidedText {
            id: title
            anchors.bottom: message.top
            anchors.bottomMargin: 16 * scaleFactor
            x: 20 * scaleFactor
            width: 368 * scaleFactor
            text: box.titleText
            textFormat: Text.PlainText
            font.family: fontManager.item.oppoSansB.name
            font.pixelSize: 16 * scaleFactor
            color: Theme.color1
        }

        Text {
            id: message
            x: 20 * scaleFactor
            y: 47 * scaleFactor
            width: 348 * scaleFactor
            text: box.titleText2
            wrapMode: Text.WordWrap
            font.family: fontManager.item.oppoSansB.name
            font.pixelSize: 14 * scaleFactor
            color: Theme.color4
        }

        Item {
            id: buttons
            anchors.top: message.bottom
            anchors.topMargin: 20 * scaleFactor
            width: parent.width
            height: 34 * scaleFactor

            PillButton {
                id: cancelButton
                objectName: "cancelButton"
                visible: box.showCancel
                x: (box.counting ? 184 : 205) * scaleFactor
                width: (box.counting ? 96 : 68) * scaleFactor
                height: parent.height
                text: box.counting ? qsTr("Cancel") + " (" + box.countdown + "s)" : qsTr("Cancel")
                hoverPlateColor: Theme.themeOneColor9
                onClicked: {
                    box.stopCountdown()
                    box.cancelAction()
                }
            }

            PillButton {
                id: confirmButton
                objectName: "confirmButton"
                anchors.left: cancelButton.right
                anchors.leftMargin: 10 * scaleFactor
                width: (box.chinese ? 96 : 86) * scaleFactor
                height: parent.height
                text: box.titleText3
                hoverPlateColor: Theme.themeOneColor9
                onClicked: {
                    box.stopCountdown()
                    box.confirmAction()
                }
            }
        }
    }
}
