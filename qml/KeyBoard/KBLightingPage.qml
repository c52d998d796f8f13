import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Theme"
import "../Controls"
import "Lighting"
import "Pane"
import "../Controls/Capabilities.js" as Capabilities

// The lighting module of a keyboard: the on-screen keyboard showing a still preview, the zone bar
// and, per zone, the effects grid with its colour, brightness, speed and direction panels.
Item {
    id: page
    objectName: "kbLightingPage"

    property int pageIndex: 0
    readonly property real ui: typeof window !== "undefined" && window ? window.scale : 1
    readonly property var lighting: typeof kb_lighting_manager !== "undefined" ? kb_lighting_manager : null
    readonly property var service: typeof kb_service_manager !== "undefined" ? kb_service_manager : null
    readonly property var travel: typeof kb_travelDistance_manager !== "undefined" ? kb_travelDistance_manager : null
    readonly property var session: typeof device_manager_HL !== "undefined" ? device_manager_HL : null
    readonly property string deviceName: session && session.deviceName ? session.deviceName : ""
    readonly property string zone: lighting ? lighting.moduleName : ""
    property var zones: []
    property int pendingDelete: -1
    readonly property bool customPerKey: lighting !== null && lighting.index >= lighting.countOfNonDeletableElements
                                         && lighting.gradientType === 1 && lighting.type === 2

    function tr(name) {
        return qsTranslate("KBLightingManager", name)
    }

    function zoneLabel(name) {
        if (Capabilities.has(session, "statusLightingZones")) {
            if (name === "UnderShaft")
                return qsTr("Keyboard lighting")
            if (name === "SideLights")
                return qsTr("Status lighting")
        }
        return tr(name)
    }

    function loadInfo() {
        if (!session || session.pages.pageIndex !== pageIndex)
            return
        if (travel)
            travel.exitCalibOrDemoMode()
        if (!lighting)
            return
        lighting.showKeyboard()
        lighting.loadInfo(pageIndex)
        effects_panel.deleteMode = false
        loadModule()
    }

    function loadModule() {
        zones = lighting ? lighting.submoduleNameList : []
        if (zones.length > 0)
            lighting.setModuleName(zones[0])
    }

    function saveByZone() {
        if (!lighting)
            return
        if (zone === "SideLights")
            lighting.saveSideLightMode()
        else if (zone === "RgbIndicator") {
            if (lighting.chargeLight)
                lighting.saveChargeLightMode()
            else if (lighting.atmosphereLight)
                lighting.saveAtmosphereLightMode()
        } else
            lighting.saveLightMode()
    }

    Component.onCompleted: loadInfo()

    Connections {
        target: page.session ? page.session.pages : null
        ignoreUnknownSignals: true
        function onPageIndexChanged() { page.loadInfo() }
    }

    Connections {
        target: typeof configure_Manager !== "undefined" ? configure_Manager : null
        ignoreUnknownSignals: true
        function onChangeConfigureTip() { page.loadInfo() }
    }

    Connections {
        target: page.lighting
        ignoreUnknownSignals: true
        function onSubmoduleNameListChanged() { page.loadModule() }
    }

    Item {
        id: keyboard_area
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: zone_bar.top
        anchors.bottomMargin: 12 * page.ui

        Item {
            id: keyboard_item
            objectName: "keyboardItem"
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: page.customPerKey ? -(selection_buttons.width + 12 * page.ui) / 2 : 0
            width: page.service ? page.service.width : 0
            height: page.service ? page.service.height : 0
            // Under the blocker the keys take no selection from the keyboard either.
            enabled: !key_blocker.enabled

            KBTopPane {
                id: top_pane
                service: page.service
                pageIndex: page.pageIndex
            }
        }

        // Only custom per-key effects take a key selection. The caps under it take no hover, so it
        // names the key under the pointer whose legend is a short one.
        MouseArea {
            id: key_blocker
            objectName: "keyBlocker"
            anchors.fill: keyboard_item
            z: 10
            enabled: page.zone === "UnderShaft" && !page.customPerKey
            visible: enabled
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            readonly property var pointed: containsMouse ? top_pane.capAt(mouseX, mouseY) : null
            ToolTip.visible: pointed !== null && pointed.legendShort
            ToolTip.delay: 500
            ToolTip.text: pointed !== null ? pointed.fullName : ""
        }

        Column {
            id: selection_buttons
            objectName: "selectionButtons"
            anchors.left: keyboard_item.right
            anchors.leftMargin: 12 * page.ui
            anchors.verticalCenter: keyboard_item.verticalCenter
            spacing: 6 * page.ui
            visible: page.customPerKey

            Repeater {
                model: [{ "text": qsTr("Select All Keys"), "all": true }, { "text": qsTr("Deselect All Keys"), "all": false }]
                delegate: PillButton {
                    objectName: modelData.all ? "selectAllButton" : "deselectAllButton"
                    text: modelData.text
                    onClicked: {
                        if (!page.service)
                            return
                        if (modelData.all)
                            page.service.selectAllKeys()
                        else
                            page.service.invertKeys()
                    }
                }
            }
        }
    }

    Row {
        id: zone_bar
        objectName: "zoneBar"
        anchors.bottom: panels.top
        anchors.bottomMargin: 12 * page.ui
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8 * page.ui
        visible: page.zones.length >= 2
        height: visible ? 34 * page.ui : 0

        Repeater {
            model: page.zones
            delegate: Rectangle {
                readonly property bool checked: page.zone === modelData
                objectName: "zone_" + modelData
                width: zone_text.implicitWidth + 32 * page.ui
                height: 34 * page.ui
                radius: height / 2
                color: checked ? Theme.themeOneColor : Theme.color7
                Text {
                    id: zone_text
                    anchors.centerIn: parent
                    text: page.zoneLabel(modelData)
                    font.pixelSize: 13 * page.ui
                    color: parent.checked ? Theme.inkOnPrimary : Theme.color2
                }
                ClickArea {
                    objectName: "zoneArea"
                    anchors.fill: parent
                    accessibleRole: Accessible.PageTab
                    accessibleName: zone_text.text
                    current: parent.checked
                    ringRadius: parent.radius
                    group: zone_bar
                    onClicked: page.lighting.setModuleName(modelData)
                }
            }
        }
    }

    Row {
        id: panels
        objectName: "lightingPanels"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16 * page.ui
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12 * page.ui
        height: 300 * page.ui
        visible: page.zone !== ""

        CustomRGBPanel {
            objectName: "colorPanel"
            width: 470 * page.ui
            height: parent.height
            ui: page.ui
            lighting: page.lighting
            side_lights: page.zone === "SideLights"
            rgb_indicator: page.zone === "RgbIndicator"
        }

        LightingEffectsPanel {
            id: effects_panel
            width: 420 * page.ui
            height: parent.height
            ui: page.ui
            lighting: page.lighting
            side: page.zone === "SideLights"
            status: page.zone === "RgbIndicator"
            showBacklightSwitch: Capabilities.has(page.session, "underShaftBacklightSwitch") && page.zone === "UnderShaft"
            onAddClicked: {
                add_popup.reset()
                add_layer.visible = true
            }
            onDeleteRequested: {
                page.pendingDelete = row
                delete_layer.visible = true
            }
        }

        Column {
            width: 360 * page.ui
            spacing: 12 * page.ui

            LightSliderPanel {
                objectName: "brightnessPanel"
                width: parent.width
                height: 92 * page.ui
                ui: page.ui
                reading: effects_panel.unread
                failure: effects_panel.readFailure
                title: qsTr("Light Brightness")
                visible: page.lighting !== null && page.lighting.hasBrightness
                value: page.lighting ? page.lighting.brightness : 0
                suffix: "%"
                onMoved: {
                    page.lighting.setBrightness(value)
                    page.saveByZone()
                }
            }

            LightSliderPanel {
                objectName: "speedPanel"
                width: parent.width
                height: 92 * page.ui
                ui: page.ui
                reading: effects_panel.unread
                failure: effects_panel.readFailure
                title: qsTr("Light Speed")
                visible: page.lighting !== null && page.lighting.type === 1 && page.lighting.hasSpeed
                         && page.zone !== "RgbIndicator"
                from: 50
                to: 100
                value: page.lighting ? page.lighting.speed : 0
                leftIcon: Theme.dark ? "qrc:/Image/Function/Lighting/slow_dark.svg" : "qrc:/Image/Function/Lighting/slow_day.svg"
                rightIcon: Theme.dark ? "qrc:/Image/Function/Lighting/fast_dark.svg" : "qrc:/Image/Function/Lighting/fast_day.svg"
                onMoved: {
                    page.lighting.setSpeed(value)
                    page.saveByZone()
                }
            }

            GradientDirectionPanel {
                width: parent.width
                height: 104 * page.ui
                ui: page.ui
                lighting: page.lighting
                visible: page.zone === "UnderShaft" && page.lighting !== null && page.lighting.type === 2
                         && page.lighting.gradientType !== 1
            }
        }
    }

    // The masks and their dialogs dim the whole window, as the scene's notices do.
    SceneLayer {
        id: dialogs
        owner: page
    }

    DismissMask {
        id: add_layer
        objectName: "addLayer"
        parent: dialogs
        visible: false
        onDismissed: visible = false

        AddCustomLightModePopup {
            id: add_popup
            anchors.centerIn: parent
            ui: page.ui
            lighting: page.lighting
            onCancelBtnClicked: {
                add_layer.visible = false
                type = 1
            }
            onOkBtnClicked: {
                add_layer.visible = false
                if (!succeeded)
                    return
                type = 1
                var last = page.lighting.lightModeModel.rowCount() - 1
                page.lighting.setCurrentLightMode(last)
                effects_panel.scrollTo(last)
                page.lighting.endColorDefined = false
            }
        }
    }

    DismissMask {
        id: delete_layer
        objectName: "deleteLayer"
        parent: dialogs
        visible: false
        onDismissed: visible = false

        CustomPopup {
            anchors.centerIn: parent
            onLeftBtnClicked: delete_layer.visible = false
            onRightBtnClicked: {
                if (page.pendingDelete === page.lighting.index) {
                    page.lighting.setCurrentLightMode(1)
                    effects_panel.scrollTo(1)
                }
                page.lighting.deleteCustomLightMode(page.pendingDelete)
                delete_layer.visible = false
            }
        }
    }
}
