import QtQuick 2.15
import Orvane.Device 1.0
import "DeviceList"
import "Controls"
import "Theme"
import "Controls/TextSize.js" as TextSize

// The home page: the rows of the device list as a carousel (the selected row large in the centre
// card, its neighbours at the sides) over a strip of thumbnails. Advertisement rows (type 99) take
// their place in the same sequence. Selecting a row starts the profile manager and the firmware
// check for it; opening it starts the device session and shows the device page.
Item {
    id: homePage
    objectName: "homePage"

    property int currentIndex: -1
    // Follows the selection only: a rebuild of the list keeps the path of the row selected before.
    property string currentDevicePath: deviceModel && currentIndex >= 0 ? (deviceModel.get(currentIndex).devicePath || "") : ""
    property int reloadTrigger: 0
    property string stationName: ""
    property bool stationButtonShown: false
    // The device page to enter once the stored profile's write has ended.
    property var pendingEntry: null
    // Opening a device turns the Overview button off for the rest of this page's life.
    property bool overviewEnabled: true

    readonly property var deviceModel: device_list_HL ? device_list_HL.deviceModel : null
    readonly property int count: deviceModel ? deviceModel.count : 0
    readonly property int deviceRowCount: count - (device_list_HL && device_list_HL.ads ? device_list_HL.ads.adCount : 0)
    readonly property bool rowSelected: currentIndex >= 0 && currentIndex < count
    readonly property bool lightTheme: themeManager.currentTheme === "LightTheme.qml"
    readonly property var selectedRow: rowAt(currentIndex)
    readonly property bool adSelected: selectedRow.deviceType === 99

    function hasRow(index) {
        return deviceModel !== null && index >= 0 && index < deviceModel.count
    }

    function rowAt(index) {
        return hasRow(index) ? deviceModel.get(index) : ({})
    }

    function isAdRow(index) {
        return rowAt(index).deviceType === 99
    }

    // A row as the strip names it: the product's name, or the advertisement's title.
    function rowName(index) {
        var row = rowAt(index)
        if (!row.deviceName)
            return ""
        return row.deviceType === 99 ? row.deviceName : window.getProductName(row.deviceName)
    }

    // The part of a home picture its drawing takes, above the band the card writes the name in.
    readonly property rect pictureDrawingRect: Qt.rect(0, 0, 940, 422)
    readonly property int pictureCanvasWidth: 940
    readonly property int pictureCanvasHeight: 456

    // Home pictures are wider for their height than every place they are drawn in: sourceSize.width
    // alone decodes one at the size drawn (given a height too, a fitted picture is decoded to cover
    // its place). Qt cuts the picture after scaling it, so the cut is scaled with it.
    function pictureClip(drawnWidth) {
        var decoded = Math.round(drawnWidth)
        return Qt.rect(0, 0, decoded, Math.floor(pictureDrawingRect.height * decoded / pictureCanvasWidth))
    }

    function devicePicture(name, preview) {
        if (!name)
            return ""
        return "qrc:/Image/Device/" + device_list_HL.getDeviceImg(name) + "_" + window.getProdColorType(name)
                + (preview ? "_preview" : "") + ".png?t=" + reloadTrigger
    }

    // The level as the device reports it, shown with one "%"; nothing when unknown or impossible.
    function batteryText(value) {
        var text = value === undefined || value === null ? "" : String(value)
        var level = parseInt(text, 10)
        if (text === "" || isNaN(level) || level > 100)
            return ""
        return text.charAt(text.length - 1) === "%" ? text : text + "%"
    }

    function initialSelection() {
        currentIndex = deviceRowCount < 2 ? 0 : 1
    }

    function showStationButton() {
        stationButtonShown = InteractiveManager.hasStation(stationName)
    }

    function select(index) {
        currentIndex = index
        if (deviceModel)
            deviceModel.setCurrentIndex(currentIndex)
    }

    // The selection steps; none while no row is selected (a list change passes through -1).
    onCurrentIndexChanged: {
        if (!hasRow(currentIndex) || !device_manager_HL)
            return
        var row = rowAt(currentIndex)
        stationName = row.oldDeviceName || ""
        showStationButton()
        device_list_HL.currentIndex = currentIndex
        if (configure_Manager)
            configure_Manager.device.currentDeviceID = currentIndex
        device_manager_HL.unbindingSignal()
        if (configure_Manager)
            configure_Manager.initDevice(row)
        device_manager_HL.firmwareCheck.setProductSeries(device_list_HL.productSeries)
        device_manager_HL.firmwareCheck.firmwareUpdated = false
        device_manager_HL.firmwareCheck.dongleUpdated = false
        device_manager_HL.firmwareCheck.checkForUpdate(row)
        device_manager_HL.pages.checkIfOverviewBtnVisible(row.deviceType)
    }

    function enterDeviceModule() {
        switch_view.currentIndexID = 1
        switch_view.convertPage()
        device_manager_HL.pages.enterModuleID = 0
    }

    function enterDeviceLastModule() {
        switch_view.currentIndexID = 1
        switch_view.convertPage()
        device_manager_HL.pages.enterModuleID = device_manager_HL.pages.findLastModuleID()
    }

    // Opens the selected row; false when the session could not be opened.
    function openSession() {
        if (!hasRow(currentIndex) || isAdRow(currentIndex) || !device_manager_HL)
            return false
        deviceModel.setCurrentIndex(currentIndex)
        device_list_HL.setCurrentPath(currentDevicePath)
        return device_manager_HL.initDevice(rowAt(currentIndex))
    }

    function openDevice(enter) {
        if (!openSession())
            return
        if (device_list_HL.productSeries !== "Zizivivaz") {
            enter()
            return
        }
        if (!device_manager_HL.firmwareCheck.isDeviceResponsive && !device_manager_HL.firmwareCheck.retryGetDeviceVersion())
            return
        if (device_manager_HL.firmwareCheck.isForceUpgrade) {
            // The mouse's forced firmware update takes over; the device page is not entered.
            if (ms_set_manager && typeof ms_set_manager.getRemoteFWVersion === "function")
                ms_set_manager.getRemoteFWVersion()
            return
        }
        if (device_manager_HL.writeDeviceData())
            pendingEntry = enter
        else
            enter()
    }

    function openNewVersion() {
        overviewEnabled = false
        var type = selectedRow.deviceType
        openDevice(enterDeviceLastModule)
        if (type === 0 && kb_lighting_manager)
            kb_lighting_manager.isFirmUpgrade = true
        else if (type === 1 && ms_dpi_manager)
            ms_dpi_manager.isFirmUpgrade = true
    }

    function openStation() {
        if (!device_manager_HL)
            return
        device_manager_HL.pages.setStationEnter(true)
        if (openSession())
            enterDeviceModule()
    }

    function finishPendingEntry() {
        var enter = pendingEntry
        pendingEntry = null
        if (enter)
            enter()
    }

    function rebuildCard() {
        cardContent.active = false
        cardContent.active = true
    }

    Connections {
        target: device_list_HL
        function onDeviceListChanged() {
            if (device_manager_HL) {
                device_manager_HL.firmwareCheck.firmwareUpdated = false
                device_manager_HL.firmwareCheck.dongleUpdated = false
            }
            var path = homePage.currentDevicePath
            homePage.currentIndex = -1
            var found = -1
            var rows = homePage.deviceModel ? homePage.deviceModel.count : 0
            for (var i = 0; i < rows && found < 0; ++i) {
                if (homePage.rowAt(i).devicePath === path)
                    found = i
            }
            if (found >= 0)
                homePage.currentIndex = found
            else
                homePage.initialSelection()
            if (homePage.deviceModel)
                homePage.deviceModel.setCurrentIndex(homePage.currentIndex)
            homePage.rebuildCard()
            overviewLoader.close()
            if (rows === 0) {
                enterTip.visible = false
                homePage.stationName = ""
            } else {
                homePage.stationName = homePage.rowAt(homePage.currentIndex).oldDeviceName || ""
            }
            homePage.showStationButton()
        }
        function onDeviceImgChanged() {
            homePage.reloadTrigger += 1
            var row = homePage.rowAt(homePage.currentIndex)
            if (configure_Manager)
                configure_Manager.initDevice(row)
            if (device_manager_HL)
                device_manager_HL.firmwareCheck.checkForUpdate(row)
            homePage.stationName = row.oldDeviceName || ""
            homePage.showStationButton()
        }
    }

    Connections {
        target: device_manager_HL
        function onProgressChanged(progress) {
            if (progress === 100)
                homePage.finishPendingEntry()
        }
        function onErrorOccur() { homePage.finishPendingEntry() }
    }

    Connections {
        target: config_set_HL
        function onHomepageAdDisplayChanged() {
            const ads = device_list_HL.ads
            if (config_set_HL.homepageAdDisplay) {
                if (ads)
                    ads.fetch()
            } else {
                if (ads)
                    ads.clear()
                homePage.initialSelection()
                homePage.deviceModel.setCurrentIndex(homePage.currentIndex)
            }
        }
    }

    Component.onCompleted: initialSelection()

    // --- Upper area: the carousel -------------------------------------------------------------

    Item {
        id: upperArea
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: parent.height * 0.7

        SideArea {
            id: leftArea
            objectName: "leftArea"
            anchors.left: parent.left
            anchors.leftMargin: 20 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            rowIndex: homePage.currentIndex - 1
            accessibleName: qsTr("Previous: %1").arg(homePage.rowName(rowIndex))
            visible: homePage.rowSelected && homePage.currentIndex > 0
            normalIcon: Theme.device_left_normal
            hoverIcon: Theme.device_left_hover
            pressedIcon: Theme.device_left_clicked
            onActivated: {
                if (homePage.currentIndex > 0)
                    homePage.select(homePage.currentIndex - 1)
            }
        }

        SideArea {
            id: rightArea
            objectName: "rightArea"
            mirrored: true
            anchors.right: parent.right
            anchors.rightMargin: 20 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            rowIndex: homePage.currentIndex + 1
            accessibleName: qsTr("Next: %1").arg(homePage.rowName(rowIndex))
            visible: homePage.rowSelected && homePage.currentIndex < homePage.count - 1
            normalIcon: Theme.device_Right_normal
            hoverIcon: Theme.device_Right_hover
            pressedIcon: Theme.device_Right_clicked
            onActivated: {
                if (homePage.currentIndex < homePage.count - 1)
                    homePage.select(homePage.currentIndex + 1)
            }
        }

        Rectangle {
            id: card
            objectName: "centreCard"
            anchors.centerIn: parent
            width: 736 * scaleFactor
            height: 542 * scaleFactor
            radius: 44 * scaleFactor
            color: Theme.color7

            Loader {
                id: cardContent
                anchors.fill: parent
                sourceComponent: homePage.count > 0 ? deviceView : emptyView
            }

            AdCarousel {
                id: carousel
                objectName: "adCarousel"
                anchors.fill: parent
                z: 3
                visible: homePage.adSelected
                running: homePage.adSelected
                imageUrls: homePage.adSelected ? (homePage.selectedRow.imageUrls || []) : []
                jumpUrls: homePage.adSelected ? (homePage.selectedRow.jumpUrls || []) : []
            }

            Rectangle {
                id: newVersionButton
                objectName: "newVersionButton"
                z: 4
                visible: !!device_manager_HL && (device_manager_HL.firmwareCheck.firmwareUpdated || device_manager_HL.firmwareCheck.dongleUpdated)
                         && homePage.count > 0
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: 20 * scaleFactor
                height: 34 * scaleFactor
                width: newVersionText.x + newVersionText.implicitWidth + 12 * scaleFactor
                radius: 30 * scaleFactor
                color: Theme.color7
                border.color: newVersionArea.pressed ? Theme.funcColor19 : Theme.funcColor5
                // From the keyboard as from the mouse, named by its words.
                activeFocusOnTab: visible
                Accessible.role: Accessible.Button
                Accessible.name: newPillText.text + " " + newVersionText.text
                Accessible.onPressAction: homePage.openNewVersion()
                Keys.onSpacePressed: homePage.openNewVersion()
                Keys.onReturnPressed: homePage.openNewVersion()
                Keys.onEnterPressed: homePage.openNewVersion()
                FocusRing {}
                // A word, not a picture of one: it reads whole in every language.
                Rectangle {
                    id: newPill
                    objectName: "newPill"
                    x: 12 * scaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(28 * scaleFactor, newPillText.implicitWidth + 12 * scaleFactor)
                    height: 16 * scaleFactor
                    radius: height / 2
                    color: newVersionArea.pressed ? Theme.funcColor19
                         : newVersionArea.containsMouse ? Theme.funcColor5 : Theme.funcColor4
                    Text {
                        id: newPillText
                        anchors.centerIn: parent
                        text: qsTr("NEW")
                        font.pixelSize: 12 * scaleFactor
                        font.bold: true
                        color: Theme.universalBlack
                    }
                }
                Text {
                    id: newVersionText
                    x: newPill.x + newPill.width + 4 * scaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("New version")
                    font.pixelSize: 14 * scaleFactor
                    // The pill carries the orange; the words read on the card in both themes.
                    color: Theme.warnText
                }
                MouseArea {
                    id: newVersionArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: homePage.openNewVersion()
                }
            }

            Rectangle {
                id: stationButton
                objectName: "stationButton"
                z: 4
                visible: homePage.stationButtonShown && homePage.count > 0
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.margins: 20 * scaleFactor
                width: 188 * scaleFactor
                height: 84 * scaleFactor
                radius: 24 * scaleFactor
                color: Theme.primary9
                Image {
                    objectName: "stationPicture"
                    x: 12 * scaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    width: 76 * scaleFactor
                    height: 56 * scaleFactor
                    fillMode: Image.PreserveAspectFit
                    sourceSize.width: width
                    sourceClipRect: homePage.pictureClip(width)
                    // Drawn for a small place: its edge stays a line.
                    source: homePage.stationButtonShown ? homePage.devicePicture(homePage.stationName, true) : ""
                }
                Column {
                    x: 96 * scaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4 * scaleFactor
                    Text {
                        width: 85 * scaleFactor
                        wrapMode: Text.WordWrap
                        text: homePage.stationName + " " + qsTr("station")
                        font.pixelSize: 14 * scaleFactor
                        color: stationArea.containsMouse ? Theme.accentText : Theme.neutral0
                    }
                    Image {
                        width: 16 * scaleFactor
                        height: 16 * scaleFactor
                        sourceSize: Qt.size(width, height)
                        source: "qrc:/Image/Icon/click_here.svg"
                    }
                }
                MouseArea {
                    id: stationArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: homePage.openStation()
                }
            }
        }

        Rectangle {
            id: overviewButton
            objectName: "overviewButton"
            visible: !!device_manager_HL && device_manager_HL.pages.visible && homePage.rowSelected && !homePage.adSelected
            enabled: homePage.overviewEnabled
            z: 4
            anchors.right: card.right
            anchors.bottom: card.bottom
            anchors.margins: 20 * scaleFactor
            height: 34 * scaleFactor
            width: overviewText.implicitWidth + (20 + 28) * scaleFactor
            radius: 30 * scaleFactor
            color: !enabled ? Theme.backgroundColor
                 : overviewArea.pressed ? Theme.auxiliaryColor : Theme.themeOneColor9
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: overviewText.text
            Accessible.focusable: true
            Accessible.onPressAction: overviewLoader.openFor(homePage.selectedRow.deviceType)
            Keys.onSpacePressed: overviewLoader.openFor(homePage.selectedRow.deviceType)
            Keys.onReturnPressed: overviewLoader.openFor(homePage.selectedRow.deviceType)
            Keys.onEnterPressed: overviewLoader.openFor(homePage.selectedRow.deviceType)

            FocusRing {}
            Image {
                x: 12 * scaleFactor
                anchors.verticalCenter: parent.verticalCenter
                width: 20 * scaleFactor
                height: 20 * scaleFactor
                sourceSize: Qt.size(width, height)
                source: !overviewButton.enabled ? "qrc:/Image/Icon/overview_disabled.svg"
                      : overviewArea.pressed ? "qrc:/Image/Icon/overview_pressed.svg"
                      : overviewArea.containsMouse ? Theme.overviewIconHovered
                      : Theme.overviewIcon
            }
            Text {
                id: overviewText
                x: 36 * scaleFactor
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Overview")
                font.pixelSize: 16 * scaleFactor
                color: !overviewButton.enabled ? Theme.color5
                     : overviewArea.pressed ? Theme.color7 : Theme.accentText
            }
            MouseArea {
                id: overviewArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: overviewLoader.openFor(homePage.selectedRow.deviceType)
            }
        }

        // Follows the pointer over the card at (+10, +20), kept inside the card; beside the card
        // rather than in it, so that it passes over the Overview button too.
        Rectangle {
            id: enterTip
            objectName: "enterTip"
            visible: false
            z: 5
            height: 26 * scaleFactor
            width: tipText.implicitWidth + 20
            radius: 8 * scaleFactor
            color: Theme.accent1
            Text {
                id: tipText
                anchors.centerIn: parent
                text: qsTr("Click to enter")
                font.pixelSize: 12 * scaleFactor
                color: Theme.neutral10
            }
            // x and y in the card's coordinates.
            function show(x, y) {
                enterTip.x = card.x + Math.max(0, Math.min(x + 10, card.width - width))
                enterTip.y = card.y + Math.max(0, Math.min(y + 20, card.height - height))
                enterTip.visible = !homePage.adSelected
            }
        }

        Text {
            objectName: "reconnectHint"
            visible: homePage.count === 0
            anchors.top: card.bottom
            anchors.topMargin: 72 * scaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            width: 590 * scaleFactor
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Device not detected, please reconnect or go to the upper right corner [Settings-Receiver Pairing-Perform Pairing Recognition]")
            font.pixelSize: 18 * scaleFactor
            font.bold: true
            color: Theme.color1
        }
    }

    Component {
        id: deviceView
        Item {
            Image {
                id: picture
                objectName: "devicePicture"
                anchors.centerIn: parent
                width: 636 * scaleFactor
                height: 442 * scaleFactor
                fillMode: Image.PreserveAspectFit
                // Decoded at the size drawn (see pictureClip): the pictures are larger than the card.
                sourceSize.width: width
                source: homePage.adSelected ? "" : homePage.devicePicture(homePage.selectedRow.deviceName)
            }
            // The model's name under its drawing, as text in the theme's colours: it reads at
            // 4.5:1 in both themes, where the grey the pictures once wrote it in did not.
            ElidedText {
                objectName: "deviceName"
                readonly property real drawingBottom: picture.y + (picture.height - picture.paintedHeight) / 2
                                                      + picture.paintedHeight * homePage.pictureDrawingRect.height
                                                        / homePage.pictureCanvasHeight
                visible: !homePage.adSelected && picture.status === Image.Ready
                anchors.horizontalCenter: parent.horizontalCenter
                y: drawingBottom
                width: Math.min(implicitWidth, parent.width - 80 * scaleFactor)
                horizontalAlignment: Text.AlignHCenter
                text: homePage.rowName(homePage.currentIndex)
                font.family: fontManager.item.oppoSansB.name
                font.pixelSize: 16 * scaleFactor
                font.bold: true
                color: Theme.color5
            }
            // The card opens the device: by a click, or by Space or Enter once Tab is on it.
            ClickArea {
                objectName: "devicePictureArea"
                anchors.fill: parent
                accessibleName: qsTr("Open %1").arg(homePage.rowName(homePage.currentIndex))
                accessibleRole: Accessible.Button
                ringRadius: card.radius
                // An advertisement opens nothing: no button then (a MouseArea's own enabled would
                // leave a screen reader a button that does nothing).
                visible: !homePage.adSelected
                hoverEnabled: true
                // A window shown under a pointer that has not moved yet gets an enter without a
                // place (infinite, or outside the card): the tip waits for the first move then.
                onEntered: {
                    if (contains(Qt.point(mouseX, mouseY)))
                        enterTip.show(mouseX, mouseY)
                }
                onExited: enterTip.visible = false
                onPositionChanged: enterTip.show(mouse.x, mouse.y)
                onClicked: {
                    homePage.overviewEnabled = false
                    homePage.openDevice(homePage.enterDeviceModule)
                }
            }
        }
    }

    Component {
        id: emptyView
        Item {
            Image {
                x: 278 * scaleFactor
                y: 160 * scaleFactor
                width: 180 * scaleFactor
                height: 180 * scaleFactor
                sourceSize: Qt.size(width, height)
                source: Theme.nodelected
            }
            Text {
                objectName: "notDetected"
                x: 278 * scaleFactor + (180 * scaleFactor - width) / 2
                y: (160 + 180 + 16) * scaleFactor
                text: qsTr("Device not detected, please try again")
                font.pixelSize: 14 * scaleFactor
                color: Theme.color4
            }
        }
    }

    // --- Lower area: the thumbnails ------------------------------------------------------------

    Item {
        id: strip
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: upperArea.bottom
        anchors.bottom: parent.bottom

        Timer {
            id: clickTimer
            property int row: -1
            interval: 200
            onTriggered: homePage.select(row)
        }

        Flickable {
            id: thumbnails
            objectName: "thumbnails"
            anchors.top: parent.top
            anchors.topMargin: 80 * scaleFactor
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, tiles.width)
            contentWidth: tiles.width
            contentHeight: tiles.height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Row {
                id: tiles
                spacing: 40 * scaleFactor

                Repeater {
                    id: tileRow
                    model: homePage.deviceModel

                    delegate: Item {
                        id: tile
                        objectName: "thumbnail_" + index
                        readonly property bool isAd: model._deviceType === 99
                        readonly property bool selected: index === homePage.currentIndex
                        readonly property bool showsBattery: !isAd && [4, 5, 6].indexOf(model._deviceType) < 0
                        readonly property bool reportsLevel: (model._connectType === "wireless" || model._connectType === "ble"
                                                              || model._oldDeviceType === 5 || model._oldDeviceType === 6)
                                                             && model._batteryStatus === 1
                        readonly property string batteryLevel: reportsLevel ? homePage.batteryText(model._batteryValue) : ""
                        readonly property bool charging: !reportsLevel && (model._batteryStatus === 2 || model._batteryStatus === 3
                                                                           || model._connectType === "wired")
                        // The device as a screen reader names it: with the battery the tile shows.
                        readonly property string spokenName: {
                            var name = window.getProductName(model._deviceName)
                            if (!tile.showsBattery)
                                return name
                            if (tile.batteryLevel !== "")
                                return qsTr("%1, battery %2").arg(name).arg(tile.batteryLevel)
                            // The mark stands for charging, or for the cable of a wired device.
                            if (!tile.charging)
                                return name
                            return model._batteryStatus === 2 || model._batteryStatus === 3
                                    ? qsTr("%1, charging").arg(name) : qsTr("%1, wired").arg(name)
                        }
                        width: 120 * scaleFactor
                        height: 120 * scaleFactor

                        // From the keyboard: Space selects the device, Enter opens it, as a click
                        // and a double click do. A screen reader hears a button named by the device.
                        function open() {
                            homePage.select(index)
                            if (!tile.isAd)
                                homePage.openDevice(homePage.enterDeviceModule)
                        }
                        activeFocusOnTab: true
                        Accessible.role: Accessible.Button
                        Accessible.name: tile.isAd ? model._deviceName : tile.spokenName
                        Accessible.description: tile.isAd ? model._subTitle : ""
                        Accessible.focusable: true
                        Accessible.selectable: true
                        Accessible.selected: tile.selected
                        Accessible.onPressAction: tile.open()
                        Keys.onSpacePressed: homePage.select(index)
                        Keys.onReturnPressed: tile.open()
                        Keys.onEnterPressed: tile.open()
                        // The arrows move along the row.
                        Keys.onLeftPressed: if (index > 0) tileRow.itemAt(index - 1).forceActiveFocus(Qt.BacktabFocusReason)
                        Keys.onRightPressed: if (index < tileRow.count - 1) tileRow.itemAt(index + 1).forceActiveFocus(Qt.TabFocusReason)

                        // Inside the tile: the row clips what lies beyond it.
                        FocusRing { controlRadius: 12 * scaleFactor; gap: -2 }

                        Column {
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 4 * scaleFactor

                            Image {
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 110 * scaleFactor
                                height: 56 * scaleFactor
                                fillMode: Image.PreserveAspectFit
                                sourceSize: Qt.size(width, height)
                                source: tile.isAd ? (homePage.lightTheme ? model._imageSource : model._imageSourceDark)
                                      : !model._typeImageSource ? ""
                                      : model._typeImageSource + (tile.selected ? "2" : tileArea.containsMouse ? "1" : "0")
                                        + (homePage.lightTheme ? "_day.png" : "_dark.png")
                            }
                            // A long name ends in "…" within the tile, whole in its tool tip.
                            ElidedText {
                                objectName: "thumbnailName"
                                width: tile.width
                                // The tile's own area takes the pointer.
                                toolTipShown: truncated && tileArea.containsMouse
                                horizontalAlignment: Text.AlignHCenter
                                text: tile.isAd ? model._deviceName + "\n" + model._subTitle : window.getProductName(model._deviceName)
                                font.pixelSize: 12 * scaleFactor
                                font.family: fontManager.item.oppoSansB.name
                                font.bold: tile.selected
                                color: tile.isAd ? Theme.accentText : Theme.color1
                            }
                            Image {
                                objectName: "batteryFrame"
                                // The ground of the level and the charging mark, which carry the meaning.
                                property bool decorative: true
                                // An empty frame would read as a flat battery: without a level or
                                // the charging mark there is nothing to show.
                                visible: tile.showsBattery && (tile.batteryLevel !== "" || tile.charging)
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 51 * scaleFactor
                                height: 16 * scaleFactor
                                source: Theme.max_bettary
                                Text {
                                    objectName: "batteryText"
                                    anchors.centerIn: parent
                                    visible: tile.reportsLevel
                                    text: tile.batteryLevel
                                    // The level keeps 9 px in a small window.
                                    font.pixelSize: TextSize.scaled(10, scaleFactor)
                                    color: Theme.color1
                                }
                                Image {
                                    objectName: "chargingMark"
                                    anchors.centerIn: parent
                                    visible: tile.charging
                                    width: 20 * scaleFactor
                                    height: 10 * scaleFactor
                                    sourceSize: Qt.size(width, height)
                                    source: Theme.charging
                                }
                            }
                        }

                        MouseArea {
                            id: tileArea
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: {
                                if (clickTimer.running && clickTimer.row === index) {
                                    // A double click opens the row; the first click's selection still follows.
                                    if (!tile.isAd) {
                                        homePage.select(index)
                                        homePage.openDevice(homePage.enterDeviceModule)
                                    }
                                    return
                                }
                                clickTimer.row = index
                                clickTimer.restart()
                            }
                        }
                    }
                }
            }
        }
    }

    // Over the whole page (its failure mask dims everything); the pop-up sits on the centre card.
    // Made at the first use: most visits to the home page never open it. Named by its file, as
    // naming the type would load it, with the panels of every family and the pop-up controls they
    // use, with the scene.
    Loader {
        id: overviewLoader
        objectName: "homeOverview"
        anchors.fill: parent
        z: 10
        active: false

        function openFor(type) {
            if (!active) {
                active = true
                setSource("qrc:/Component/Overview/OverviewPopup.qml", {
                              "cardItem": card,
                              "stripItem": thumbnails,
                              "picture": Qt.binding(function () {
                                  return homePage.adSelected ? "" : homePage.devicePicture(
                                                                   homePage.selectedRow.deviceName)
                              }),
                              "isSingleModule_": Qt.binding(function () {
                                  return !homePage.stationButtonShown
                              })
                          })
            }
            item.openFor(type)
        }

        function close() {
            if (item)
                item.close()
        }
    }
}
