import QtQuick 2.15
import "../../Controls"
import "../../Theme"

// The Xear surround page of the ZW5 line: no submodule choice; the switch acts on the submodule the
// headset had on.
Item {
    id: body
    objectName: "surroundZw5"

    readonly property int mode: hp_surround_manager.currentZw5SubmoduleIndex
    readonly property int room: hp_surround_manager.spatialAudioOption

    Image {
        anchors.centerIn: parent
        width: 420 * scaleFactor
        height: 420 * scaleFactor
        fillMode: Image.PreserveAspectFit
        sourceSize: Qt.size(width, height)
        source: "qrc:/Image/Function/headPhones/" + (body.mode === 1
                    ? (body.room === 1 ? "spatial_movie_far_background.png"
                       : body.room === 2 ? "spatial_movie_middle_background.png" : "spatial_movie_near_background.png")
                    : (body.room === 1 ? "spatial_audio_far_background.png"
                       : body.room === 2 ? "spatial_audio_far_background_middle.png" : "spatial_audio_far_background_far.png"))
    }

    Column {
        anchors.right: parent.right
        anchors.rightMargin: 30 * scaleFactor
        y: 20 * scaleFactor
        spacing: 14 * scaleFactor
        Repeater {
            model: [{ text: qsTr("Virtual 7.1 surround sound"), kind: "surround" },
                    { text: qsTr("Surround Sound Enhancement"), kind: "gfs" }]
            // Each row at the column's right edge: the switches stand one above the other whatever
            // their labels' widths.
            delegate: Row {
                anchors.right: parent.right
                spacing: 10 * scaleFactor
                layoutDirection: Qt.RightToLeft
                CustomToggleButton {
                    objectName: modelData.kind + "Switch"
                    accessibleName: modelData.text
                    headphoneToggle: true
                    checkable: false
                    checked: modelData.kind === "surround" ? hp_surround_manager.surroundSoundOn
                                                           : hp_surround_manager.gfsControlOn
                    onClicked: {
                        if (modelData.kind === "surround") {
                            hp_surround_manager.surroundSoundOn = !hp_surround_manager.surroundSoundOn
                            hp_surround_manager.setSurroundOnOffValue(hp_surround_manager.surroundSoundOn ? 1 : 0)
                        } else {
                            hp_surround_manager.setGfsControlOn(!hp_surround_manager.gfsControlOn)
                        }
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.text
                    color: Theme.color1
                    font.pixelSize: 15 * scaleFactor
                }
            }
        }
    }

    CustomSegmentedControl1 {
        objectName: "roomType"
        accessibleName: qsTr("Room type")
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: bar.top
        anchors.bottomMargin: 20 * scaleFactor
        selectedIndex_: hp_surround_manager.spatialAudioOption - 1
        title1_: qsTr("Near")
        title2_: qsTr("Middle")
        title3_: qsTr("Far")
        onBtn1Clicked: hp_surround_manager.setRoomTypeValue(1)
        onBtn2Clicked: hp_surround_manager.setRoomTypeValue(2)
        onBtn3Clicked: hp_surround_manager.setRoomTypeValue(3)
    }

    Row {
        id: bar
        objectName: "modeBar"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20 * scaleFactor
        spacing: 12 * scaleFactor
        Repeater {
            model: [{ text: qsTr("Gaming 7.1"), icon: "icon_spatial_audio" },
                    { text: qsTr("Movie 7.1"), icon: "icon_virtual_7.1_surround_sound" }]
            delegate: Item {
                objectName: "modeButton_" + index
                readonly property bool current: index === body.mode
                width: content.width + 32 * scaleFactor
                height: 48 * scaleFactor
                Image {
                    anchors.fill: parent
                    visible: parent.current
                    sourceSize: Qt.size(width, height)
                    source: "qrc:/Image/Function/headPhones/" + (body.mode === 1
                                ? "surround_submodule_btn_background_movie.svg" : "surround_submodule_btn_background.svg")
                }
                Rectangle {
                    anchors.fill: parent
                    visible: !parent.current
                    radius: 12 * scaleFactor
                    color: Theme.neutral10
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
                        source: "qrc:/Image/Function/headPhones/" + modelData.icon
                                + (parent.parent.current ? "_checked.svg" : "_normal.svg")
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.text
                        color: parent.parent.current ? Theme.universalWhite : Theme.color1
                        font.pixelSize: 13 * scaleFactor
                    }
                }
                ClickArea {
                    objectName: "modeArea"
                    anchors.fill: parent
                    accessibleRole: Accessible.RadioButton
                    accessibleName: modelData.text
                    current: parent.current
                    ringRadius: 12 * scaleFactor
                    group: parent.parent
                    // The mode on already is not written again.
                    onClicked: if (!parent.current)
                                   hp_surround_manager.setXearSurroundMode(index)
                }
            }
        }
    }
}
