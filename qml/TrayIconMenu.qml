import QtQuick 2.15
import QtQuick.Controls 2.15
import "Controls"
import "Theme"

// The tray menu: the commands and one card per connected device with its battery switch. Its
// window (systemTray) takes this item's size; manager is the tray icon, trayMenuModel its rows.
Item {
    id: menuRoot

    property real scaleFactor: window ? window.scale : 1
    readonly property bool userScale: window ? window.isUserControlScale : false

    // Devices come first in the device model; the home page's advertisement cards follow them.
    function deviceCount() {
        var model = device_list_HL ? device_list_HL.deviceModel : null
        if (!model)
            return 0
        var n = 0
        while (n < model.count && model.get(n).deviceType !== 99)
            ++n
        return n
    }

    function menuHeight() {
        var b = userScale ? 4 : 3
        var d = deviceCount()
        return (32 + d * 100 + (b - 1) * 32 + (d + b - 1) * 6 + 12) * scaleFactor
    }

    function fill() {
        if (device_list_HL)
            device_list_HL.initCurConfig()
        trayMenuModel.clear()
        trayMenuModel.addItem("0", 0, "", qsTr("Open Orvane"), "", "", 0, "", false)
        manager.updateDeviceList()
        if (userScale)
            trayMenuModel.addItem("0", 1, "", qsTr("Reset window size"), "", "", 0, "", false)
        trayMenuModel.addItem("0", 2, "", qsTr("Minimized"), "", "", 0, "", false)
        trayMenuModel.addItem("0", 3, "", qsTr("Quit"), "", "", 0, "", false)
    }

    function refill() {
        menuRoot.visible = false
        menuRoot.height = menuHeight()
        fill()
    }

    width: 196 * scaleFactor

    Component.onCompleted: {
        height = menuHeight()
        fill()
    }

    Binding {
        target: Theme
        property: "name"
        value: manager ? manager.currentTheme : ""
    }

    Loader {
        id: fontManager
        source: "qrc:/FontManager.qml"
    }

    Connections {
        target: device_list_HL ? device_list_HL.deviceModel : null
        ignoreUnknownSignals: true
        function onRowsInserted() { menuRoot.refill() }
        function onRowsRemoved() { menuRoot.refill() }
    }

    Rectangle {
        id: plate
        anchors.fill: parent
        radius: 8 * menuRoot.scaleFactor
        color: Theme.color7

        ListView {
            id: rows
            objectName: "trayRows"
            anchors.fill: parent
            anchors.margins: 6 * menuRoot.scaleFactor
            spacing: 6 * menuRoot.scaleFactor
            interactive: false
            model: trayMenuModel
            delegate: Loader {
                id: rowLoader
                property var row: model
                property int rowIndex: index
                width: rows.width
                sourceComponent: model.group === "1" ? deviceCard : commandRow

                Component {
                    id: commandRow

                    Button {
                        id: command
                        objectName: "command_" + rowLoader.row.buttonIndex
                        width: rows.width
                        height: 32 * menuRoot.scaleFactor
                        hoverEnabled: true
                        padding: 0
                        background: Rectangle {
                            radius: 8 * menuRoot.scaleFactor
                            color: command.pressed ? Theme.themeOneColor
                                                   : command.hovered ? Theme.themeOneColor8 : plate.color
                        }
                        contentItem: Text {
                            leftPadding: 8 * menuRoot.scaleFactor
                            verticalAlignment: Text.AlignVCenter
                            text: rowLoader.row.name
                            font.family: fontManager.item ? fontManager.item.oppoSansM.name : ""
                            font.pixelSize: 14 * menuRoot.scaleFactor
                            color: Theme.color1
                        }
                        onClicked: manager.itemClicked(rowLoader.row.buttonIndex)
                    }
                }

                Component {
                    id: deviceCard

                    Rectangle {
                        id: card
                        objectName: "card_" + rowLoader.row.name

                        readonly property bool wiredPicture: rowLoader.row.connect_type === Theme.wired_image
                        readonly property bool showsBattery: rowLoader.row.batteryStatus === 1
                                                             && (rowLoader.row.connect_type === Theme.wireless_image
                                                                 || rowLoader.row.connect_type === Theme.ble_image)
                        readonly property real level: parseInt(String(rowLoader.row.battery).replace(/%/g, ""), 10)

                        width: rows.width
                        height: 100 * menuRoot.scaleFactor
                        radius: 8 * menuRoot.scaleFactor
                        color: Theme.backgroundColor

                        Column {
                            x: 8 * menuRoot.scaleFactor
                            y: 8 * menuRoot.scaleFactor
                            spacing: 10 * menuRoot.scaleFactor

                            Row {
                                spacing: 6 * menuRoot.scaleFactor
                                Image {
                                    width: 24 * menuRoot.scaleFactor
                                    height: width
                                    sourceSize: Qt.size(width, height)
                                    source: rowLoader.row.type_image
                                }
                                ElidedText {
                                    width: 120 * menuRoot.scaleFactor
                                    anchors.verticalCenter: parent.verticalCenter
                                    elide: Text.ElideRight
                                    text: window ? window.getProductName(rowLoader.row.name) : rowLoader.row.name
                                    font.family: fontManager.item ? fontManager.item.oppoSansM.name : ""
                                    font.pixelSize: 14 * menuRoot.scaleFactor
                                    color: Theme.color1
                                }
                            }

                            Row {
                                spacing: 6 * menuRoot.scaleFactor
                                Image {
                                    width: 24 * menuRoot.scaleFactor
                                    height: width
                                    sourceSize: Qt.size(width, height)
                                    source: rowLoader.row.connect_type
                                }
                                ElidedText {
                                    id: batteryText
                                    objectName: "batteryText"
                                    width: 40 * menuRoot.scaleFactor
                                    anchors.verticalCenter: parent.verticalCenter
                                    visible: card.showsBattery
                                    elide: Text.ElideRight
                                    text: isNaN(card.level) ? "" : rowLoader.row.battery
                                    font.family: fontManager.item ? fontManager.item.oppoSansM.name : ""
                                    font.pixelSize: 14 * menuRoot.scaleFactor
                                    color: Theme.color1
                                }
                                Image {
                                    objectName: "batteryPicture"
                                    width: 27 * menuRoot.scaleFactor
                                    height: 18 * menuRoot.scaleFactor
                                    anchors.verticalCenter: parent.verticalCenter
                                    sourceSize: Qt.size(width * 2, height * 2)
                                    source: card.wiredPicture || rowLoader.row.batteryStatus > 1
                                            ? Theme.chargeBattery_image
                                            : isNaN(card.level) || card.level > 30 ? "qrc:/Image/Icon/100battery_image.svg"
                                            : card.level > 20 ? "qrc:/Image/Icon/30battery_image.svg"
                                            : "qrc:/Image/Icon/20battery_image.svg"
                                }
                                Item {
                                    width: (60 - (batteryText.visible ? batteryText.width / menuRoot.scaleFactor + 5 : 0))
                                           * menuRoot.scaleFactor
                                    height: 1
                                }
                                CustomToggleButton {
                                    objectName: "powerSwitch"
                                    accessibleName: window ? window.getProductName(rowLoader.row.name) : rowLoader.row.name
                                    width: 36 * menuRoot.scaleFactor
                                    height: 15 * menuRoot.scaleFactor
                                    anchors.verticalCenter: parent.verticalCenter
                                    checked: rowLoader.row.isActive
                                    onClicked: manager.choicePowerSwitich(rowLoader.rowIndex, checked)
                                }
                            }

                            ElidedText {
                                width: 140 * menuRoot.scaleFactor
                                elide: Text.ElideRight
                                text: rowLoader.row.curConfigName
                                font.family: fontManager.item ? fontManager.item.oppoSansM.name : ""
                                font.pixelSize: 14 * menuRoot.scaleFactor
                                color: Theme.color2
                            }
                        }
                    }
                }
            }
        }
    }
}
