import QtQuick 2.15
import "../../Theme"
import "../../Controls"

// The local pictures: an add cell, then one tile per picture; a click chooses a tile or clears it.
Item {
    id: panel
    objectName: "srPicturePanel"

    property real ui: window.scale
    property var manager: null
    property int selectedPictureId: 0

    Text {
        x: 20 * panel.ui
        y: 8 * panel.ui
        text: qsTr("Custom Materials")
        font.pixelSize: 14 * panel.ui
        font.bold: true
        color: Theme.color2
    }

    Flickable {
        id: grid
        objectName: "pictureGrid"
        readonly property real cellWidth: width / 8
        readonly property real cellHeight: 118 * panel.ui
        x: 20 * panel.ui
        y: 34 * panel.ui
        width: parent.width - 40 * panel.ui
        height: parent.height - 40 * panel.ui
        clip: true
        contentHeight: cells.height
        boundsBehavior: Flickable.StopAtBounds

        Flow {
            id: cells
            width: grid.width

            Item {
                width: grid.cellWidth
                height: grid.cellHeight
                Rectangle {
                    objectName: "addPictureCell"
                    width: grid.cellWidth - 10 * panel.ui
                    height: grid.cellHeight - 10 * panel.ui
                    radius: 8 * panel.ui
                    color: Theme.insetPlate
                    border.color: Theme.color6
                    Column {
                        anchors.centerIn: parent
                        width: parent.width - 12 * panel.ui
                        // "…" while a picture is being scaled before it is listed.
                        Text { anchors.horizontalCenter: parent.horizontalCenter; text: panel.manager && panel.manager.preparingPicture ? "…" : "+"; font.pixelSize: 24 * panel.ui; color: Theme.color5 }
                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            text: qsTr("Upload formats only support JPG, PNG, GIF")
                            // 9 px at least: 8 px in a window on a small screen.
                            font.pixelSize: Math.max(9, 10 * panel.ui)
                            color: Theme.color5
                        }
                    }
                    ClickArea {
                        anchors.fill: parent
                        accessibleRole: Accessible.Button
                        accessibleName: qsTr("Add picture")
                        ringRadius: parent.radius
                        onClicked: panel.manager.addPictureWithDialog()
                    }
                }
            }

            Repeater {
                model: panel.manager ? panel.manager.devicePictureModel : null
                delegate: Item {
                    width: grid.cellWidth
                    height: grid.cellHeight
                    Rectangle {
                        readonly property bool chosen: panel.selectedPictureId === model.pictureId
                        objectName: "pictureTile_" + model.pictureName
                        width: parent.width - 10 * panel.ui
                        height: parent.height - 10 * panel.ui
                        radius: 8 * panel.ui
                        color: Theme.insetPlate
                        border.width: chosen ? 2 : 1
                        border.color: chosen ? Theme.auxiliaryColor : Theme.color6
                        Image {
                            x: 4 * panel.ui
                            y: 4 * panel.ui
                            width: parent.width - 8 * panel.ui
                            height: parent.height - 30 * panel.ui
                            objectName: "pictureThumbnail"
                            source: model.picturePath
                            fillMode: Image.PreserveAspectFit
                            // Width only: with both, a fitted picture is decoded to cover its place.
                            sourceSize.width: width
                            cache: false
                            // Decoded off the window's thread: a page of pictures costs it nothing.
                            asynchronous: true
                        }
                        Text {
                            objectName: "pictureName"
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 6 * panel.ui
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: model.pictureName.length > 15 ? model.pictureName.substring(0, 15) + "..." : model.pictureName
                            font.pixelSize: 11 * panel.ui
                            color: Theme.color2
                        }
                        Image {
                            visible: model.isUploaded
                            anchors.left: parent.left
                            anchors.top: parent.top
                            anchors.margins: 4 * panel.ui
                            width: 16 * panel.ui
                            height: width
                            sourceSize: Qt.size(width, height)
                            // Loaded only where it shows: a hidden image is decoded all the same.
                            source: model.isUploaded ? "qrc:/Image/Function/screenDevice/true.svg" : ""
                        }
                        // Chosen or not: a click (Space) on the chosen one clears the choice.
                        ClickArea {
                            anchors.fill: parent
                            accessibleRole: Accessible.CheckBox
                            accessibleName: model.pictureName
                            current: parent.chosen
                            ringRadius: parent.radius
                            onClicked: {
                                if (parent.chosen) {
                                    panel.selectedPictureId = 0
                                    panel.manager.setPicUploadName("")
                                } else {
                                    panel.selectedPictureId = model.pictureId
                                    panel.manager.setPicUploadName(model.pictureName)
                                }
                            }
                        }
                        // A solid disc inside the tile's corner: its cross reads on it over any
                        // picture, in strokes that stay whole at the smallest scale.
                        Rectangle {
                            id: remove
                            objectName: "removePicture"
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.margins: 6 * panel.ui
                            width: 20 * panel.ui
                            height: width
                            radius: width / 2
                            color: Theme.auxiliaryColor
                            Repeater {
                                model: [45, -45]
                                delegate: Rectangle {
                                    objectName: "removeStroke"
                                    anchors.centerIn: parent
                                    width: 10 * panel.ui
                                    height: Math.max(1.5, 2 * panel.ui)
                                    radius: height / 2
                                    rotation: modelData
                                    antialiasing: true
                                    color: Theme.universalWhite
                                }
                            }
                            ClickArea {
                                anchors.fill: parent
                                anchors.margins: -2 * panel.ui
                                accessibleRole: Accessible.Button
                                accessibleName: qsTr("Delete %1").arg(model.pictureName)
                                ringRadius: remove.radius
                                onClicked: panel.manager.removeDevicePicture(model.pictureId)
                            }
                        }
                    }
                }
            }
        }
    }
}
