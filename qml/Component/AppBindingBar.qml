import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Theme"
import "ProfileText.js" as ProfileText
import "../Controls"

// "Games and Apps": the programs with the profiles bound to them. A profile tile dragged from the
// page above and released over a program binds it for the current device.
ConfigItem {
    id: bar

    // The profile page, which holds the drag state.
    property Item page
    // The application tile under the pointer, whose bindings the hover list shows.
    property Item hoveredTile: null

    // The row of the application tile at a point of this bar, or -1.
    function tileAt(point) {
        var at = bar.mapToItem(apps, point.x, point.y)
        if (at.x < 0 || at.y < 0 || at.x >= apps.width || at.y >= apps.height)
            return -1
        return apps.indexAt(at.x + apps.contentX, at.y + apps.contentY)
    }

    // Moves the list one tile on; after the last it starts again from the first.
    function next() {
        if (apps.currentIndex < apps.count - 1)
            apps.currentIndex += 1
        apps.positionViewAtIndex(apps.currentIndex, ListView.Beginning)
    }

    visible: Qt.platform.os !== "osx"
    title: qsTr("Games and Apps")
    note: typeof appmanager !== "undefined" && appmanager && appmanager.trackingAvailable
          ? "" : qsTr("Switching by application is not available in this session")

    Rectangle {
        objectName: "addApp"
        anchors.right: parent.right
        y: -42 * scaleFactor
        width: Math.max(68 * scaleFactor, addRow.implicitWidth + 24 * scaleFactor)
        height: 30 * scaleFactor
        radius: height / 2
        color: addArea.pressed ? Theme.themeOneColor8 : addArea.containsMouse ? Theme.themeOneColor9 : Theme.backgroundColor

        Row {
            id: addRow
            anchors.centerIn: parent
            spacing: 4 * scaleFactor

            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: 12 * scaleFactor
                height: 12 * scaleFactor
                sourceSize: Qt.size(width, height)
                source: "qrc:/Image/Profile/plus.svg"
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("add")
                font.family: fontManager.item.oppoSansM.name
                font.pixelSize: 14 * scaleFactor
                color: Theme.accentText
            }
        }

        ClickArea {
            id: addArea
            objectName: "buttonArea"
            anchors.fill: parent
            hoverEnabled: true
            accessibleRole: Accessible.Button
            accessibleName: qsTr("Add program")
            ringRadius: parent.radius
            onClicked: configure_Manager.apps.addGameAppFromFile()
        }
    }

    ListView {
        id: apps
        objectName: "appList"
        width: parent.width - 64 * scaleFactor
        height: 160 * scaleFactor
        orientation: ListView.Horizontal
        spacing: 10 * scaleFactor
        clip: true
        currentIndex: -1
        highlightFollowsCurrentItem: false
        boundsBehavior: Flickable.StopAtBounds
        model: configure_Manager ? configure_Manager.apps.appModel : null
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Programs")

        // Space on a program binds the profile taken with the keyboard to it.
        RovingFocus {
            objectName: "programFocus"
            label: apps.Accessible.name
            ringRadius: 14 * scaleFactor
            accepts: function(item) { return item.objectName.indexOf("appTile") === 0 }
            nameOf: function(item) { return item.appName }
            onActivated: function(item) {
                if (bar.page && bar.page.keyboardBinding)
                    bar.page.bindTo(item.row)
            }
            onCurrentChanged: if (current) apps.positionViewAtIndex(current.row, ListView.Contain)
            // Made before the tiles, among them: ahead of their own buttons in the Tab order.
            parent: apps.contentItem
            Keys.onShortcutOverride: if (bar.page) bar.page.escapeOverride(event)
            Keys.onEscapePressed: {
                if (bar.page)
                    bar.page.putDown(event)
                else
                    event.accepted = false
            }
        }

        // The last index is never kept: the next press goes back to the first tile.
        onCurrentIndexChanged: {
            if (count > 0 && currentIndex === count - 1)
                currentIndex = 0
        }

        delegate: Item {
            id: tile

            readonly property var bindings: model.config
            readonly property int bindingCount: strip.count
            readonly property int row: index
            readonly property string appName: model.appName

            objectName: "appTile" + index
            width: 160 * scaleFactor
            height: 160 * scaleFactor

            MouseArea {
                id: hoverArea
                objectName: "hoverArea"
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
                onEntered: {
                    if (bar.page && bar.page.inButton)
                        bar.page.bindTo(index)
                }
                onContainsMouseChanged: {
                    if (containsMouse)
                        bar.hoveredTile = tile
                    else if (bar.hoveredTile === tile)
                        bar.hoveredTile = null
                }

                Rectangle {
                    anchors.fill: parent
                    radius: 14 * scaleFactor
                    color: Theme.color7
                    border.width: 3 * scaleFactor
                    border.color: Theme.neutral9
                    clip: true

                    Image {
                        anchors.centerIn: parent
                        width: 75 * scaleFactor
                        height: 75 * scaleFactor
                        sourceSize: Qt.size(width, height)
                        source: model.appIcon ? "data:image/png;base64," + model.appIcon : ""
                    }

                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: parent.border.width
                        radius: parent.radius
                        color: Theme.funcColor15
                        opacity: 0.7
                    }

                    ElidedText {
                        objectName: "appName"
                        anchors.centerIn: parent
                        width: parent.width - 16 * scaleFactor
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        text: ProfileText.shortened(model.appName, 12, 8)
                        font.family: fontManager.item.oppoSansB.name
                        font.pixelSize: 14 * scaleFactor
                        color: Theme.universalWhite
                    }
                }

                Row {
                    objectName: "bindingStrip"
                    visible: tile.bindingCount > 0
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 116 * scaleFactor
                    spacing: 12 * scaleFactor

                    Repeater {
                        id: strip
                        model: tile.bindings

                        delegate: Image {
                            width: (model.deviceType === 0 ? 28 : 18) * scaleFactor
                            height: (model.deviceType === 0 ? 20 : 24) * scaleFactor
                            sourceSize: Qt.size(width, height)
                            source: model.deviceType === 0 ? "qrc:/Image/TitleView/configure_keyboard_img.svg"
                                                           : "qrc:/Image/TitleView/configure_mouse.svg"
                        }
                    }
                }

                Image {
                    objectName: "detailsButton"
                    visible: tile.bindingCount > 0
                    x: 8 * scaleFactor
                    y: 8 * scaleFactor
                    width: 24 * scaleFactor
                    height: 24 * scaleFactor
                    sourceSize: Qt.size(width, height)
                    source: "qrc:/Image/Profile/details.svg"

                    ClickArea {
                        objectName: "buttonArea"
                        anchors.fill: parent
                        accessibleRole: Accessible.Button
                        accessibleName: qsTr("Bindings of %1").arg(tile.appName)
                        ringRadius: width / 2
                        onActiveFocusChanged: if (activeFocus) apps.positionViewAtIndex(index, ListView.Contain)
                        onClicked: {
                            configure_Manager.apps.subConfigModel = tile.bindings
                            configure_Manager.apps.appID = index
                            bar.page.detailsBtnClicked()
                        }
                    }
                }

                Image {
                    objectName: "deleteButton"
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 8 * scaleFactor
                    width: 24 * scaleFactor
                    height: 24 * scaleFactor
                    sourceSize: Qt.size(width, height)
                    source: "qrc:/Image/Profile/app_delete.svg"

                    ClickArea {
                        objectName: "buttonArea"
                        anchors.fill: parent
                        accessibleRole: Accessible.Button
                        accessibleName: qsTr("Delete %1").arg(tile.appName)
                        ringRadius: width / 2
                        onActiveFocusChanged: if (activeFocus) apps.positionViewAtIndex(index, ListView.Contain)
                        onClicked: bar.page.deleteGameAppConfirm(index)
                    }
                }
            }

        }
    }

    // No program yet: the empty row says how to add one.
    Text {
        objectName: "noAppsText"
        visible: apps.count === 0
        anchors.verticalCenter: apps.verticalCenter
        width: apps.width
        wrapMode: Text.WordWrap
        text: qsTr("No programs yet. Press \u201c%1\u201d to choose one, then drag a profile onto it.").arg(qsTr("add"))
        font.family: fontManager.item.oppoSansM.name
        font.pixelSize: 14 * scaleFactor
        color: Theme.color3
    }

    // The hovered program's bindings, beside its tile (above it they covered the bar's title). It
    // lives here, not in the clipped list, and under the page's masks, not in the window's overlay.
    Rectangle {
        id: hoverList
        objectName: "bindingPopup"

        readonly property point tileAt: bar.hoveredTile ? bar.hoveredTile.mapToItem(hoverList.parent, 0, 0)
                                                        : Qt.point(0, 0)

        visible: bar.hoveredTile !== null && bar.hoveredTile.bindingCount > 0
        z: 2
        x: tileAt.x + 168 * scaleFactor + width <= parent.width ? tileAt.x + 168 * scaleFactor
                                                               : tileAt.x - width - 8 * scaleFactor
        y: tileAt.y
        width: 218 * scaleFactor
        height: rows.height + 24 * scaleFactor
        radius: 16 * scaleFactor
        color: Theme.color7
        border.width: 1
        border.color: Theme.tipBorder

        Column {
            id: rows
            x: 12 * scaleFactor
            y: 12 * scaleFactor
            spacing: 8 * scaleFactor

            Repeater {
                model: bar.hoveredTile ? bar.hoveredTile.bindings : null

                delegate: Row {
                    spacing: 8 * scaleFactor

                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: (model.deviceType === 0 ? 28 : 18) * scaleFactor
                        height: (model.deviceType === 0 ? 20 : 24) * scaleFactor
                        sourceSize: Qt.size(width, height)
                        source: model.deviceType === 0 ? "qrc:/Image/TitleView/configure_keyboard_grey.svg"
                                                       : "qrc:/Image/TitleView/configure_mouse_grey.svg"
                    }

                    ElidedText {
                        width: 75 * scaleFactor
                        anchors.verticalCenter: parent.verticalCenter
                        text: window.getProductName(model.deviceName)
                        elide: Text.ElideRight
                        font.family: fontManager.item.oppoSansM.name
                        font.pixelSize: 12 * scaleFactor
                        color: Theme.color2
                    }

                    ElidedText {
                        width: 90 * scaleFactor
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTranslate("ConfigureManager", model.configName)
                        elide: Text.ElideRight
                        font.family: fontManager.item.oppoSansM.name
                        font.pixelSize: 12 * scaleFactor
                        color: Theme.color5
                    }
                }
            }
        }
    }

    Image {
        objectName: "nextButton"
        anchors.right: parent.right
        anchors.verticalCenter: apps.verticalCenter
        width: 48 * scaleFactor
        height: 48 * scaleFactor
        sourceSize: Qt.size(width, height)
        source: nextArea.pressed ? "qrc:/Image/Profile/next_pressed.svg"
              : nextArea.containsMouse ? "qrc:/Image/Profile/next_hover.svg" : "qrc:/Image/Profile/next.svg"

        // The mouse moves on at the press; the keyboard's click has no press.
        ClickArea {
            id: nextArea
            objectName: "buttonArea"
            anchors.fill: parent
            hoverEnabled: true
            accessibleRole: Accessible.Button
            accessibleName: qsTr("Next program")
            ringRadius: width / 2
            onPressed: bar.next()
            onClicked: {
                if (!mouse)
                    bar.next()
            }
        }
    }
}
