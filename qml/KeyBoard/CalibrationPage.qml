import QtQuick 2.15
import "../Theme"
import "../Controls"

// Travel calibration: start, press every key fully until it turns green, save. Beside it the WASD
// anti-shake switch ("Adaptive calibration").
Item {
    id: page
    objectName: "calibrationPage"

    property real ui: 1
    property var travel: null
    readonly property bool calibrating: travel !== null && travel.isCalibration

    signal travelDistanceBtnClicked()

    width: 1392 * ui
    height: 270 * ui

    function coloured(text, colour) {
        return "<font color=\"" + colour + "\">" + text + "</font>"
    }

    Rectangle {
        id: left_panel
        width: 333 * page.ui
        height: parent.height
        radius: 12 * page.ui
        color: Theme.color7

        Rectangle {
            objectName: "returnTravelButton"
            x: 16 * page.ui
            y: 14 * page.ui
            width: return_row.implicitWidth + 20 * page.ui
            height: 32 * page.ui
            radius: 16 * page.ui
            color: return_mouse.containsMouse ? Theme.themeOneColor8 : Theme.themeOneColor9
            Row {
                id: return_row
                anchors.centerIn: parent
                spacing: 6 * page.ui
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16 * page.ui
                    height: 16 * page.ui
                    sourceSize: Qt.size(width, height)
                    source: Theme.calibrationReturn_image
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Return Travel Distance")
                    font.pixelSize: 13 * page.ui
                    color: Theme.accentText
                }
            }
            ClickArea {
                id: return_mouse
                anchors.fill: parent
                accessibleName: qsTr("Return Travel Distance")
                accessibleRole: Accessible.Button
                ringRadius: parent.radius
                hoverEnabled: true
                onClicked: page.travelDistanceBtnClicked()
            }
        }

        Image {
            objectName: "calibrationPicture"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70 * page.ui
            width: 231 * page.ui
            height: 85 * page.ui
            sourceSize: Qt.size(width, height)
            source: "qrc:/Image/Function/Performance/calibration.svg"
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 175 * page.ui
            width: parent.width - 40 * page.ui
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Press the key from all sides for more accurate calibration.")
            font.pixelSize: 12 * page.ui
            color: Theme.color5
        }
    }

    Rectangle {
        id: middle_panel
        anchors.left: left_panel.right
        anchors.leftMargin: 8 * page.ui
        width: 776 * page.ui
        height: parent.height
        radius: 12 * page.ui
        color: Theme.color7

        Text {
            x: 24 * page.ui
            y: 14 * page.ui
            text: qsTr("Switch Calibration")
            font.pixelSize: 16 * page.ui
            font.bold: true
            color: Theme.color2
        }

        Text {
            objectName: "calibrationInstruction"
            x: 24 * page.ui
            y: 52 * page.ui
            width: parent.width - 48 * page.ui
            wrapMode: Text.WordWrap
            textFormat: Text.RichText
            font.pixelSize: 13 * page.ui
            color: Theme.color2
            readonly property string main: Theme.color2
            readonly property string secondary: Theme.color5
            readonly property string green: Theme.keyCalibratedText
            text: page.coloured(qsTr(" first click the [Start Calibration] button"), main)
                  + page.coloured(qsTr(" and fully press the keys that need calibration."), secondary)
                  + page.coloured(qsTr(" When the key turns"), secondary)
                  + page.coloured(qsTr(" green"), green)
                  + page.coloured(qsTr(", it indicates that the key has been"), secondary)
                  + page.coloured(qsTr(" successfully calibrated"), green)
                  + page.coloured(qsTr("."), secondary) + "<br>"
                  + page.coloured(qsTr("After calibration is complete, click the [Save Calibration] button"), main)
                  + page.coloured(qsTr("."), secondary)
        }

        Rectangle {
            objectName: "calibrateButton"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24 * page.ui
            width: 396 * page.ui
            height: 64 * page.ui
            radius: 32 * page.ui
            color: calibrate_mouse.pressed ? Theme.auxiliaryColor : Theme.themeOneColor
            Text {
                objectName: "calibrationButtonText"
                anchors.centerIn: parent
                text: page.calibrating ? qsTr("Save calibration") : qsTr("Start calibration")
                font.pixelSize: 18 * page.ui
                font.bold: true
                color: Theme.inkOnPrimary
            }
            ClickArea {
                id: calibrate_mouse
                anchors.fill: parent
                accessibleName: page.calibrating ? qsTr("Save calibration") : qsTr("Start calibration")
                accessibleRole: Accessible.Button
                ringRadius: parent.radius
                onClicked: {
                    if (!page.travel)
                        return
                    if (page.calibrating)
                        page.travel.saveCalib()
                    else
                        page.travel.startCalib()
                }
            }
        }
    }

    Rectangle {
        anchors.left: middle_panel.right
        anchors.leftMargin: 8 * page.ui
        anchors.right: parent.right
        height: parent.height
        radius: 12 * page.ui
        color: Theme.color7

        Column {
            x: 18 * page.ui
            y: 14 * page.ui
            width: parent.width - 36 * page.ui
            spacing: 10 * page.ui

            Row {
                spacing: 10 * page.ui
                Text {
                    text: qsTr("Adaptive calibration")
                    font.pixelSize: 15 * page.ui
                    font.bold: true
                    color: Theme.color2
                }
                CustomToggleButton {
                    id: wasd_switch
                    objectName: "wasdShakeSwitch"
                    accessibleName: qsTr("Adaptive calibration")
                    width: 46 * page.ui
                    height: 20 * page.ui
                    checked: page.travel !== null && page.travel.wasdShake === 1
                    onClicked: {
                        if (page.travel)
                            page.travel.setWasdShake(checked ? 1 : 0)
                    }
                }
            }
            Text {
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTr("Adaptively correct errors based on the usage environment and habits to ensure stability")
                font.pixelSize: 12 * page.ui
                color: Theme.color5
            }
            Row {
                spacing: 6 * page.ui
                Image {
                    width: 14 * page.ui
                    height: width
                    sourceSize: Qt.size(width, height)
                    source: Theme.warningSign
                    Accessible.role: Accessible.Graphic
                    Accessible.name: "⚠"
                }
                Text {
                    width: 200 * page.ui
                    wrapMode: Text.WordWrap
                    text: qsTr("Turning it off may increase the risk of key chattering and accidental activation.")
                    font.pixelSize: 12 * page.ui
                    color: Theme.warnText
                }
            }
        }
    }
}
