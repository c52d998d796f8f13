import QtQuick 2.15
import "../Theme"
import "../Controls"
import "Travel"
import "../Controls/TextSize.js" as TextSize

// Trigger travel, rapid trigger, dead zone and the live key depth of the selected keys, all read
// from and written through kb_travelDistance_manager. Values on the sliders are millimetres or
// key-depth levels; the manager takes hundredths of a millimetre.
Item {
    id: page
    objectName: "travelDistancePage"

    property real ui: 1
    property var travel: null
    property bool zizivivaz: false
    readonly property real physical: travel && travel.physicalTravel > 0 ? travel.physicalTravel : 350
    readonly property bool allowSmall: travel !== null && travel.limitingTriggerSwitch
    readonly property bool rtOn: travel !== null && travel.conRTriggerSwitch
    readonly property bool customize: travel === null || travel.globalRTConfigID === 3
    readonly property real travelMm: travel ? travel.travel / 100 : 0.3
    // The keys' own settings take effect on the selected keys: with none, and no preset edited,
    // they would change nothing, so they wait, and the page says why.
    property bool keysChosen: true

    signal calibrationBtnClicked()

    width: 1392 * ui
    height: 270 * ui

    function levelOf(value) {
        return Math.round(value / physical * 255)
    }

    function send(mm) {
        return Math.round(mm * 100)
    }

    // The two sensitivity sliders as the keys should get them: levels (millimetres on "Zizivivaz"
    // keyboards), by default what the sliders show.
    function setSensitivity(triggerValue, resetValue) {
        if (!travel)
            return
        if (triggerValue === undefined)
            triggerValue = zizivivaz ? trigger_slider.shownMm : trigger_slider.shownLevel
        if (resetValue === undefined)
            resetValue = zizivivaz ? reset_slider.shownMm : reset_slider.shownLevel
        var press, release
        if (zizivivaz) {
            press = send(triggerValue)
            release = send(resetValue)
        } else {
            press = Math.round(triggerValue / 255 * physical)
            release = Math.round(resetValue / 255 * physical)
            travel.setSensitivityForSlider(press, release)
        }
        travel.setSensitivity(press, release)
    }

    // One slider chose a value: with "symmetric" the other takes it too. A step on a "Zizivivaz"
    // keyboard always sends the same value for both.
    function sensitivityChosen(slider, value, stepped) {
        var both = (travel && travel.symmetric) || (zizivivaz && stepped)
        if (slider === trigger_slider)
            setSensitivity(value, both ? value : undefined)
        else
            setSensitivity(both ? value : undefined, value)
    }

    Connections {
        target: page.travel
        ignoreUnknownSignals: true
        function onNoDeviceKeyClicked() {}
    }

    Rectangle {
        id: gauge_panel
        objectName: "keyLevelPanel"
        width: 420 * page.ui
        height: parent.height
        radius: 12 * page.ui
        color: Theme.color7

        Text {
            x: 20 * page.ui
            y: 14 * page.ui
            text: qsTr("Key Level Indication")
            font.pixelSize: 16 * page.ui
            font.bold: true
            color: Theme.color2
        }

        Rectangle {
            objectName: "calibrationButton"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 12 * page.ui
            width: calibration_label.implicitWidth + 24 * page.ui
            height: 30 * page.ui
            radius: 15 * page.ui
            color: calibration_mouse.pressed ? Theme.themeOneColor8 : Theme.themeOneColor9
            Text {
                id: calibration_label
                anchors.centerIn: parent
                text: qsTr("Calibration")
                font.pixelSize: 13 * page.ui
                color: Theme.accentText
            }
            ClickArea {
                id: calibration_mouse
                anchors.fill: parent
                accessibleName: calibration_label.text
                accessibleRole: Accessible.Button
                ringRadius: parent.radius
                onClicked: page.calibrationBtnClicked()
            }
        }

        KeyLevelGauge {
            id: gauge
            ui: page.ui
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40 * page.ui
            width: 330 * page.ui
            height: 170 * page.ui
            level: page.travel ? page.travel.pressKeyLevel : 0
            physicalTravel: page.physical
            ttTravel: page.travel ? page.travel.ttTravel : 0
        }

        Text {
            objectName: "gaugeLevelText"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 176 * page.ui
            text: "~" + gauge.level
            font.pixelSize: 22 * page.ui
            font.bold: true
            color: Theme.color2
        }

        Text {
            objectName: "gaugeMmText"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 206 * page.ui
            text: "(≈" + (gauge.level / 255 * page.physical / 100).toFixed(2) + "mm)"
            font.pixelSize: 12 * page.ui
            color: Theme.color5
        }

        Text {
            x: 60 * page.ui
            y: 184 * page.ui
            text: "0"
            font.pixelSize: TextSize.scaled(11, page.ui)
            color: Theme.color5
        }

        Text {
            anchors.right: parent.right
            anchors.rightMargin: 52 * page.ui
            y: 184 * page.ui
            text: "255"
            font.pixelSize: TextSize.scaled(11, page.ui)
            color: Theme.color5
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10 * page.ui
            width: parent.width - 30 * page.ui
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Illustration is not displayed correctly,is for reference only")
            font.pixelSize: TextSize.scaled(11, page.ui)
            color: Theme.color5
        }
    }

    Rectangle {
        id: stroke_panel
        objectName: "strokePanel"
        anchors.left: gauge_panel.right
        anchors.leftMargin: 12 * page.ui
        width: 318 * page.ui
        height: parent.height
        radius: 12 * page.ui
        color: Theme.color7

        Column {
            x: 18 * page.ui
            y: 14 * page.ui
            spacing: 6 * page.ui

            Text {
                text: qsTr("Set trigger stroke")
                font.pixelSize: 16 * page.ui
                font.bold: true
                color: Theme.color2
            }

            Item {
                width: travel_slider.width
                height: travel_slider.height + 14 * page.ui
                CustomMTSlider {
                    id: travel_slider
                    ui: page.ui
                    accessibleName: qsTr("Set trigger stroke")
                    y: 14 * page.ui
                    zizivivaz: page.zizivivaz
                    from: page.travel ? page.travel.minimumSensitivity / 10 : 0.05
                    to: page.travel ? page.travel.maximumSensitivity / 100 : 3.3
                    value: page.travelMm
                    enabled: page.keysChosen
                    opacity: enabled ? 1 : 0.4
                    onMoved: function(value) {
                        if (page.travel)
                            page.travel.setTriggerTravel(page.send(value))
                    }
                }
                Text {
                    text: page.zizivivaz ? "0.1" : "0.05"
                    font.pixelSize: TextSize.scaled(10, page.ui)
                    color: Theme.color5
                }
                Text {
                    anchors.right: travel_slider.right
                    text: "3.3"
                    font.pixelSize: TextSize.scaled(10, page.ui)
                    color: Theme.color5
                }
            }

            Text {
                text: qsTr("Initial trigger stroke")
                font.pixelSize: 13 * page.ui
                color: Theme.color3
            }

            Item {
                width: initial_slider.width
                height: initial_slider.height
                LevelSlider {
                    id: initial_slider
                    objectName: "initialStrokeSlider"
                    ui: page.ui
                    accessibleName: qsTr("Initial trigger stroke")
                    length: 190
                    millimetreMode: true
                    minMm: page.zizivivaz ? 0.1 : 0.05
                    maxMm: 0.3
                    stepMm: 0.01
                    mmDecimals: 2
                    markMm: 0.15
                    mm: Math.max(minMm, Math.min(0.3, travel_slider.shownValue))
                    // A travel beyond its scale has no place on it.
                    handleShown: travel_slider.shownValue <= 0.3 + 1e-6
                    // Under the cover of the "Zizivivaz" keyboards it takes nothing.
                    enabled: !page.zizivivaz && handleShown && page.keysChosen
                    opacity: page.keysChosen || page.zizivivaz ? 1 : 0.4
                    onCommitted: function(value) {
                        if (page.travel)
                            page.travel.setTriggerTravel(page.send(value))
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    visible: page.zizivivaz
                    color: Theme.universalBlack2
                    radius: 6 * page.ui
                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        acceptedButtons: Qt.AllButtons
                    }
                }
            }

            Row {
                spacing: 10 * page.ui
                Text {
                    text: qsTr("RT mode")
                    font.pixelSize: 14 * page.ui
                    font.bold: true
                    color: Theme.color2
                }
                CustomToggleButton {
                    id: rt_switch
                    objectName: "rtSwitch"
                    accessibleName: qsTr("RT mode")
                    width: 46 * page.ui
                    height: 20 * page.ui
                    // A change the manager makes comes back here too; with the key's own value
                    // it sends nothing.
                    onCheckedChanged: {
                        if (!page.travel)
                            return
                        page.travel.conRTriggerSwitch = checked
                        page.travel.setCRTSwitch(checked)
                    }
                }
            }

            Text {
                width: 280 * page.ui
                wrapMode: Text.WordWrap
                text: qsTr("Dynamically adjust trigger and reset travel based on the intent of pressing or releasing the key")
                font.pixelSize: TextSize.scaled(11, page.ui)
                color: Theme.color5
            }
        }

        Binding {
            target: rt_switch
            property: "checked"
            value: page.rtOn
        }
    }

    Rectangle {
        id: rapid_panel
        objectName: "rapidTriggerPanel"
        anchors.left: stroke_panel.right
        anchors.leftMargin: 12 * page.ui
        anchors.right: parent.right
        height: parent.height
        radius: 12 * page.ui
        color: Theme.color7

        Column {
            id: dead_zone_column
            // Inactive, under the cover, while RT mode is off.
            enabled: page.rtOn && page.keysChosen
            opacity: page.keysChosen || !page.rtOn ? 1 : 0.4
            x: 16 * page.ui
            y: 14 * page.ui
            width: 150 * page.ui
            spacing: 4 * page.ui

            Text {
                text: qsTr("Bottom dead zone")
                font.pixelSize: 14 * page.ui
                font.bold: true
                color: Theme.color2
            }
            Text {
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTr("Automatically limit the bottom lift reset stroke to enhance stability and prevent disconnection.")
                font.pixelSize: TextSize.scaled(10, page.ui)
                color: Theme.color5
            }
            LevelSlider {
                id: dead_zone_slider
                objectName: "deadZoneSlider"
                ui: page.ui
                accessibleName: qsTr("Bottom dead zone")
                vertical: true
                length: 110
                millimetreMode: page.zizivivaz
                minLevel: 0
                maxLevel: 50
                physicalTravel: page.physical
                level: page.travel ? page.levelOf(page.travel.deadZone) : 0
                minMm: 0
                maxMm: 0.69
                stepMm: 0.01
                mmDecimals: 2
                mm: page.travel ? page.travel.deadZone / 100 : 0
                onCommitted: function(value) {
                    if (!page.travel)
                        return
                    page.travel.setDeadZone(millimetreMode ? page.send(value) : Math.round(value / 255 * page.physical))
                }
            }
        }

        Column {
            id: sensitivity_column
            // Inactive, under the cover, while RT mode is off.
            enabled: page.rtOn
            objectName: "sensitivityColumn"
            anchors.left: dead_zone_column.right
            anchors.leftMargin: 14 * page.ui
            y: 14 * page.ui
            spacing: 4 * page.ui

            Text {
                text: qsTr("RT trigger sensitivity")
                font.pixelSize: 14 * page.ui
                font.bold: true
                color: Theme.color2
                ToolTipArea { tip: qsTr("Keys actuate at set sensitivity and can be re-actuated at reset points.") }
            }
            LevelSlider {
                id: trigger_slider
                objectName: "triggerSensitivitySlider"
                ui: page.ui
                accessibleName: qsTr("RT trigger sensitivity")
                length: 250
                millimetreMode: page.zizivivaz
                minLevel: page.allowSmall ? 1 : 7
                maxLevel: 100
                lowLabel: page.zizivivaz ? "0.1" : String(minLevel)
                highLabel: page.zizivivaz ? "3.3" : String(maxLevel)
                enabled: page.keysChosen
                opacity: page.keysChosen || !page.rtOn ? 1 : 0.4
                physicalTravel: page.physical
                // With "symmetric" it shows where the other slider is being dragged.
                readonly property bool mirrors: page.travel !== null && page.travel.symmetric && reset_slider.dragging
                level: mirrors ? reset_slider.shownLevel
                               : page.travel ? Math.max(minLevel, page.levelOf(page.travel.actuationSensitivity)) : 7
                minMm: 0.1
                maxMm: 3.3
                mm: mirrors ? reset_slider.shownMm : page.travel ? page.travel.actuationSensitivity / 100 : 0.1
                onCommitted: function(value, stepped) { page.sensitivityChosen(trigger_slider, value, stepped) }
            }
            Text {
                text: qsTr("RT reset sensitivity")
                font.pixelSize: 14 * page.ui
                font.bold: true
                color: Theme.color2
                ToolTipArea { tip: qsTr("Reset the key at the set sensitivity.") }
            }
            LevelSlider {
                id: reset_slider
                objectName: "resetSensitivitySlider"
                ui: page.ui
                accessibleName: qsTr("RT reset sensitivity")
                length: 250
                millimetreMode: page.zizivivaz
                minLevel: page.allowSmall ? 1 : 7
                maxLevel: 100
                lowLabel: page.zizivivaz ? "0.1" : String(minLevel)
                highLabel: page.zizivivaz ? "3.3" : String(maxLevel)
                enabled: page.keysChosen
                opacity: page.keysChosen || !page.rtOn ? 1 : 0.4
                physicalTravel: page.physical
                readonly property bool mirrors: page.travel !== null && page.travel.symmetric && trigger_slider.dragging
                level: mirrors ? trigger_slider.shownLevel
                               : page.travel ? Math.max(minLevel, page.levelOf(page.travel.resetSensitivity)) : 7
                minMm: 0.1
                maxMm: 3.3
                mm: mirrors ? trigger_slider.shownMm : page.travel ? page.travel.resetSensitivity / 100 : 0.1
                onCommitted: function(value, stepped) { page.sensitivityChosen(reset_slider, value, stepped) }
            }
            Row {
                spacing: 8 * page.ui
                Rectangle {
                    objectName: "symmetricButton"
                    width: 24 * page.ui
                    height: 24 * page.ui
                    radius: 4 * page.ui
                    enabled: !page.zizivivaz || page.customize
                    opacity: enabled ? 1 : 0.4
                    color: page.travel && page.travel.symmetric ? Theme.themeOneColor : Theme.themeOneColor9
                    Text {
                        anchors.centerIn: parent
                        text: "="
                        font.pixelSize: 14 * page.ui
                        color: page.travel && page.travel.symmetric ? Theme.inkOnPrimary : Theme.color2
                    }
                    ClickArea {
                        anchors.fill: parent
                        accessibleName: qsTr("Same trigger and reset sensitivity")
                        accessibleRole: Accessible.CheckBox
                        current: page.travel !== null && page.travel.symmetric
                        ringRadius: parent.radius
                        onClicked: if (page.travel) page.travel.symmetric = !page.travel.symmetric
                    }
                }
                CustomToggleButton {
                    id: allow_switch
                    objectName: "allowSwitch"
                    accessibleName: qsTr("Allows RT sensitivity and trigger distance of less than 0.1mm")
                    visible: !page.zizivivaz
                    width: 46 * page.ui
                    height: 20 * page.ui
                    checked: page.allowSmall
                    onToggled: {
                        if (!page.travel)
                            return
                        page.travel.setLimitingSwitch(checked)
                        page.travel.limitingTriggerSwitch = checked
                        page.setSensitivity()
                    }
                }
                Text {
                    visible: !page.zizivivaz
                    width: 200 * page.ui
                    wrapMode: Text.WordWrap
                    text: qsTr("Allows RT sensitivity and trigger distance of less than 0.1mm")
                    font.pixelSize: TextSize.scaled(10, page.ui)
                    color: Theme.color5
                }
            }
        }

        // While RT mode is off its settings cannot be changed: they fade into the card, as disabled
        // controls do, in either theme.
        Rectangle {
            objectName: "rtCover"
            width: page.zizivivaz ? sensitivity_column.x + sensitivity_column.width : parent.width
            height: parent.height
            radius: 12 * page.ui
            visible: !page.rtOn
            color: Theme.coverVeil
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.AllButtons
            }
        }

        PresetColumn {
            objectName: "presetColumn"
            visible: page.zizivivaz
            anchors.right: parent.right
            anchors.rightMargin: 12 * page.ui
            anchors.verticalCenter: parent.verticalCenter
            ui: page.ui
            travel: page.travel
        }
    }

    // The notes over the panels, one under the other, each wrapped inside the page: across all three,
    // so that two warnings take a line each and stay below the keyboard's plate.
    Column {
        objectName: "travelTips"
        anchors.bottom: parent.top
        anchors.bottomMargin: 2 * page.ui
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 2 * page.ui

        Text {
            objectName: "chooseKeysTip"
            width: parent.width
            visible: !page.keysChosen
            wrapMode: Text.WordWrap
            text: qsTr("Select keys on the keyboard above to set their travel")
            font.pixelSize: TextSize.scaled(11, page.ui)
            color: Theme.color5
        }

        Text {
            objectName: "smallStrokeTip"
            width: parent.width
            // Warnings on values the user can set: with no key chosen the note above stands alone.
            visible: page.keysChosen && travel_slider.shownValue < 0.15
            wrapMode: Text.WordWrap
            text: qsTr("When the initial trigger value is less than 0.15mm,false triggering and automatic triggering may occur.Please set it carefully; it is recommended to be greater than 0.15mm.")
            font.pixelSize: TextSize.scaled(11, page.ui)
            color: Theme.warnText
        }

        Text {
            objectName: "smallRtTip"
            width: parent.width
            visible: page.keysChosen && page.rtOn && !page.zizivivaz
                     && (trigger_slider.levelMm < 0.096 || reset_slider.levelMm < 0.096)
            wrapMode: Text.WordWrap
            text: qsTr("When the RT value is less than 0.1mm, your finger may vibrate slightly causing continuous failure to trigger. Please set it carefully; it is recommended to be greater than 0.1mm.")
            font.pixelSize: TextSize.scaled(11, page.ui)
            color: Theme.warnText
        }
    }
}
