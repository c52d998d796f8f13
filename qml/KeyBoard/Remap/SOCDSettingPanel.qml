import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../Theme"
import "../../Controls"

// The SOCD sub-module: the pairs W-S and A-D (both may be on), the priority key, the mode, quick
// trigger, "both trigger when bottomed out" and the actuation height.
Rectangle {
    id: panel
    objectName: "socdSettingPanel"

    readonly property real ui: typeof window !== "undefined" && window ? window.scale : 1
    readonly property var remap: typeof kb_remap_manager !== "undefined" ? kb_remap_manager : null
    // The RS and SOCD switches, options and travel limits.
    readonly property var pairs: remap && remap.pairs ? remap.pairs : null
    readonly property bool anyOn: pairs !== null && (pairs.socdBtn1On || pairs.socdBtn2On)
    readonly property int mode: pairs ? pairs.socdMode : 1

    radius: 30 * ui
    color: Theme.color7

    component Priority: CustomRadioButton2 {
        property int pair: 1
        property int value: 0
        // The key that goes first, named as on the key cap.
        accessibleName: [["W", "S"], ["A", "D"]][pair - 1][value]
        Accessible.role: Accessible.RadioButton
        ButtonGroup.group: pair === 1 ? firstPair : secondPair
        readonly property bool pairOn: panel.pairs !== null && (pair === 1 ? panel.pairs.socdBtn1On : panel.pairs.socdBtn2On)
        enabled: panel.mode === 2 && pairOn
        checked: panel.pairs !== null && (pair === 1 ? panel.pairs.priorityTrigger1 : panel.pairs.priorityTrigger2) === value
        onClicked: {
            checked = Qt.binding(function() {
                return panel.pairs !== null && (pair === 1 ? panel.pairs.priorityTrigger1 : panel.pairs.priorityTrigger2) === value
            })
            panel.pairs["priorityTrigger" + pair] = value
        }
    }

    // The priority key of each pair: the arrows move between its two keys.
    ButtonGroup { id: firstPair }
    ButtonGroup { id: secondPair }

    Column {
        x: 30 * panel.ui
        y: 20 * panel.ui
        width: 330 * panel.ui
        spacing: 8 * panel.ui
        Text {
            font.pixelSize: 16 * panel.ui
            font.bold: true
            color: Theme.color2
            text: qsTr("SOCD key binding")
        }
        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            font.pixelSize: 11 * panel.ui
            color: Theme.color5
            text: qsTr("Add two keys to bind from the preview above")
        }
        PairSwitchRow {
            first: "W"
            second: "S"
            on: panel.pairs !== null && panel.pairs.socdBtn1On
            underFirst: Component { Priority { objectName: "priorityW"; pair: 1; value: 0 } }
            underSecond: Component { Priority { objectName: "priorityS"; pair: 1; value: 1 } }
            onToggled: function(on) { panel.pairs.socdBtn1On = on }
        }
        PairSwitchRow {
            first: "A"
            second: "D"
            on: panel.pairs !== null && panel.pairs.socdBtn2On
            underFirst: Component { Priority { objectName: "priorityA"; pair: 2; value: 0 } }
            underSecond: Component { Priority { objectName: "priorityD"; pair: 2; value: 1 } }
            onToggled: function(on) { panel.pairs.socdBtn2On = on }
        }
    }

    Item {
        id: options
        objectName: "socdOptions"
        // With no pair on its options do nothing: disabled, so neither a click nor a key reaches
        // them, under a cover that shows it.
        enabled: panel.anyOn
        x: 390 * panel.ui
        y: 12 * panel.ui
        width: parent.width - x - 20 * panel.ui
        height: parent.height - 24 * panel.ui

        Column {
            id: modes
            width: 470 * panel.ui
            spacing: 6 * panel.ui
            Repeater {
                model: [
                    { "mode": 1, "title": qsTr("Subsequently overwrite"), "text": qsTr("The key pressed later triggers first, while the key pressed earlier is released. The key pressed earlier must be fully released and pressed again to trigger anew.") },
                    { "mode": 2, "title": qsTr("Absolute priority trigger"), "text": qsTr("One of the keys can be selected for absolute priority triggering. Regardless of the state of the unselected key, the selected key will always trigger first when pressed") },
                    { "mode": 3, "title": qsTr("Conflict"), "text": qsTr("When both keys are pressed simultaneously, neither will trigger. Once one key is fully released, the other key will trigger.") }
                ]
                delegate: Rectangle {
                    objectName: "socdMode_" + modelData.mode
                    readonly property bool checked: panel.mode === modelData.mode
                    width: modes.width
                    height: 56 * panel.ui
                    radius: 12 * panel.ui
                    color: checked ? Theme.themeOneColor9 : Theme.backgroundColor
                    border.width: (checked ? 1 : 0) * panel.ui
                    border.color: Theme.themeOneColor
                    Rectangle {
                        x: 10 * panel.ui
                        y: 8 * panel.ui
                        width: 14 * panel.ui
                        height: 14 * panel.ui
                        radius: width / 2
                        color: Theme.color7
                        border.width: (parent.checked ? 4 : 1) * panel.ui
                        border.color: parent.checked ? Theme.auxiliaryColor : Theme.color5
                    }
                    Text {
                        x: 32 * panel.ui
                        y: 5 * panel.ui
                        font.pixelSize: 12 * panel.ui
                        font.bold: true
                        color: Theme.color2
                        text: modelData.title
                    }
                    ElidedText {
                        x: 32 * panel.ui
                        y: 22 * panel.ui
                        width: parent.width - 40 * panel.ui
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        // 9 px at least, as a window on a small screen draws it.
                        font.pixelSize: Math.max(9, 10 * panel.ui)
                        color: Theme.color5
                        text: modelData.text
                    }
                    ClickArea {
                        anchors.fill: parent
                        accessibleRole: Accessible.RadioButton
                        accessibleName: modelData.title
                        current: parent.checked
                        group: modes
                        ringRadius: parent.radius
                        onClicked: panel.pairs.socdMode = modelData.mode
                    }
                }
            }
        }

        OptionBox {
            id: quick
            anchors.left: modes.right
            anchors.leftMargin: 10 * panel.ui
            width: parent.width - modes.width - 10 * panel.ui
            height: 72 * panel.ui
            icon: "qrc:/Image/Function/Remap/quickTrigger_icon.png"
            title: qsTr("Quick trigger")
            explanation: qsTr("Once enabled, it will take effect along with the RT function; you can go to \"Travel\" page to adjust the sensitivity of the RT function")
            textWidth: width - 140 * panel.ui
            CustomToggleButton {
                id: quick_switch
                objectName: "socdQuickTrigger"
                accessibleName: qsTr("Quick trigger")
                x: parent.width - width - 16 * panel.ui
                y: 14 * panel.ui
                checked: panel.pairs !== null && panel.pairs.socdQuickTriggerBtnOn
                onClicked: {
                    checked = Qt.binding(function() { return panel.pairs !== null && panel.pairs.socdQuickTriggerBtnOn })
                    panel.pairs.socdQuickTriggerBtnOn = !panel.pairs.socdQuickTriggerBtnOn
                }
            }
        }

        OptionBox {
            anchors.left: modes.right
            anchors.leftMargin: 10 * panel.ui
            anchors.top: quick.bottom
            anchors.topMargin: 8 * panel.ui
            width: quick.width
            height: modes.height - quick.height - 8 * panel.ui
            icon: "qrc:/Image/Function/Remap/actuationPointSetting_icon.png"
            title: qsTr("Actuation point settings")
            explanation: qsTr("Set the actuation points for both bound keys. When both keys reach the actuation height, the SOCD function activates")
            textWidth: width - 70 * panel.ui
            Row {
                x: 54 * panel.ui
                y: parent.height - 26 * panel.ui
                spacing: 10 * panel.ui
                CustomToggleButton {
                    id: simultaneous_switch
                    objectName: "simultaneousTrigger"
                    accessibleName: qsTr("Both keys trigger simultaneously when fully bottomed out")
                    checked: panel.pairs !== null && panel.pairs.simultaneousTriggerBtnOn
                    onClicked: {
                        checked = Qt.binding(function() { return panel.pairs !== null && panel.pairs.simultaneousTriggerBtnOn })
                        panel.pairs.simultaneousTriggerBtnOn = !panel.pairs.simultaneousTriggerBtnOn
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: 11 * panel.ui
                    color: Theme.color2
                    text: qsTr("Both keys trigger simultaneously when fully bottomed out")
                }
            }
        }

        Text {
            x: 0
            y: parent.height - 36 * panel.ui
            font.pixelSize: 11 * panel.ui
            color: Theme.color5
            text: "0"
        }
        CustomRSSlider {
            objectName: "socdSlider"
            x: 20 * panel.ui
            y: parent.height - 40 * panel.ui
            width: Math.min(943 * panel.ui, parent.width - 60 * panel.ui)
            lowCover: "qrc:/Image/Function/Remap/gray_rect3.png"
            highCover: "qrc:/Image/Function/Remap/gray_rect4.png"
            physicalTravel: panel.pairs ? panel.pairs.physicalTravel : 350
            level: panel.pairs ? panel.pairs.socdLevel : 36
            onLevelMoved: function(level) {
                panel.pairs.socdLevel = level
                panel.pairs.socdActuationHeight = panel.pairs.levelToHeight(level)
            }
        }
        Text {
            x: parent.width - 24 * panel.ui
            y: parent.height - 36 * panel.ui
            font.pixelSize: 11 * panel.ui
            color: Theme.color5
            text: "255"
        }

        Rectangle {
            objectName: "socdCover"
            anchors.fill: parent
            visible: !panel.anyOn
            color: Theme.color7
            opacity: 0.6
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.AllButtons
            }
        }
    }
}
