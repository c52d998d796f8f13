import QtQuick 2.15
import "../../Theme"

// The eight channel gains in four cards, and the one shared gain while synchronised. What a cover
// lies over is disabled too: Tab skips it and a screen reader hears it so.
Item {
    id: panel
    width: column.width
    height: column.height

    readonly property var channelNames: ["L", "R", "C", "W", "LS", "RS", "LB", "RB"]
    readonly property var channelKeys: ["l", "r", "c", "w", "ls", "rs", "lb", "rb"]

    Column {
    id: column
    spacing: 12 * scaleFactor
    enabled: hp_surround_manager.surroundSoundOn
    opacity: enabled ? 1 : 0.5

    SyncSurroundPannerSlider {
        id: shared
        objectName: "sharedGain"
        visible: hp_surround_manager.sync
        slideValue_: hp_surround_manager.syncSurroundPanner
        // Every release sends the gain to all eight channels, the one remembered too: the channels
        // may hold others.
        onSlideArtificialMoved: hp_surround_manager.writeSyncSurroundPanner(Math.round(value))
    }

    Row {
        id: cards
        spacing: 12 * scaleFactor
        Repeater {
            model: 4
            delegate: Rectangle {
                id: card
                readonly property int first: index * 2
                width: 170 * scaleFactor
                height: 84 * scaleFactor
                radius: 12 * scaleFactor
                color: Theme.neutral10
                Column {
                    anchors.centerIn: parent
                    spacing: 6 * scaleFactor
                    enabled: !hp_surround_manager.sync
                    Repeater {
                        model: 2
                        delegate: Row {
                            readonly property int channel: card.first + index
                            spacing: 6 * scaleFactor
                            Text {
                                width: 24 * scaleFactor
                                anchors.verticalCenter: parent.verticalCenter
                                text: panel.channelNames[parent.channel]
                                color: Theme.color1
                                font.pixelSize: 12 * scaleFactor
                            }
                            SurroundPannerSlider {
                                objectName: "channelSlider_" + parent.channel
                                dirIndex: parent.channel
                                Accessible.name: qsTr("Gain %1").arg(panel.channelNames[dirIndex])
                                value: hp_surround_manager[panel.channelKeys[dirIndex]]
                                // Sent at every release.
                                onPressedChanged: if (!pressed)
                                                      hp_surround_manager.setSurroundValue(Math.round(value), dirIndex)
                            }
                            Text {
                                width: 20 * scaleFactor
                                anchors.verticalCenter: parent.verticalCenter
                                text: hp_surround_manager[panel.channelKeys[parent.channel]]
                                color: Theme.color1
                                font.pixelSize: 12 * scaleFactor
                            }
                        }
                    }
                }
                // Synchronised: the shared gain stands for every channel.
                MouseArea {
                    objectName: "syncCover_" + index
                    anchors.fill: parent
                    visible: hp_surround_manager.sync
                    Rectangle {
                        anchors.fill: parent
                        radius: card.radius
                        color: Theme.universalBlack3
                    }
                }
            }
        }
    }
    }

    // Surround off: nothing here takes input.
    MouseArea {
        objectName: "offCover"
        anchors.fill: parent
        visible: !hp_surround_manager.surroundSoundOn
    }
}
