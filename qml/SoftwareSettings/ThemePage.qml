import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Controls"
import "../Theme"

// Settings: colour theme, window zoom and the home page advertisement.
Rectangle {
    id: page

    property alias zoomSlider: slider

    signal userConfirm

    color: Theme.color7
    radius: 30 * scaleFactor

    Rectangle {
        id: themeBox
        x: 15 * scaleFactor
        y: 10 * scaleFactor
        width: 1132 * scaleFactor
        height: 180 * scaleFactor
        radius: 20 * scaleFactor
        color: Theme.backgroundColor

        Item {
            x: 30 * scaleFactor
            y: 31 * scaleFactor

            CustomRadioButton {
                objectName: "lightRadio"
                noVisible: true
                text: qsTr("Light")
                checked: window.skinMode === 0
                onClicked: {
                    themeManager.setCurrentTheme("LightTheme.qml")
                    window.skinMode = 0
                    switch_view.convertTheme()
                }
            }
            CustomRadioButton {
                objectName: "darkRadio"
                noVisible: true
                y: 50 * scaleFactor
                text: qsTr("Dark")
                checked: window.skinMode === 1
                onClicked: {
                    themeManager.setCurrentTheme("DarkTheme.qml")
                    window.skinMode = 1
                    switch_view.convertTheme()
                }
            }
            CustomRadioButton {
                objectName: "systemRadio"
                noVisible: true
                y: 100 * scaleFactor
                text: qsTr("Use system theme")
                checked: window.skinMode === 2
                onClicked: {
                    window.skinMode = 2
                    if (Qt.platform.os === "osx") {
                        themeManager.detectMacSystemTheme()
                    } else {
                        themeManager.detectSystemTheme()
                        themeManager.watchSystemTheme()
                    }
                }
            }
        }
    }

    Rectangle {
        id: sizeBox
        x: themeBox.x
        anchors.top: themeBox.bottom
        anchors.topMargin: 18 * scaleFactor
        width: 1132 * scaleFactor
        height: 180 * scaleFactor
        radius: 20 * scaleFactor
        color: Theme.backgroundColor

        Image {
            id: sizeIcon
            x: 30 * scaleFactor
            y: 22 * scaleFactor
            width: 24 * scaleFactor
            height: 24 * scaleFactor
            sourceSize: Qt.size(width, height)
            source: Theme.windowSizeImage
        }

        Text {
            id: sizeTitle
            anchors.left: sizeIcon.right
            anchors.leftMargin: 8 * scaleFactor
            anchors.verticalCenter: sizeIcon.verticalCenter
            text: qsTr("window size")
            font.family: fontManager.item.oppoSansB.name
            font.pixelSize: 18 * scaleFactor
            color: Theme.color1
        }

        Text {
            anchors.left: sizeTitle.right
            anchors.leftMargin: 8 * scaleFactor
            anchors.baseline: sizeTitle.baseline
            text: qsTr("(Adjust window display size)")
            font.family: fontManager.item.oppoSansM.name
            font.pixelSize: 12 * scaleFactor
            color: Theme.hintText
        }

        Row {
            x: 30 * scaleFactor
            y: 72 * scaleFactor
            spacing: 60 * scaleFactor

            Repeater {
                model: [
                    { label: QT_TR_NOOP("Automatic"), value: false },
                    { label: QT_TR_NOOP("Manual"), value: true }
                ]
                delegate: CustomRadioButton {
                    objectName: modelData.value ? "manualRadio" : "automaticRadio"
                    noVisible: true
                    text: qsTr(modelData.label)
                    checked: window.isUserControlScale === modelData.value
                    onClicked: window.setIsUserControlScale(modelData.value)
                }
            }
        }

        Text {
            id: lowBound
            x: 30 * scaleFactor
            anchors.verticalCenter: slider.verticalCenter
            text: "80%"
            font.family: fontManager.item.oppoSansM.name
            font.pixelSize: 14 * scaleFactor
            color: slider.enabled ? Theme.color1 : Theme.color5
        }

        AccessibleSlider {
            id: slider
            objectName: "zoomSlider"
            anchors.left: lowBound.right
            anchors.leftMargin: 16 * scaleFactor
            y: 132 * scaleFactor
            width: 787 * scaleFactor
            height: 24 * scaleFactor
            padding: 0
            from: 80
            to: 250
            stepSize: 5
            snapMode: Slider.SnapAlways
            value: window.userScale * 100
            enabled: window.isUserControlScale
            // Tab reaches it and the arrows move it, as a drag does; Confirm takes its value.
            focusPolicy: Qt.TabFocus
            Accessible.name: sizeTitle.text

            FocusRing { controlRadius: slider.height / 2 }

            background: SliderTrack {
                anchors.verticalCenter: parent.verticalCenter
                width: slider.width
                height: 10 * scaleFactor
                position: slider.visualPosition
                fill: slider.enabled ? Theme.sliderFill : Theme.color5
            }

            handle: Rectangle {
                x: slider.visualPosition * (slider.width - width)
                anchors.verticalCenter: parent.verticalCenter
                width: 20 * scaleFactor
                height: 20 * scaleFactor
                radius: width / 2
                color: Theme.color7
                border.width: 3 * scaleFactor
                border.color: slider.enabled ? Theme.sliderFill : Theme.color5

                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.top
                    anchors.bottomMargin: 4 * scaleFactor
                    text: Math.round(slider.value) + "%"
                    font.family: fontManager.item.oppoSansM.name
                    font.pixelSize: 12 * scaleFactor
                    color: slider.enabled ? Theme.accentText : Theme.color5
                }
            }
        }

        Text {
            id: highBound
            anchors.left: slider.right
            anchors.leftMargin: 16 * scaleFactor
            anchors.verticalCenter: slider.verticalCenter
            text: "250%"
            font.family: fontManager.item.oppoSansM.name
            font.pixelSize: 14 * scaleFactor
            color: slider.enabled ? Theme.color1 : Theme.color5
        }

        PillButton {
            objectName: "zoomConfirmButton"
            anchors.left: highBound.right
            anchors.leftMargin: 24 * scaleFactor
            anchors.verticalCenter: slider.verticalCenter
            width: 80 * scaleFactor
            height: 28 * scaleFactor
            enabled: window.isUserControlScale
            text: qsTr("Confirm")
            plateColor: Theme.themeOneColor
            hoverPlateColor: Theme.themeOneColor3
            pressedPlateColor: Theme.auxiliaryColor
            textColor: Theme.inkOnPrimary
            pressedTextColor: Theme.universalWhite
            disabledTextColor: Theme.color5
            opacity: enabled ? 1 : 0.6
            onClicked: {
                var scale = slider.value / 100
                window.setUserScale(scale)
                window.setScale(scale)
                page.userConfirm()
            }
        }
    }

    Rectangle {
        x: themeBox.x
        anchors.top: sizeBox.bottom
        anchors.topMargin: 18 * scaleFactor
        width: 1132 * scaleFactor
        height: 48 * scaleFactor
        radius: 20 * scaleFactor
        color: Theme.backgroundColor

        Text {
            x: 30 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Homepage Advertisement Display")
            font.family: fontManager.item.oppoSansM.name
            font.pixelSize: 14 * scaleFactor
            color: Theme.neutral0
        }

        CustomToggleButton {
            objectName: "adToggle"
            accessibleName: qsTr("Homepage Advertisement Display")
            anchors.right: parent.right
            anchors.rightMargin: 30 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            checked: config_set_HL.homepageAdDisplay
            onToggled: config_set_HL.writeHomepageAdDisplay(checked)
        }
    }
}
