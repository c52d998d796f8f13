import QtQuick 2.15
import "../Theme"
import "../Controls"

// The profiles bound to one program, one row per device; the list comes from
// configure_Manager.apps.subConfigModel, set by the tile that opened it.
Rectangle {
    id: card

    signal hide

    anchors.centerIn: parent
    width: 536 * scaleFactor
    height: (58 + 20) * scaleFactor + list.contentHeight
    radius: 20 * scaleFactor
    color: Theme.color7

    // Clicks inside stay here.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }

    Text {
        x: 20 * scaleFactor
        y: 20 * scaleFactor
        text: qsTr("App details")
        font.family: fontManager.item.oppoSansB.name
        font.pixelSize: 16 * scaleFactor
        color: Theme.color1
    }

    ListView {
        id: list
        objectName: "bindingList"
        x: 20 * scaleFactor
        y: 58 * scaleFactor
        width: 496 * scaleFactor
        height: contentHeight
        interactive: false
        spacing: 8 * scaleFactor
        model: configure_Manager ? configure_Manager.apps.subConfigModel : null

        delegate: Item {
            objectName: "bindingRow" + index
            width: list.width
            height: 32 * scaleFactor

            Image {
                id: icon
                anchors.verticalCenter: parent.verticalCenter
                width: (model.deviceType === 0 ? 24 : 18) * scaleFactor
                height: (model.deviceType === 0 ? 17 : 24) * scaleFactor
                sourceSize: Qt.size(width, height)
                source: model.deviceType === 0 ? "qrc:/Image/TitleView/configure_keyboard_grey.svg"
                                               : "qrc:/Image/TitleView/configure_mouse_grey.svg"
            }

            ElidedText {
                id: deviceText
                x: 36 * scaleFactor
                width: 180 * scaleFactor
                anchors.verticalCenter: parent.verticalCenter
                text: window.getProductName(model.deviceName)
                elide: Text.ElideRight
                font.family: fontManager.item.oppoSansM.name
                font.pixelSize: 14 * scaleFactor
                color: Theme.color2
            }

            ElidedText {
                anchors.left: deviceText.right
                anchors.leftMargin: 12 * scaleFactor
                anchors.right: deleteButton.left
                anchors.rightMargin: 12 * scaleFactor
                anchors.verticalCenter: parent.verticalCenter
                text: qsTranslate("ConfigureManager", model.configName)
                elide: Text.ElideRight
                font.family: fontManager.item.oppoSansM.name
                font.pixelSize: 14 * scaleFactor
                color: Theme.color5
            }

            Image {
                id: deleteButton
                objectName: "deleteBinding"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 16 * scaleFactor
                height: 16 * scaleFactor
                sourceSize: Qt.size(width, height)
                opacity: deleteArea.pressed ? 0.6 : 1
                source: deleteArea.containsMouse ? "qrc:/Image/Profile/delete_hover.svg"
                                                 : "qrc:/Image/Profile/delete.svg"

                MouseArea {
                    id: deleteArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: {
                        configure_Manager.apps.deleteBindingConfig(index)
                        if (list.count === 0)
                            card.hide()
                    }
                }
            }
        }
    }
}
