import QtQuick 2.15
import QtQuick.Window 2.15
import "../Controls"
import "../Component"
import "../Theme"
import "CrossScreen"

// Module 50: LAN or offline mode, the cross-screen and clipboard switches, the mouse's PCs left to
// right with their exchange buttons, the two-page guide, and the strip shown at a screen edge.
Item {
    id: page
    objectName: "msCrossScreenPage"

    property int pageIndex: 0
    // Null until a mouse session publishes it, and again once the session ends.
    readonly property var manager: typeof ms_crossScreen_manager !== "undefined" ? ms_crossScreen_manager : null
    readonly property bool hasManager: !!manager
    readonly property bool lanMode: !!manager && manager.isLanMode
    readonly property bool chinese: lang_HL.optLanguageName === "中文(简体)"
    readonly property string mediumFont: typeof fontManager !== "undefined" && fontManager.item
                                         ? fontManager.item.oppoSansM.name : ""
    readonly property color textColor: Theme.crossText
    // Computers of the mouse not paired ({fingerprint, name, address, state, code, initiatedHere,
    // peerConfirmed, lastOutcome}), the paired ones, and how the last attempts ended.
    readonly property var pairingRequests: manager && manager.pairing.pairingRequests ? manager.pairing.pairingRequests : []
    readonly property var pairedComputers: manager && manager.pairing.pairedComputers ? manager.pairing.pairedComputers : []
    readonly property var endedAttempts: manager && manager.pairing.endedAttempts ? manager.pairing.endedAttempts : ({})
    // Computers whose request this page has put before the user already, so that a pop-up opens by
    // itself once for each time another computer asks.
    property var offeredRequests: ({})
    property bool completed: false

    anchors.fill: parent

    function loadInfo() {
        if (!hasManager || device_manager_HL.pages.pageIndex !== pageIndex)
            return
        manager.loadInfo()
    }

    // The toggles show what the manager holds, whatever the manager made of the user's click.
    function rebind() {
        clipboardToggle.checked = Qt.binding(function () { return !!page.manager && page.manager.isClipboardEnabled })
        crossScreenToggle.checked = Qt.binding(function () { return !!page.manager && page.manager.isCrossScreenEnabled })
    }

    function clipboardToggled(on) {
        if (hasManager) {
            if (on) {
                if (!manager.isCrossScreenEnabled)
                    manager.setIsCrossScreenEnabled(true)
                manager.setIsClipboardEnabled(true)
            } else {
                manager.setIsClipboardEnabled(false)
            }
        }
        rebind()
    }

    function crossScreenToggled(on) {
        if (hasManager) {
            if (!on && manager.isClipboardEnabled)
                manager.setIsClipboardEnabled(false)
            manager.setIsCrossScreenEnabled(on)
            // With one computer in the mouse's order the manager keeps it off: say why.
            if (on && !manager.isCrossScreenEnabled)
                refusalTimer.restart()
        }
        rebind()
    }

    function swapAt(index) {
        console.log("swap devices at index:", index)
        if (hasManager)
            manager.swapDevices(index, index + 1)
    }

    function chooseMode(lan) {
        console.log(lan ? "切换到 局域网 模式" : "切换到 离线 模式")
        if (hasManager)
            manager.setIsLanMode(lan)
    }

    function showStrip(x, y, width, height) {
        switchWindow.x = x
        switchWindow.y = y
        switchWindow.width = width
        switchWindow.height = height
        switchWindow.show()
    }

    // The line under a computer's tile: paired, or where its pairing stands.
    function tileText(state) {
        switch (state) {
        case "paired":
            return qsTr("Paired")
        case "wantsToPair":
            return qsTr("Wants to pair")
        case "connecting":
            return qsTr("Pairing…")
        case "asking":
            return qsTr("Asks to pair")
        case "confirming":
            return qsTr("Compare the codes")
        case "waiting":
            return qsTr("Waiting for confirmation")
        case "needsNewer":
            return qsTr("Needs a newer Orvane to pair")
        default:
            return ""
        }
    }

    function requestFor(fingerprint) {
        for (var i = 0; i < pairingRequests.length; ++i) {
            if (pairingRequests[i].fingerprint === fingerprint)
                return pairingRequests[i]
        }
        return null
    }

    // Another computer's attempt that shows its digits here: this user is asked.
    function asks(request) {
        return request.state === "confirming" && !request.initiatedHere
    }

    function showPairing(fingerprint) {
        offeredRequests[fingerprint] = true
        pairingPop.fingerprint = fingerprint
        pairingPop.open()
    }

    // The guide's two pages open one from the other: once neither shows (Escape, confirm, a click
    // beside), the keyboard goes back to the button that opened the guide, not to whatever the
    // page it left had last.
    function guideClosed() {
        Qt.callLater(function() {
            if (guideFirst.opened || guideSecond.opened || !instructionsArea.visible)
                return
            var window = page.Window.window
            var focused = window ? window.activeFocusItem : null
            if (!focused || focused === window.contentItem || !focused.visible)
                instructionsArea.forceActiveFocus(Qt.OtherFocusReason)
        })
    }

    // "Pair…": an attempt starts, and the pop-up follows it.
    function startPairing(fingerprint) {
        if (hasManager)
            manager.pairing.startPairing(fingerprint)
        showPairing(fingerprint)
    }

    function cancelPairing(fingerprint) {
        if (hasManager)
            manager.pairing.cancelPairing(fingerprint)
    }

    // Texts of a computer's chip, by where its pairing stands.
    function requestLabel(request) {
        switch (request.state) {
        case "connecting":
            return qsTr("Pairing with %1…").arg(request.name)
        case "confirming":
            return request.initiatedHere ? qsTr("Compare the code with %1").arg(request.name)
                                         : qsTr("%1 asks to pair").arg(request.name)
        case "waiting":
            return qsTr("Waiting for %1 to confirm").arg(request.name)
        case "needsNewer":
            return qsTr("%1 needs a newer Orvane to pair").arg(request.name)
        default:
            return qsTr("%1 wants to pair").arg(request.name)
        }
    }

    function requestAction(request) {
        switch (request.state) {
        case "connecting":
        case "waiting":
            return qsTr("Cancel")
        case "confirming":
            return qsTr("Compare codes…")
        case "needsNewer":
            return ""
        default:
            return qsTr("Pair…")
        }
    }

    function requestActivated(request) {
        if (request.state === "connecting" || request.state === "waiting")
            cancelPairing(request.fingerprint)
        else if (request.state === "confirming")
            showPairing(request.fingerprint)
        else if (request.state === "wantsToPair")
            startPairing(request.fingerprint)
    }

    // A computer that asks while the page is shown opens the pop-up by itself, once each time.
    onPairingRequestsChanged: {
        var asking = ({})
        for (var i = 0; i < pairingRequests.length; ++i) {
            if (asks(pairingRequests[i]))
                asking[pairingRequests[i].fingerprint] = true
        }
        for (var offered in offeredRequests) {
            if (!asking[offered] && !(pairingPop.opened && pairingPop.fingerprint === offered))
                delete offeredRequests[offered]
        }
        if (!completed || pairingPop.opened || !lanMode)
            return
        for (var fingerprint in asking) {
            if (!offeredRequests[fingerprint]) {
                showPairing(fingerprint)
                return
            }
        }
    }

    // A computer that asked before the page opened waits for the user to choose its chip.
    Component.onCompleted: {
        for (var i = 0; i < pairingRequests.length; ++i) {
            if (asks(pairingRequests[i]))
                offeredRequests[pairingRequests[i].fingerprint] = true
        }
        completed = true
        loadInfo()
    }

    Connections {
        target: device_manager_HL ? device_manager_HL.pages : null
        function onPageIndexChanged() { page.loadInfo() }
    }
    Connections {
        target: typeof configure_Manager !== "undefined" ? configure_Manager : null
        ignoreUnknownSignals: true
        function onChangeConfigureTip() { page.loadInfo() }
    }
    Connections {
        target: page.manager ? page.manager.layout : null
        ignoreUnknownSignals: true
        function onSig_showDialog(x, y, width, height) { page.showStrip(x, y, width, height) }
        function onSig_hideDialog() { switchWindow.hide() }
    }

    Timer {
        id: refusalTimer
        interval: 8000
    }

    Window {
        id: switchWindow
        objectName: "switchWindow"
        transientParent: null
        flags: Qt.FramelessWindowHint | Qt.WindowMinimizeButtonHint | Qt.ToolTip | Qt.Window
        color: Theme.crossStrip
        opacity: 0.5
        visible: false
    }

    Rectangle {
        id: panel
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        anchors.topMargin: 24
        anchors.bottomMargin: 10
        radius: 30
        color: Theme.color7

        TitleSwitchView {
            id: title
            width: 300 * scaleFactor
            readonly property string titleText: qsTr("Cross-screen settings")
            // A list model keeps the words it was given: the title follows a change of language.
            onTitleTextChanged: if (titleModel.count > 0) titleModel.setProperty(0, "name", titleText)
            model: ListModel {
                id: titleModel
                Component.onCompleted: append({ "name": title.titleText })
            }
        }

        Row {
            id: header
            anchors.right: parent.right
            anchors.rightMargin: 20 * scaleFactor
            anchors.top: parent.top
            anchors.topMargin: 20 * scaleFactor
            height: 28 * scaleFactor
            spacing: 12 * scaleFactor

            SwitchItem {
                id: clipboardItem
                objectName: "clipboardItem"
                visible: page.lanMode
                label: qsTr("Enable cut feature")
                tip: qsTr("Once enabled, computers paired with the same mouse receiver can share cut and paste content between the computers.")
                tipWidth: (page.chinese ? 360 : 750) * scaleFactor
                on: clipboardToggle.checked
                toggle: CustomToggleButton {
                    id: clipboardToggle
                    objectName: "clipboardToggle"
                    accessibleName: qsTr("Enable cut feature")
                    width: 40 * scaleFactor
                    height: 20 * scaleFactor
                    checked: !!page.manager && page.manager.isClipboardEnabled
                    onToggled: page.clipboardToggled(checked)
                }
            }
            SwitchItem {
                id: crossScreenItem
                objectName: "crossScreenItem"
                label: qsTr("Enable cross-screen feature")
                tip: qsTr("Once enabled, select the connected device, and after completing the cross-screen switch, you can share the device's clipboard functionality.")
                tipWidth: (page.chinese ? 372 : 872) * scaleFactor
                notice: refusalTimer.running ? qsTr("Cross-screen needs at least two computers for this mouse.") : ""
                on: crossScreenToggle.checked
                toggle: CustomToggleButton {
                    id: crossScreenToggle
                    objectName: "crossScreenToggle"
                    accessibleName: qsTr("Enable cross-screen feature")
                    width: 40 * scaleFactor
                    height: 20 * scaleFactor
                    checked: !!page.manager && page.manager.isCrossScreenEnabled
                    onToggled: page.crossScreenToggled(checked)
                }
            }
            Rectangle {
                id: instructions
                objectName: "instructionsButton"
                width: Math.max((page.chinese ? 80 : 185) * scaleFactor, instructionsText.implicitWidth + 24 * scaleFactor)
                height: 28 * scaleFactor
                radius: 61 * scaleFactor
                color: instructionsArea.pressed ? Theme.crossPressed : instructionsArea.containsMouse ? Theme.crossHovered
                                                 : Theme.crossPill
                Behavior on color { ColorAnimation { duration: 120 } }
                Text {
                    id: instructionsText
                    anchors.centerIn: parent
                    text: qsTr("Operating Instructions")
                    font.family: page.mediumFont
                    font.pixelSize: 14 * scaleFactor
                    color: !instructionsArea.pressed && !instructionsArea.containsMouse ? Theme.crossText : Theme.crossInk
                    Behavior on color { ColorAnimation { duration: 120 } }
                }
                ClickArea {
                    id: instructionsArea
                    anchors.fill: parent
                    hoverEnabled: true
                    accessibleRole: Accessible.Button
                    accessibleName: instructionsText.text
                    ringRadius: instructions.height / 2
                    onClicked: {
                        console.log("操作指引")
                        guideFirst.open()
                    }
                }
            }
        }

        ElidedText {
            width: 756 * scaleFactor
            height: 20 * scaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            y: 156 * scaleFactor
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("The computer where the mouse is currently located")
            font.family: page.mediumFont
            font.pixelSize: 14 * scaleFactor
            color: page.textColor
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        Item {
            id: pcArea
            width: parent.width
            height: 179 * scaleFactor
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -25

            Row {
                id: lanRow
                objectName: "lanRow"
                anchors.centerIn: parent
                spacing: 34 * scaleFactor
                visible: page.lanMode
                Repeater {
                    id: lanRepeater
                    objectName: "lanRepeater"
                    model: page.manager ? page.manager.lanDeviceModel : null
                    delegate: Row {
                        spacing: 34 * scaleFactor
                        PcEntry {
                            lan: true
                            selected: model.isSelect
                            online: model.deviceStatus === 1
                            number: model.deviceID + 1
                            name: model.deviceName
                            address: model.ipAddress
                            pairingState: model.pairingState || ""
                        }
                        ExchangeButton {
                            objectName: "lanExchange_" + index
                            visible: index < lanRepeater.count - 1
                            anchors.verticalCenter: parent.verticalCenter
                            onActivated: page.swapAt(index)
                        }
                    }
                }
            }
            Row {
                id: offlineRow
                objectName: "offlineRow"
                anchors.centerIn: parent
                spacing: 34 * scaleFactor
                visible: !page.lanMode
                Repeater {
                    id: offlineRepeater
                    model: page.manager ? page.manager.lanDeviceModel : null
                    delegate: Row {
                        spacing: 34 * scaleFactor
                        PcEntry {
                            lan: false
                            selected: model.isSelect
                            online: model.deviceStatus === 1
                            number: model.deviceID + 1
                        }
                        ExchangeButton {
                            objectName: "offlineExchange_" + index
                            visible: index < offlineRepeater.count - 1
                            anchors.verticalCenter: parent.verticalCenter
                            onActivated: page.swapAt(index)
                        }
                    }
                }
            }
        }

        Column {
            id: pairingArea
            objectName: "pairingArea"
            visible: page.lanMode
            width: parent.width - 120 * scaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: modeSwitcher.top
            anchors.bottomMargin: 24 * scaleFactor
            spacing: 8 * scaleFactor

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Paired computers")
                font.family: page.mediumFont
                font.pixelSize: 14 * scaleFactor
                color: page.textColor
            }
            Text {
                objectName: "noPairedComputers"
                visible: page.pairedComputers.length === 0 && page.pairingRequests.length === 0
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("None yet: the computers of this mouse that run this application ask to pair here.")
                font.pixelSize: 12 * scaleFactor
                color: Theme.crossMuted
            }
            Flow {
                id: chips
                // As wide as its chips in one line, at most the area's width: centred like the title.
                readonly property real lineWidth: {
                    var sum = 0
                    var count = 0
                    for (var i = 0; i < children.length; ++i) {
                        if (children[i].width > 0) {
                            sum += children[i].width
                            ++count
                        }
                    }
                    return sum + Math.max(0, count - 1) * spacing
                }
                width: Math.min(parent.width, lineWidth)
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10 * scaleFactor
                Repeater {
                    model: page.pairingRequests
                    delegate: Chip {
                        objectName: "requestChip_" + index
                        label: page.requestLabel(modelData)
                        action: page.requestAction(modelData)
                        actionName: "pairRequest_" + index
                        onActivated: page.requestActivated(modelData)
                    }
                }
                Repeater {
                    model: page.pairedComputers
                    delegate: Chip {
                        objectName: "pairedChip_" + index
                        label: modelData.name
                        action: qsTr("Forget")
                        actionName: "forget_" + index
                        onActivated: {
                            if (page.hasManager)
                                page.manager.pairing.forgetComputer(modelData.fingerprint)
                        }
                    }
                }
            }
        }

        // Each mode takes the room its name needs, the rest shared out; a switch too narrow for both
        // names widens up to the panel, and only then do they end in "…" with a tool tip.
        Rectangle {
            id: modeSwitcher
            objectName: "modeSwitcher"
            property var names: [qsTr("LAN mode"), qsTr("Offline mode")]
            readonly property real padding: 32 * scaleFactor
            readonly property real lanNeed: Math.ceil(lanMetrics.advanceWidth) + padding
            readonly property real offlineNeed: Math.ceil(offlineMetrics.advanceWidth) + padding
            // The LAN half's width; the offline half has the rest.
            readonly property real lanWidth: lanNeed + offlineNeed <= width
                                             ? Math.max(lanNeed, Math.min(width / 2, width - offlineNeed))
                                             : width * lanNeed / (lanNeed + offlineNeed)
            width: Math.min(panel.width - 48 * scaleFactor, Math.max(342 * scaleFactor, lanNeed + offlineNeed))
            height: 54 * scaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 60 * scaleFactor
            radius: 60
            color: Theme.crossSwitcher

            TextMetrics {
                id: lanMetrics
                font.family: page.mediumFont
                font.pixelSize: 22 * scaleFactor
                text: modeSwitcher.names[0]
            }
            TextMetrics {
                id: offlineMetrics
                font.family: page.mediumFont
                font.pixelSize: 22 * scaleFactor
                text: modeSwitcher.names[1]
            }

            Rectangle {
                id: thumb
                objectName: "modeThumb"
                readonly property real inset: 3.5 * scaleFactor
                width: (page.lanMode ? modeSwitcher.lanWidth : modeSwitcher.width - modeSwitcher.lanWidth) - 2 * inset
                height: 42 * scaleFactor
                radius: 92 * scaleFactor
                color: Theme.crossBlue
                anchors.verticalCenter: parent.verticalCenter
                x: (page.lanMode ? 0 : modeSwitcher.lanWidth) + inset
                Behavior on x { NumberAnimation { duration: 100; easing.type: Easing.InOutQuad } }
                Behavior on width { NumberAnimation { duration: 100; easing.type: Easing.InOutQuad } }
            }
            Repeater {
                model: 2
                Item {
                    id: modeButton
                    objectName: index === 0 ? "lanModeButton" : "offlineModeButton"
                    readonly property bool current: (index === 0) === page.lanMode
                    x: index === 0 ? 0 : modeSwitcher.lanWidth
                    width: index === 0 ? modeSwitcher.lanWidth : modeSwitcher.width - modeSwitcher.lanWidth
                    height: parent.height
                    ElidedText {
                        id: modeText
                        objectName: "modeText"
                        anchors.centerIn: parent
                        text: modeSwitcher.names[index]
                        font.family: page.mediumFont
                        font.pixelSize: 22 * scaleFactor
                        color: parent.current ? Theme.crossOnBlue : Theme.crossHint
                        width: Math.min(implicitWidth, parent.width - 8 * scaleFactor)
                        elide: Text.ElideRight
                    }
                    // The two modes are a radio group: the arrows take the other one.
                    ClickArea {
                        objectName: "modeArea"
                        anchors.fill: parent
                        accessibleRole: Accessible.RadioButton
                        accessibleName: modeText.text
                        current: modeButton.current
                        ringRadius: thumb.radius
                        group: modeSwitcher
                        onClicked: page.chooseMode(index === 0)
                    }
                }
            }
        }

        PairingPop {
            id: pairingPop
            x: (panel.width - width) / 2
            y: (panel.height - height) / 2
            localName: page.hasManager && page.manager.pairing.localComputerName ? page.manager.pairing.localComputerName : ""
            request: page.requestFor(fingerprint)
            ended: page.endedAttempts[fingerprint] || null
            paired: {
                for (var i = 0; i < page.pairedComputers.length; ++i) {
                    if (page.pairedComputers[i].fingerprint === fingerprint)
                        return true
                }
                return false
            }
            onPairClicked: {
                if (page.hasManager)
                    page.manager.pairing.confirmPairing(fingerprint)
            }
            onCancelClicked: page.cancelPairing(fingerprint)
        }

        GuideFirstPop {
            id: guideFirst
            x: (panel.width - width) / 2
            y: (panel.height - height) / 2 - 5 * scaleFactor
            onClosed: page.guideClosed()
            onNextClicked: {
                close()
                guideSecond.open()
            }
            onConfirmClicked: {
                close()
                guideSecond.open()
            }
        }
        GuideSecondPop {
            id: guideSecond
            x: (panel.width - width) / 2
            y: (panel.height - height) / 2 - 5 * scaleFactor
            onClosed: page.guideClosed()
            onPrevClicked: {
                close()
                guideFirst.open()
            }
        }
    }

    // A switch with its label in a pill, and a tip below while hovered; a notice takes the tip's
    // place while it lasts.
    component SwitchItem: Rectangle {
        id: item
        property string label
        property string tip
        property string notice
        property real tipWidth
        property bool on
        property alias toggle: holder.data
        width: switchRow.implicitWidth + 20 * scaleFactor
        height: 28 * scaleFactor
        radius: 47 * scaleFactor
        color: Theme.crossPill
        Row {
            id: switchRow
            anchors.centerIn: parent
            spacing: 8 * scaleFactor
            Item {
                id: holder
                width: 40 * scaleFactor
                height: 20 * scaleFactor
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: item.label
                font.family: page.mediumFont
                font.pixelSize: 14 * scaleFactor
                color: item.on ? Theme.crossSwitchLabelOn : Theme.crossMuted
            }
        }
        HoverHandler {
            id: hover
        }
        Rectangle {
            anchors.right: parent.right
            anchors.top: parent.bottom
            anchors.topMargin: 6 * scaleFactor
            objectName: item.objectName + "Tip"
            width: Math.min(item.tipWidth, tipText.implicitWidth + 20 * scaleFactor)
            height: 28 * scaleFactor
            radius: 8 * scaleFactor
            z: 10
            color: Theme.crossTipBackground
            opacity: hover.hovered || item.notice !== "" ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 150 } }
            ElidedText {
                id: tipText
                objectName: item.objectName + "TipText"
                anchors.fill: parent
                anchors.leftMargin: 10 * scaleFactor
                anchors.rightMargin: 10 * scaleFactor
                verticalAlignment: Text.AlignVCenter
                text: item.notice !== "" ? item.notice : item.tip
                elide: Text.ElideRight
                Accessible.role: item.notice !== "" ? Accessible.AlertMessage : Accessible.StaticText
                // An alert is heard by its message.
                Accessible.name: text
                font.pixelSize: 12 * scaleFactor
                color: Theme.crossText
            }
        }
    }

    // One PC: its picture, status dot and number, and in LAN mode its name, address and where its
    // pairing stands.
    component PcEntry: Column {
        id: entry
        property bool lan
        property bool selected
        property bool online
        property int number
        property string name
        property string address
        property string pairingState
        width: (lan ? 120 : 88) * scaleFactor
        spacing: 4 * scaleFactor
        Item {
            width: parent.width
            height: 113 * scaleFactor
            Image {
                anchors.centerIn: parent
                width: 113 * scaleFactor
                height: 113 * scaleFactor
                sourceSize: Qt.size(width, height)
                source: "qrc:Image/Function/mouseCrossScreen/" + (entry.lan ? "lan_" : "offline_")
                        + (entry.selected ? "current" : entry.online ? "online" : "offline") + ".svg"
            }
            Text {
                objectName: "offlineMark"
                visible: entry.lan && !entry.selected && !entry.online
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -5 * scaleFactor
                text: qsTr("Offline")
                font.pixelSize: 12 * scaleFactor
                color: Theme.crossMuted
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6 * scaleFactor
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 7 * scaleFactor
                height: 7 * scaleFactor
                radius: width / 2
                color: entry.online ? Theme.crossOnline : Theme.crossGrey
            }
            Text {
                objectName: "computerNumber"
                text: qsTr("computer") + entry.number
                font.family: page.mediumFont
                font.pixelSize: 14 * scaleFactor
                color: page.textColor
            }
        }
        ElidedText {
            objectName: "peerName"
            visible: entry.lan
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("name:") + entry.name
            elide: Text.ElideRight
            font.pixelSize: 12 * scaleFactor
            color: Theme.crossHint
            lineHeightMode: Text.FixedHeight
            lineHeight: 20
        }
        ElidedText {
            objectName: "peerAddress"
            visible: entry.lan
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "IP:" + entry.address
            elide: Text.ElideRight
            font.pixelSize: 12 * scaleFactor
            color: Theme.crossHint
            lineHeightMode: Text.FixedHeight
            lineHeight: 20
        }
        Text {
            objectName: "pairingStatus"
            visible: entry.lan && text !== ""
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            text: page.tileText(entry.pairingState)
            font.pixelSize: 12 * scaleFactor
            font.family: page.mediumFont
            // What asks for this user's answer stands out.
            color: entry.pairingState === "paired" || entry.pairingState === "needsNewer" ? Theme.crossHint
                                                                                          : Theme.crossBlue
        }
    }

    // A computer in the pairing area: its text and one action.
    component Chip: Rectangle {
        id: chip
        property string label
        property string action
        property string actionName
        signal activated
        width: chipRow.implicitWidth + 24 * scaleFactor
        height: 28 * scaleFactor
        radius: 47 * scaleFactor
        color: Theme.crossPill
        border.width: 1
        border.color: Theme.crossGrey
        Row {
            id: chipRow
            anchors.centerIn: parent
            spacing: 10 * scaleFactor
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: chip.label
                font.pixelSize: 12 * scaleFactor
                color: page.textColor
                width: Math.min(implicitWidth, 320 * scaleFactor)
                elide: Text.ElideRight
            }
            Text {
                objectName: chip.actionName
                visible: chip.action !== ""
                anchors.verticalCenter: parent.verticalCenter
                text: chip.action
                font.family: page.mediumFont
                font.pixelSize: 12 * scaleFactor
                font.underline: actionArea.containsMouse
                color: Theme.crossBlue
                ClickArea {
                    id: actionArea
                    anchors.fill: parent
                    anchors.margins: -4 * scaleFactor
                    hoverEnabled: true
                    accessibleRole: Accessible.Button
                    accessibleName: chip.action
                    Accessible.description: chip.label
                    onClicked: chip.activated()
                }
            }
        }
    }

    component ExchangeButton: Rectangle {
        id: button
        signal activated
        width: 24 * scaleFactor
        height: 24 * scaleFactor
        radius: 4 * scaleFactor
        color: exchangeArea.pressed ? Qt.darker(Theme.crossExchange, 1.05) : Theme.crossExchange
        opacity: exchangeArea.containsMouse ? 0.95 : 1
        Image {
            anchors.centerIn: parent
            width: 24 * scaleFactor
            height: 24 * scaleFactor
            sourceSize: Qt.size(width, height)
            // Dark arrows on the light button in both themes.
            source: "qrc:Image/Function/mouseCrossScreen/exchange_arrows.svg"
        }
        ClickArea {
            id: exchangeArea
            objectName: "exchangeArea"
            anchors.fill: parent
            hoverEnabled: true
            accessibleRole: Accessible.Button
            accessibleName: qsTr("Swap positions")
            ringRadius: button.radius
            onClicked: button.activated()
        }
    }
}
