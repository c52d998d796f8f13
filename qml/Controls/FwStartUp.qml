import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Theme"

// Progress of a running firmware upgrade, for every device family. Nothing closes it but the
// end of the upgrade or, after a failure, its close button: both emit close and the host hides it.
Popup {
    id: progress

    property int minimumValue: 0
    property int maximumValue: 100
    property int currentValue: 0
    property bool failed: false
    // Why it failed, when a download said why (the manager's refusal).
    property string reason: ""

    signal close

    modal: true
    dim: false
    focus: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    x: 456 * scaleFactor
    y: 373 * scaleFactor
    width: 614 * scaleFactor
    height: 176 * scaleFactor

    function applyProgress(num) {
        currentValue = num
        if (currentValue >= 100) {
            currentValue = 0
            failed = false
            reason = ""
            progress.close()
        }
        if (currentValue < 0)
            currentValue = 0
    }

    function applyError(why) {
        failed = true
        reason = why || ""
        currentValue = 0
    }

    function dismiss() {
        currentValue = 0
        failed = false
        reason = ""
        progress.close()
    }

    Connections {
        target: kb_set_manager
        ignoreUnknownSignals: true
        function onProgressNum(num) { progress.applyProgress(num) }
        function onUpdateError() { progress.applyError(kb_set_manager.refusal) }
    }
    Connections {
        target: ms_set_manager
        ignoreUnknownSignals: true
        function onProgressNum(num) { progress.applyProgress(num) }
        function onUpdateError() { progress.applyError(ms_set_manager.refusal) }
    }
    Connections {
        target: hp_settings_manager
        ignoreUnknownSignals: true
        function onProgressNum(num) { progress.applyProgress(num) }
        function onUpdateError() { progress.applyError(hp_settings_manager.refusal) }
    }
    Connections {
        target: st_setting_manager
        ignoreUnknownSignals: true
        function onProgressNum(num) { progress.applyProgress(num) }
        function onUpdateError() { progress.applyError(st_setting_manager.refusal) }
    }

    background: Rectangle {
        radius: 20 * scaleFactor
        color: Theme.color7
    }

    contentItem: Item {
        // A screen reader reads the card as it opens and as it changes: how far the upgrade is, or
        // why it failed.
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTr("Firmware update")
        Accessible.description: progress.failed ? failure.text : note.text + " " + track.Accessible.name

        ImageButton {
            id: closeButton
            objectName: "closeButton"
            accessibleName: qsTr("Close")
            visible: progress.failed
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: 12 * scaleFactor
            anchors.rightMargin: 20 * scaleFactor
            width: 24 * scaleFactor
            height: 24 * scaleFactor
            // The overlays' close cross: the title bar's is too faint on this card.
            imageView.source: hoverd || mouseArea.pressed ? Theme.overlayClose_hover : Theme.overlayClose_normal
            mouseArea.onClicked: progress.dismiss()
        }

        Text {
            id: failure
            objectName: "failureText"
            visible: progress.failed
            anchors.horizontalCenter: track.horizontalCenter
            anchors.bottom: track.top
            anchors.bottomMargin: 15 * scaleFactor
            text: progress.reason !== "" ? qsTr("Upgrade failed. %1").arg(progress.reason)
                                         : qsTr("Upgrade failed, please close the window and try again.")
            font.family: fontManager.item.oppoSansM.name
            font.pixelSize: 12 * scaleFactor
            color: Theme.errorText
        }

        Rectangle {
            id: track
            x: 20 * scaleFactor
            y: 60 * scaleFactor
            width: 549 * scaleFactor
            height: 10 * scaleFactor
            radius: 3 * scaleFactor
            color: Theme.backgroundColor
            // A Tab stop that reads how far the upgrade is: nothing else of the card takes the
            // keyboard while it runs.
            activeFocusOnTab: true
            Accessible.role: Accessible.ProgressBar
            Accessible.name: progress.failed ? failure.text
                             : qsTr("Please wait while upgrading, currently ") + progress.currentValue + " / "
                               + progress.maximumValue
            FocusRing {}

            Rectangle {
                id: fill
                objectName: "progressFill"
                anchors.verticalCenter: parent.verticalCenter
                width: progress.currentValue * track.width / 100
                height: 9 * scaleFactor
                radius: 3 * scaleFactor
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Theme.themeOneColor }
                    GradientStop { position: 1; color: Theme.themeTwoColor }
                }
            }
        }

        // While it runs: a failed upgrade waits for nothing, its failure says what is left to do.
        Text {
            id: note
            visible: !progress.failed
            anchors.horizontalCenter: track.horizontalCenter
            anchors.top: track.bottom
            anchors.topMargin: 23 * scaleFactor
            text: qsTr("The keyboard may restart during the upgrade process. This is normal and should be ignored.")
            font.family: fontManager.item.oppoSansM.name
            font.pixelSize: 12 * scaleFactor
            color: Theme.color4
        }

        Text {
            objectName: "waitText"
            visible: !progress.failed
            anchors.horizontalCenter: track.horizontalCenter
            anchors.top: note.bottom
            anchors.topMargin: 8 * scaleFactor
            textFormat: Text.StyledText
            text: qsTr("Please wait while upgrading, currently ") + "<font color=\"" + Theme.accentText + "\">"
                  + progress.currentValue + "</font> / " + progress.maximumValue
            font.family: fontManager.item.oppoSansM.name
            font.pixelSize: 14 * scaleFactor
            color: Theme.color2
        }
    }
}
