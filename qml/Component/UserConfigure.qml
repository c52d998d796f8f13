import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Controls"
import "../Theme"
import "ProfileText.js" as ProfileText
import "../Controls/Capabilities.js" as Capabilities

// "My profile": device tabs, the chosen device's profile tiles with their upload and download to
// the cloud, and the "Games and Apps" bar that binds a profile to a program when a tile is dragged
// onto it. Every action goes to configure_Manager; the main window opens the pop-ups on the
// signals below.
Item {
    id: page

    // Drag state shared by the profile tiles and the application tiles.
    property bool isPressed: false
    property bool dragging: false
    // A drag was released: the next application tile the pointer enters takes the binding.
    property bool inButton: false
    property string configName: ""
    property int configId: -1

    // A profile tile taken with the keyboard: Space on a program binds it (the drag's keyboard path).
    property bool keyboardBinding: false

    // The tile under the press, until the press turns into a drag.
    property string pressedName: ""
    property int pressedId: -1

    readonly property bool firstRowIsProfile: configure_Manager !== null && configure_Manager !== undefined
        && (configure_Manager.device.maxConfigNum === 1 || configure_Manager.device.configType === 1
            || configure_Manager.device.configType === 2
            || (configure_Manager.device.configType === 3 && window.login.permission !== 3))
    readonly property string connectType: configure_Manager ? configure_Manager.device.connectType : ""
    // Why the cloud buttons refuse, or "" when they work.
    readonly property string cloudRefusal: connectType === "ble" ? "ble"
        : configure_Manager && Capabilities.has(configure_Manager.device, "cloudWiredOnly") && connectType !== "wired" ? "wired"
        : !window.login.loginSuccess ? "login" : ""

    // The device of the current tab, as the home list has it ({} when none). Read through the row
    // count so that a device plugged in or out while the panel is open is followed.
    readonly property int deviceRows: device_list_HL && device_list_HL.deviceModel ? device_list_HL.deviceModel.count : 0
    readonly property var currentDevice: configure_Manager && configure_Manager.device.currentDeviceID >= 0
        && configure_Manager.device.currentDeviceID < deviceRows
        ? device_list_HL.deviceModel.get(configure_Manager.device.currentDeviceID) : ({})
    readonly property string currentProductName: currentDevice.deviceName ? window.getProductName(currentDevice.deviceName) : ""
    // Headsets and stations hold no profile slots (the manager lists none for them).
    readonly property bool keepsNoProfiles: currentDevice.deviceType >= 3 && currentDevice.deviceType <= 6

    // The close button was pressed: the owner closes the panel as a click beside it does.
    signal closeRequested
    signal noDelelteId0
    signal deleteKeyboardConfirm(int index)
    signal deleteMouseConfirm(int index)
    signal deleteGameAppConfirm(int index)
    signal addKeyBoard
    signal reName
    signal addGame
    signal detailsBtnClicked
    signal uploadProfile
    signal downloadProfile

    function cloudTip(upload) {
        switch (cloudRefusal) {
        case "ble":
            return qsTr("Bluetooth mode does not support this feature")
        case "wired":
            return qsTr("The device supports this feature in wired mode only")
        case "login":
            return upload ? qsTr("Log in to upload backups") : qsTr("Log in to download backups")
        }
        return ""
    }

    // A released drag binds to the application tile under the pointer, if any; otherwise it
    // stays armed for the next tile the pointer enters.
    function dropAt(x, y) {
        page.inButton = true
        var row = appBar.tileAt(page.mapToItem(appBar, x, y))
        if (row >= 0)
            page.bindTo(row)
    }

    // Escape puts a profile taken with the keyboard down again, before it closes the panel: the
    // key is kept from the window's Escape shortcut only while one is taken.
    function escapeOverride(event) {
        event.accepted = event.key === Qt.Key_Escape && page.keyboardBinding
    }

    function putDown(event) {
        event.accepted = page.keyboardBinding
        page.keyboardBinding = false
    }

    function bindTo(row) {
        page.inButton = false
        page.keyboardBinding = false
        configure_Manager.apps.updateGameAppConfigure(row, page.configId, page.configName)
    }

    anchors.fill: parent
    // A screen reader hears the panel by name; while it is open the page behind is hidden from it
    // (FocusTrap).
    Accessible.role: Accessible.Dialog
    Accessible.name: qsTr("My profile")

    Timer {
        id: dragTimer
        objectName: "dragTimer"
        interval: 200
        onTriggered: {
            if (!page.isPressed || page.dragging)
                return
            page.configName = page.pressedName
            page.configId = page.pressedId
            page.dragging = true
        }
    }

    // Tab goes round the panel's own controls while it is open; it opens on the tab of the device
    // whose profiles it shows.
    FocusTrap {
        initial: {
            for (var i = 0; i < deviceTabList.count; ++i) {
                var tab = deviceTabList.itemAt(i)
                if (tab && tab.current && tab.shown)
                    return tab.area
            }
            return null
        }
    }

    Rectangle {
        id: card
        objectName: "profileCard"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 100 * scaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12 * scaleFactor
        width: Math.min(parent.width - 24 * scaleFactor, 1380 * scaleFactor)
        radius: 20 * scaleFactor
        color: Theme.color7

        // Clicks on the card stay on it, so the mask under the page does not close it.
        MouseArea {
            anchors.fill: parent
        }

        OverlayCloseButton {
            objectName: "profilesClose"
            anchors.right: parent.right
            anchors.rightMargin: 16 * scaleFactor
            y: 16 * scaleFactor
            z: 1
            onClicked: page.closeRequested()
        }

        Row {
            id: tabs
            objectName: "deviceTabs"
            x: 32 * scaleFactor
            y: 20 * scaleFactor
            height: 40 * scaleFactor
            spacing: 28 * scaleFactor

            Repeater {
                id: deviceTabList
                model: device_list_HL ? device_list_HL.deviceModel : null

                delegate: Item {
                    readonly property bool shown: model._deviceType !== 99 && model._deviceType !== 3
                    readonly property bool current: configure_Manager && index === configure_Manager.device.currentDeviceID
                    property alias area: tabArea

                    objectName: "deviceTab" + index
                    visible: shown
                    width: shown ? tabText.implicitWidth : 0
                    height: tabs.height

                    Text {
                        id: tabText
                        anchors.verticalCenter: parent.verticalCenter
                        text: window.getProductName(model._deviceName)
                        font.family: fontManager.item.oppoSansB.name
                        font.pixelSize: 16 * scaleFactor
                        color: parent.current ? Theme.accentText : tabArea.containsMouse ? Theme.color3 : Theme.color5
                    }

                    Rectangle {
                        visible: parent.current
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        width: 20 * scaleFactor
                        height: 3 * scaleFactor
                        radius: height / 2
                        color: Theme.auxiliaryColor
                    }

                    ClickArea {
                        id: tabArea
                        objectName: "tabArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        accessibleRole: Accessible.PageTab
                        accessibleName: tabText.text
                        current: parent.current
                        group: tabs
                        onClicked: {
                            configure_Manager.device.currentDeviceID = index
                            configure_Manager.initDevice(device_list_HL.deviceModel.get(index))
                        }
                    }
                }
            }
        }

        GridView {
            id: tiles
            objectName: "profileTiles"
            // Room round the tiles for the focus ring, so that the clip cuts no tile's ring.
            readonly property real ringRoom: 4
            x: 32 * scaleFactor - ringRoom
            y: 76 * scaleFactor - ringRoom
            width: 8 * cellWidth + 2 * ringRoom
            height: 2 * cellHeight + 140 * scaleFactor + 2 * ringRoom
            leftMargin: ringRoom
            topMargin: ringRoom
            rightMargin: ringRoom
            bottomMargin: ringRoom
            cellWidth: 168 * scaleFactor
            cellHeight: 168 * scaleFactor
            interactive: false
            clip: true
            model: typeof deviceConfigModel !== "undefined" ? deviceConfigModel : null
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Profiles")

            // Space on a profile does what a click does and takes it for a program, as a drag would.
            RovingFocus {
                objectName: "profileFocus"
                label: tiles.Accessible.name
                ringRadius: 14 * scaleFactor
                accepts: function(item) { return item.objectName.indexOf("profileTile") === 0 }
                nameOf: function(item) { return item.spokenName }
                preferred: function() {
                    var list = candidates()
                    for (var i = 0; i < list.length; ++i) {
                        if (list[i].current)
                            return list[i]
                    }
                    return null
                }
                onActivated: function(item) { item.take() }
                // Made before the tiles, among them: ahead of their own buttons in the Tab order.
                parent: tiles.contentItem
                Keys.onShortcutOverride: page.escapeOverride(event)
                Keys.onEscapePressed: page.putDown(event)
            }

            delegate: Item {
                id: tile

                readonly property bool addRow: index === 0 && !page.firstRowIsProfile
                readonly property bool current: configure_Manager && index === configure_Manager.selection.selectedIndex
                readonly property bool selectable: model.configType === 0 || model.configType === 3
                readonly property string profileName: qsTranslate("ConfigureManager", model.name)
                readonly property bool taken: page.keyboardBinding && page.configId === model.id
                readonly property string spokenName: addRow ? qsTr("Add profile")
                                                     : taken ? qsTr("%1, picked up: choose a program to bind it to").arg(profileName)
                                                     : current ? qsTr("%1, selected").arg(profileName) : profileName

                function take() {
                    if (addRow) {
                        page.addKeyBoard()
                        return
                    }
                    page.configName = model.name
                    page.configId = model.id
                    page.keyboardBinding = true
                    if (selectable)
                        configure_Manager.setDeviceDefaultConfig(index)
                }

                Accessible.role: addRow ? Accessible.Button : Accessible.ListItem
                Accessible.name: spokenName
                Accessible.selectable: !addRow
                Accessible.selected: current && !addRow
                Accessible.onPressAction: take()

                objectName: "profileTile" + index
                width: 140 * scaleFactor
                height: 140 * scaleFactor

                Image {
                    objectName: "addTile"
                    visible: tile.addRow
                    anchors.centerIn: parent
                    width: 64 * scaleFactor
                    height: 64 * scaleFactor
                    sourceSize: Qt.size(width, height)
                    source: addArea.pressed ? "qrc:/Image/Profile/add_pressed.svg"
                          : addArea.containsMouse ? "qrc:/Image/Profile/add_hover.svg" : "qrc:/Image/Profile/add.svg"

                    MouseArea {
                        id: addArea
                        anchors.fill: parent
                        enabled: tile.addRow
                        hoverEnabled: true
                        onClicked: page.addKeyBoard()
                    }
                }

                Rectangle {
                    id: plate
                    visible: !tile.addRow
                    anchors.fill: parent
                    radius: 14 * scaleFactor
                    color: tileArea.containsMouse ? Theme.themeOneColor9 : Theme.backgroundColor
                    border.width: tile.current ? 2 * scaleFactor : 0
                    border.color: Theme.auxiliaryColor

                    MouseArea {
                        id: tileArea
                        objectName: "tileArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        preventStealing: true

                        function follow(mouse) {
                            var at = mapToItem(page, mouse.x, mouse.y)
                            dragImage.x = at.x - 75 * scaleFactor
                            dragImage.y = at.y - 5 * scaleFactor
                        }

                        onPressed: {
                            page.isPressed = true
                            page.pressedName = model.name
                            page.pressedId = model.id
                            follow(mouse)
                            dragTimer.restart()
                        }
                        onPositionChanged: {
                            if (page.dragging)
                                follow(mouse)
                        }
                        onReleased: {
                            dragTimer.stop()
                            var dragged = page.dragging
                            page.isPressed = false
                            page.dragging = false
                            if (dragged) {
                                var at = mapToItem(page, mouse.x, mouse.y)
                                page.dropAt(at.x, at.y)
                                return
                            }
                            page.inButton = false
                            if (containsMouse && tile.selectable)
                                configure_Manager.setDeviceDefaultConfig(index)
                        }
                        onCanceled: {
                            dragTimer.stop()
                            page.isPressed = false
                            page.dragging = false
                        }
                    }

                    ElidedText {
                        anchors.fill: parent
                        anchors.margins: 12 * scaleFactor
                        anchors.bottomMargin: 34 * scaleFactor
                        text: qsTranslate("ConfigureManager", model.name)
                        wrapMode: Text.WordWrap
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.family: fontManager.item.oppoSansM.name
                        font.pixelSize: 14 * scaleFactor
                        color: tile.current ? Theme.accentText : Theme.color2
                    }

                    Rectangle {
                        objectName: "defaultMarker"
                        visible: configure_Manager && index === configure_Manager.selection.defaultIndex
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: 10 * scaleFactor
                        width: 10 * scaleFactor
                        height: width
                        radius: width / 2
                        color: Theme.green

                        MouseArea {
                            id: defaultArea
                            anchors.fill: parent
                            anchors.margins: -4 * scaleFactor
                            hoverEnabled: true
                        }

                        CustomToolTip {
                            visible: defaultArea.containsMouse
                            text: qsTr("Default")
                        }
                    }

                    Row {
                        anchors.left: parent.left
                        anchors.leftMargin: 10 * scaleFactor
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 8 * scaleFactor
                        spacing: 6 * scaleFactor

                        TileButton {
                            objectName: "deleteButton"
                            visible: index >= 2
                            accessibleName: qsTr("Delete %1").arg(tile.profileName)
                            source: hovered ? "qrc:/Image/Profile/delete_hover.svg" : "qrc:/Image/Profile/delete.svg"
                            onClicked: {
                                if (tile.selectable)
                                    page.deleteKeyboardConfirm(index)
                            }
                        }

                        TileButton {
                            objectName: "renameButton"
                            visible: index >= 2
                            accessibleName: qsTr("Rename %1").arg(tile.profileName)
                            source: "qrc:/Image/Profile/rename.svg"
                            onClicked: {
                                configure_Manager.setDeviceDefaultConfig(index)
                                page.reName()
                            }
                        }

                        TileButton {
                            objectName: "uploadButton"
                            visible: tile.current
                            accessibleName: qsTr("Upload %1 to the cloud").arg(tile.profileName)
                            allowed: page.cloudRefusal === ""
                            tip: page.cloudTip(true)
                            source: "qrc:/Image/Profile/upload.svg"
                            onClicked: page.uploadProfile()
                        }

                        TileButton {
                            objectName: "downloadButton"
                            visible: tile.current
                            accessibleName: qsTr("Download a profile from the cloud")
                            allowed: page.cloudRefusal === ""
                            tip: page.cloudTip(false)
                            source: "qrc:/Image/Profile/download.svg"
                            onClicked: {
                                configure_Manager.cloud.getCloudProfileList()
                                page.downloadProfile()
                            }
                        }
                    }
                }
            }
        }

        // A station or other device without profile slots, or a keyboard or mouse that lists none:
        // its tab says so rather than stay empty.
        Text {
            objectName: "noProfilesText"
            readonly property bool listsNone: page.currentProductName !== "" && !page.keepsNoProfiles
                                              && tiles.count === 0
            visible: page.keepsNoProfiles || listsNone
            x: 32 * scaleFactor
            y: 116 * scaleFactor
            width: parent.width - 64 * scaleFactor
            wrapMode: Text.WordWrap
            text: listsNone ? qsTr("%1 has no stored profile yet: its settings apply as you change them.").arg(page.currentProductName)
                            : qsTr("%1 keeps no profiles: its settings apply as you change them.").arg(page.currentProductName)
            font.family: fontManager.item.oppoSansM.name
            font.pixelSize: 14 * scaleFactor
            color: Theme.color3
        }

        AppBindingBar {
            id: appBar
            objectName: "appBar"
            page: page
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 32 * scaleFactor
            anchors.rightMargin: 32 * scaleFactor
            anchors.top: tiles.bottom
            anchors.topMargin: 20 * scaleFactor - tiles.ringRoom
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16 * scaleFactor
        }
    }

    // The dragged profile, under the pointer.
    Rectangle {
        id: dragImage
        objectName: "dragImage"
        visible: page.dragging
        width: 100 * scaleFactor
        height: 100 * scaleFactor
        radius: 14 * scaleFactor
        rotation: -15
        color: Theme.themeOneColor9
        border.width: 2 * scaleFactor
        border.color: Theme.auxiliaryColor
        opacity: 0.9

        Text {
            anchors.centerIn: parent
            width: parent.width - 12 * scaleFactor
            horizontalAlignment: Text.AlignHCenter
            text: ProfileText.shortened(qsTranslate("ConfigureManager", page.configName), 5, 5)
            font.family: fontManager.item.oppoSansM.name
            font.pixelSize: 14 * scaleFactor
            color: Theme.accentText
        }
    }

    FocusTrap {
        atEnd: true
    }
}
