import QtQuick 2.15
import QtQuick.Controls 2.15
import Orvane.Device 1.0
import "../Controls"
import "../Theme"
import "../Controls/Capabilities.js" as Capabilities

// Settings › Receiver pairing: choose the cable-connected device, then follow the steps while
// pairmanager watches the device list; the outcome shows in the main scene's pop-ups.
Rectangle {
    id: page

    // The general steps page reached the pairing itself: the main scene shows PairInfo.
    signal pairSuccess

    function isMultiDevice() {
        return pairmanager && pairmanager.deviceType === 1 && Capabilities.has(pairmanager, "multiDevicePairing")
    }

    // After a result pop-up closed: start again from the device choice.
    function backToChoice() {
        stack.clear(StackView.Immediate)
        stack.push(choicePage, {}, StackView.Immediate)
    }

    color: Theme.color7
    radius: 30 * scaleFactor

    StackView {
        id: stack
        objectName: "pairingStack"
        anchors.fill: parent
        initialItem: choicePage
    }

    Component {
        id: choicePage

        Item {
            id: choice
            objectName: "pairingChoice"

            property int selected: 0
            property string selectedPath: ""
            property int revision: 0
            readonly property var model: pairmanager ? pairmanager.deviceModel : null
            readonly property int rows: model ? model.count : 0

            function row(i) {
                revision // re-read when the list changes
                return model ? model.get(i) : ({})
            }

            function proceed() {
                if (rows === 0 || !pairmanager)
                    return
                var target = row(selected)
                model.setCurrentIndex(selected)
                pairmanager.setCurrentPath(target.devicePath)
                pairmanager.firstPair = true
                pairmanager.devicePairing(target)
                stack.push(page.isMultiDevice() ? multiStepsPage : stepsPage)
            }

            // Enter continues from any control of the page.
            Keys.onReturnPressed: proceed()
            Keys.onEnterPressed: proceed()

            Connections {
                target: pairmanager
                ignoreUnknownSignals: true
                function onDeviceModelChanged() {
                    var keep = 0
                    for (var i = 0; i < choice.rows; ++i) {
                        if (choice.model.get(i).devicePath === choice.selectedPath) {
                            keep = i
                            break
                        }
                    }
                    choice.selected = keep
                    if (choice.model)
                        choice.model.setCurrentIndex(keep)
                    pairmanager.init()
                    choice.revision += 1
                }
            }

            onSelectedChanged: selectedPath = rows > 0 ? row(selected).devicePath : ""
            Component.onCompleted: selectedPath = rows > 0 ? row(0).devicePath : ""

            Row {
                x: 40 * scaleFactor
                y: 36 * scaleFactor
                spacing: 10 * scaleFactor
                Image {
                    width: 24 * scaleFactor
                    height: width
                    sourceSize: Qt.size(width, height)
                    source: Theme.password
                }
                Column {
                    spacing: 6 * scaleFactor
                    Text {
                        text: qsTr("Please select the device paired with the receiver")
                        font.family: fontManager.item.oppoSansB.name
                        font.pixelSize: 18 * scaleFactor
                        font.bold: true
                        color: Theme.color1
                    }
                    Text {
                        text: qsTr("1. Please connect the product to be paired with a wired connection; 2. After selecting the device that requires the receiver to be paired, click Continue")
                        font.family: fontManager.item.oppoSansM.name
                        font.pixelSize: 14 * scaleFactor
                        color: Theme.color4
                    }
                }
            }

            Row {
                id: cards
                objectName: "pairingCards"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 140 * scaleFactor
                spacing: 16 * scaleFactor
                visible: choice.rows > 0

                Repeater {
                    model: Math.min(3, choice.rows)
                    delegate: Column {
                        spacing: 12 * scaleFactor
                        readonly property var device: choice.row(index)

                        Rectangle {
                            objectName: "pairingCard" + index
                            width: 300 * scaleFactor
                            height: 300 * scaleFactor
                            radius: 30 * scaleFactor
                            color: Theme.backgroundColor
                            border.width: choice.selected === index ? 2 * scaleFactor : 0
                            border.color: Theme.auxiliaryColor

                            Image {
                                // The device's name is written under its card.
                                property bool decorative: true
                                anchors.centerIn: parent
                                width: 180 * scaleFactor
                                height: 138 * scaleFactor
                                // Width only: with both, a fitted picture is decoded to cover its place.
                                sourceSize.width: width
                                fillMode: Image.PreserveAspectFit
                                source: device && device.deviceName && device_list_HL
                                        ? "qrc:/Image/Device/" + device_list_HL.getDeviceImg(device.deviceName) + "_"
                                          + window.getProdColorType(device.deviceName) + ".png"
                                        : ""
                            }
                            ClickArea {
                                anchors.fill: parent
                                accessibleName: device && device.deviceName ? window.getProductName(device.deviceName) : ""
                                accessibleRole: Accessible.RadioButton
                                group: cards
                                current: choice.selected === index
                                ringRadius: parent.radius
                                onClicked: choice.selected = index
                                // Enter takes the card it is on and continues.
                                Keys.onReturnPressed: choice.proceed()
                                Keys.onEnterPressed: choice.proceed()
                            }
                        }
                        Text {
                            width: 300 * scaleFactor
                            horizontalAlignment: Text.AlignHCenter
                            text: device && device.deviceName ? window.getProductName(device.deviceName) : ""
                            font.family: fontManager.item.oppoSansM.name
                            font.pixelSize: 16 * scaleFactor
                            color: Theme.color1
                        }
                    }
                }
            }

            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 160 * scaleFactor
                spacing: 12 * scaleFactor
                visible: choice.rows === 0

                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 180 * scaleFactor
                    height: width
                    sourceSize: Qt.size(width, height)
                    source: Theme.nodelected
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Device not detected, please try again")
                    font.family: fontManager.item.oppoSansM.name
                    font.pixelSize: 14 * scaleFactor
                    color: Theme.color4
                }
            }

            Button {
                id: continueButton
                objectName: "continueButton"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 40 * scaleFactor
                width: 328 * scaleFactor
                height: 48 * scaleFactor
                padding: 0
                enabled: choice.rows > 0
                background: Rectangle {
                    radius: 61 * scaleFactor
                    color: choice.rows > 0 ? Theme.themeOneColor : Theme.color6
                }
                text: qsTr("Continue (Enter key)")
                Accessible.name: text
                FocusRing { controlRadius: continueButton.height / 2 }
                contentItem: Text {
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: continueButton.text
                    font.family: fontManager.item.oppoSansM.name
                    font.pixelSize: 16 * scaleFactor
                    color: choice.rows > 0 ? Theme.inkOnPrimary : Theme.color5
                }
                onClicked: choice.proceed()
            }
        }
    }

    // The picture, the step text and the border of one step card.
    component StepCard: Rectangle {
        property string text: ""
        property string picture: ""
        property bool current: false
        property alias pictureItem: stepPicture
        property real pictureWidth: width - 60 * scaleFactor
        property real pictureHeight: height - 140 * scaleFactor

        radius: 20 * scaleFactor
        color: Theme.backgroundColor
        border.width: current ? 3 * scaleFactor : 0
        border.color: Theme.auxiliaryColor

        Text {
            x: 20 * scaleFactor
            y: 20 * scaleFactor
            width: parent.width - 40 * scaleFactor
            wrapMode: Text.WordWrap
            text: parent.text
            font.family: fontManager.item.oppoSansM.name
            font.pixelSize: 14 * scaleFactor
            color: Theme.color1
        }
        Image {
            id: stepPicture
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20 * scaleFactor
            width: parent.pictureWidth
            height: parent.pictureHeight
            sourceSize: Qt.size(width, height)
            fillMode: Image.PreserveAspectFit
            source: parent.picture
        }
    }

    component StepsTitle: Text {
        property int lastShown: 2
        x: 40 * scaleFactor
        y: 36 * scaleFactor
        text: qsTr("Please follow the steps")
              + (pairmanager && pairmanager.pairState <= lastShown ? " " + pairmanager.pairState : "")
        font.family: fontManager.item.oppoSansB.name
        font.pixelSize: 18 * scaleFactor
        color: Theme.color1
    }

    component ManyReceiversHint: Text {
        objectName: "manyReceiversHint"
        visible: false
        text: qsTr("It is detected that there are currently multiple receivers, please keep only one.")
        font.family: fontManager.item.oppoSansM.name
        font.pixelSize: 14 * scaleFactor
        color: Theme.funcColor1
    }

    Component {
        id: stepsPage

        Item {
            id: steps
            objectName: "pairingSteps"

            readonly property int state: pairmanager ? pairmanager.pairState : 0
            readonly property bool mouse: pairmanager ? pairmanager.deviceType === 1 : false
            readonly property string target: pairmanager ? pairmanager.deviceName : ""
            readonly property bool mirrored: InteractiveManager.mirrorsPairingPicture(target)

            function follow() {
                if (!pairmanager)
                    return
                if (InteractiveManager.pairsWithoutReceiverWait(target) && pairmanager.pairState < 2) {
                    pairmanager.setPairState(2)
                    return
                }
                if (pairmanager.pairState === 3) {
                    hint.visible = false
                    page.pairSuccess()
                }
            }

            Component.onCompleted: follow()

            Connections {
                target: pairmanager
                ignoreUnknownSignals: true
                function onPairStateChanged() { steps.follow() }
                function onPairManyDongle() { hint.visible = true }
                function onPairOneDongle() { hint.visible = false }
            }

            StepsTitle {}

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 90 * scaleFactor
                spacing: 22 * scaleFactor

                StepCard {
                    objectName: "stepCard1"
                    width: 530 * scaleFactor
                    height: 351 * scaleFactor
                    current: steps.state === 2
                    text: qsTr("Step 1") + "\n" + qsTr("Plug the receiver into the computer")
                    picture: Theme.pairStepOne
                }
                StepCard {
                    objectName: "stepCard2"
                    width: 530 * scaleFactor
                    height: 351 * scaleFactor
                    current: steps.state === 3
                    text: steps.mouse
                          ? qsTr("Step 2") + "\n" + qsTr("Disconnect the wired connection first, \n turn on the mouse power switch and then turn it on again")
                          : qsTr("Step 2") + "\n" + qsTr("Disconnect the wired connection first, \n and then switch the keyboard to 2.4G mode")
                    picture: steps.mouse ? Theme.pairStepTwo_mouse
                             : steps.mirrored ? Theme.pairStepTwoMirror : Theme.pairStepTwo
                    pictureWidth: !steps.mouse && steps.mirrored ? 158 * scaleFactor : width - 60 * scaleFactor
                    pictureHeight: !steps.mouse && steps.mirrored ? 69 * scaleFactor : height - 140 * scaleFactor

                    Text {
                        visible: !steps.mouse
                        x: parent.pictureItem.x + (parent.pictureItem.width - width) / 2
                        y: parent.pictureItem.y + (parent.pictureItem.height - height) / 2
                        text: qsTr("Bluetooth")
                        font.family: fontManager.item.oppoSansM.name
                        font.pixelSize: 12 * scaleFactor
                        color: Theme.color4
                    }
                }
            }

            ManyReceiversHint {
                id: hint
                anchors.horizontalCenter: parent.horizontalCenter
                y: 470 * scaleFactor
            }
        }
    }

    Component {
        id: multiStepsPage

        Item {
            id: multi
            objectName: "pairingMultiSteps"

            readonly property int state: pairmanager ? pairmanager.pairState : 0
            readonly property string target: pairmanager ? pairmanager.deviceName : ""
            readonly property bool aiModel: InteractiveManager.takesFirstDeviceId(target)
            readonly property bool bluetoothButton: InteractiveManager.pairsWithBluetoothButton(target)

            function follow() {
                if (!pairmanager)
                    return
                if (state === 4)
                    hint.visible = false
                // This model has one slot only: it is taken without asking.
                if (aiModel && state === 2) {
                    chooser.chosen = true
                    chooser.currentIndex = 0
                    pairmanager.setDeviceId(0)
                    pairmanager.setPairState(3)
                }
            }

            Component.onCompleted: follow()

            Connections {
                target: pairmanager
                ignoreUnknownSignals: true
                function onPairStateChanged() { multi.follow() }
                function onPairManyDongle() { hint.visible = true }
                function onPairOneDongle() { hint.visible = false }
            }

            StepsTitle {
                lastShown: 4
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 90 * scaleFactor
                spacing: 15 * scaleFactor

                StepCard {
                    objectName: "multiCard1"
                    width: 270 * scaleFactor
                    height: 351 * scaleFactor
                    current: multi.state === 2
                    text: qsTr("Step 1") + "\n" + qsTr("Connect the mouse in wired mode and plug the receiver into the computer")
                    picture: Theme.pairStepOne_Jx
                }
                StepCard {
                    objectName: "multiCard2"
                    width: 270 * scaleFactor
                    height: 351 * scaleFactor
                    current: multi.state === 3
                    opacity: multi.aiModel && multi.state >= 2 ? 0.3 : 1
                    text: qsTr("Step 2") + "\n" + qsTr("Please select the device ID")

                    ComBoxPairJx {
                        id: chooser
                        objectName: "deviceIdChooser"
                        // Set once a slot is chosen. A slot list read again puts a combo box back on
                        // its first item: the chooser goes back to the manager's slot.
                        property bool chosen: false
                        anchors.centerIn: parent
                        enabled: !multi.aiModel
                        onActivated: chosen = true
                        onModelChanged: currentIndex = chosen && pairmanager ? pairmanager.deviceId : -1
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.top: chooser.bottom
                        anchors.topMargin: 12 * scaleFactor
                        text: qsTr("Please select a device ID first")
                        font.family: fontManager.item.oppoSansM.name
                        font.pixelSize: 12 * scaleFactor
                        color: Theme.color4
                    }
                }
                StepCard {
                    objectName: "multiCard3"
                    width: 270 * scaleFactor
                    height: 351 * scaleFactor
                    current: multi.state === 4
                    text: qsTr("Step 3") + "\n" + qsTr("Disconnect the wired connection")
                    picture: Theme.pairStepThree_Jx
                }
                StepCard {
                    objectName: "multiCard4"
                    width: 270 * scaleFactor
                    height: 351 * scaleFactor
                    text: multi.bluetoothButton
                          ? qsTr("Step 4") + "\n" + qsTr("Turn off the power, switch to 2.4G mode, then hold the Bluetooth button until the indicator flashes rapidly")
                          : qsTr("Step 4") + "\n" + qsTr("Turn off the power switch and then switch it back to 2.4G while pressing the left, middle, and right buttons")
                    picture: multi.bluetoothButton ? Theme.pairStepFour_JxAI
                                                                          : Theme.pairStepFour_Jx
                }
            }

            ManyReceiversHint {
                id: hint
                anchors.horizontalCenter: parent.horizontalCenter
                y: 470 * scaleFactor
            }
        }
    }
}
