import QtQuick 2.15
import "../../Controls"
import "../../Theme"

// The three-submodule surround page (ZW1 line).
Item {
    id: body
    objectName: "surroundStandard"

    readonly property int submodule: hp_surround_manager.currentSubmoduleIndex
    readonly property var titles: [qsTr("Surround panner"), qsTr("Spatial audio"), qsTr("Virtual 7.1 surround sound")]
    readonly property var icons: ["icon_surround_panner", "icon_spatial_audio", "icon_virtual_7.1_surround_sound"]
    // Drawn on nothing: the page's own colour shows around them in either theme.
    readonly property var backgrounds: ["surround_panner_background.png", "spatial_audio_far_background.png",
                                        "virtual_surround_sound_background.png"]

    Image {
        anchors.centerIn: parent
        width: 420 * scaleFactor
        height: 420 * scaleFactor
        fillMode: Image.PreserveAspectFit
        sourceSize: Qt.size(width, height)
        source: "qrc:/Image/Function/headPhones/" + body.backgrounds[Math.max(0, Math.min(2, body.submodule))]
        scale: body.submodule !== 1 ? 1 : hp_surround_manager.spatialAudioOption === 1 ? 1.71
                                    : hp_surround_manager.spatialAudioOption === 2 ? 1.27 : 1
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 30 * scaleFactor
        y: 20 * scaleFactor
        spacing: 10 * scaleFactor
        Text {
            objectName: "surroundSwitchLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: body.titles[Math.max(0, Math.min(2, body.submodule))]
            color: Theme.color1
            font.pixelSize: 15 * scaleFactor
        }
        CustomToggleButton {
            objectName: "surroundSwitch"
            // The submodule's tab below has its title.
            accessibleName: qsTr("%1 on/off").arg(body.titles[Math.max(0, Math.min(2, body.submodule))])
            headphoneToggle: true
            checkable: false
            checked: hp_surround_manager.surroundSoundOn
            onClicked: {
                hp_surround_manager.surroundSoundOn = !hp_surround_manager.surroundSoundOn
                hp_surround_manager.setSurroundOnOffValue(hp_surround_manager.surroundSoundOn ? 1 : 0)
            }
        }
    }

    VisualizedSurroundPannerControl {
        visible: body.submodule === 0
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40 * scaleFactor
    }

    // The current submodule's own controls, centred above the bar.
    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bar.top
        anchors.bottomMargin: 20 * scaleFactor
        height: Math.max(panner.height, roomType.height)

        SurroundPannerPanel {
            id: panner
            objectName: "pannerPanel"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: body.submodule === 0
        }
        Item {
            id: roomType
            objectName: "roomType"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: body.submodule === 1
            width: segments.width
            height: segments.height
            opacity: segments.enabled ? 1 : 0.5
            CustomSegmentedControl1 {
                id: segments
                objectName: "roomTypeChoice"
                accessibleName: qsTr("Room type")
                // Under the cover while surround is off: disabled too, so Tab skips it and a
                // screen reader hears it so.
                enabled: hp_surround_manager.surroundSoundOn
                selectedIndex_: hp_surround_manager.spatialAudioOption - 1
                title1_: qsTr("Near")
                title2_: qsTr("Middle")
                title3_: qsTr("Far")
                onBtn1Clicked: hp_surround_manager.setRoomTypeValue(1)
                onBtn2Clicked: hp_surround_manager.setRoomTypeValue(2)
                onBtn3Clicked: hp_surround_manager.setRoomTypeValue(3)
            }
            MouseArea {
                objectName: "roomTypeCover"
                anchors.fill: parent
                visible: !hp_surround_manager.surroundSoundOn
            }
        }
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: body.submodule === 2
            width: 330 * scaleFactor
            height: 36 * scaleFactor
        }
    }

    Row {
        id: bar
        objectName: "submoduleBar"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20 * scaleFactor
        spacing: 12 * scaleFactor
        Repeater {
            model: 3
            delegate: Rectangle {
                id: pill
                objectName: "submoduleButton_" + index
                readonly property bool current: index === body.submodule
                width: content.width + 32 * scaleFactor
                height: 48 * scaleFactor
                radius: 12 * scaleFactor
                color: current ? Theme.themeOneColor : Theme.neutral10
                ClickArea {
                    objectName: "submoduleArea"
                    anchors.fill: parent
                    accessibleRole: Accessible.PageTab
                    accessibleName: body.titles[index]
                    current: parent.current
                    ringRadius: parent.radius
                    group: bar
                    onClicked: hp_surround_manager.currentSubmoduleIndex = index
                }
                Row {
                    id: content
                    anchors.centerIn: parent
                    spacing: 8 * scaleFactor
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 24 * scaleFactor
                        height: 24 * scaleFactor
                        sourceSize: Qt.size(width, height)
                        source: "qrc:/Image/Function/headPhones/" + body.icons[index]
                                + (parent.parent.current ? "_on_primary.svg" : "_normal.svg")
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: body.titles[index]
                        color: parent.parent.current ? Theme.inkOnPrimary : Theme.color1
                        font.pixelSize: 13 * scaleFactor
                    }
                    // The panner's title and its synchronisation switch are two things: a rule
                    // and room on either side keep them apart.
                    Item {
                        visible: index === 0
                        anchors.verticalCenter: parent.verticalCenter
                        width: 17 * scaleFactor
                        height: 24 * scaleFactor
                        Rectangle {
                            anchors.centerIn: parent
                            width: Math.max(1, Math.round(scaleFactor))
                            height: parent.height
                            color: pill.current ? Theme.inkOnPrimary : Theme.titleDivider
                            opacity: pill.current ? 0.4 : 1
                        }
                    }
                    Row {
                        visible: index === 0
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8 * scaleFactor
                        Text {
                            objectName: "syncLabel"
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Synchronize")
                            color: pill.current ? Theme.inkOnPrimary : Theme.color1
                            font.pixelSize: 13 * scaleFactor
                        }
                        // The switch keeps the card's colour around it: its pictures stand at 3:1 on
                        // the card, not on the current button's blue (1.8:1 for "on" in the dark theme).
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: syncSwitch.width + 8 * scaleFactor
                            height: syncSwitch.height + 8 * scaleFactor
                            radius: height / 2
                            color: Theme.neutral10
                            CustomToggleButton {
                                id: syncSwitch
                                objectName: "syncSwitch"
                                accessibleName: qsTr("Synchronize")
                                anchors.centerIn: parent
                                headphoneToggle: true
                                checkable: false
                                checked: hp_surround_manager.sync
                                onClicked: hp_surround_manager.sync = !hp_surround_manager.sync
                            }
                        }
                    }
                }
            }
        }
    }
}
