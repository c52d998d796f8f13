import QtQuick 2.15
import "../../Theme"
import "../../Controls"

// The RS sub-module: the pairs W-S and A-D, quick trigger and the actuation height. One pair at a
// time: switching one on switches the other off first.
Rectangle {
    id: panel
    objectName: "rsSettingPanel"

    readonly property real ui: typeof window !== "undefined" && window ? window.scale : 1
    readonly property var remap: typeof kb_remap_manager !== "undefined" ? kb_remap_manager : null
    // The RS and SOCD switches, options and travel limits.
    readonly property var pairs: remap && remap.pairs ? remap.pairs : null
    readonly property bool anyOn: pairs !== null && (pairs.rsBtn1On || pairs.rsBtn2On)

    radius: 30 * ui
    color: Theme.color7

    Column {
        x: 30 * panel.ui
        y: 24 * panel.ui
        width: 340 * panel.ui
        spacing: 12 * panel.ui
        Text {
            font.pixelSize: 16 * panel.ui
            font.bold: true
            color: Theme.color2
            text: qsTr("RS key binding")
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
            on: panel.pairs !== null && panel.pairs.rsBtn1On
            onToggled: function(on) {
                if (on && panel.pairs.rsBtn2On)
                    panel.pairs.rsBtn2On = false
                panel.pairs.rsBtn1On = on
            }
        }
        PairSwitchRow {
            first: "A"
            second: "D"
            on: panel.pairs !== null && panel.pairs.rsBtn2On
            onToggled: function(on) {
                if (on && panel.pairs.rsBtn1On)
                    panel.pairs.rsBtn1On = false
                panel.pairs.rsBtn2On = on
            }
        }
    }

    Item {
        id: options
        objectName: "rsOptions"
        // With no pair on its options do nothing: disabled, so neither a click nor a key reaches
        // them, under a cover that shows it.
        enabled: panel.anyOn
        x: 400 * panel.ui
        y: 16 * panel.ui
        width: parent.width - x - 20 * panel.ui
        height: parent.height - 32 * panel.ui

        OptionBox {
            id: quick
            width: parent.width
            height: 74 * panel.ui
            icon: "qrc:/Image/Function/Remap/quickTrigger_icon.png"
            title: qsTr("Quick trigger")
            explanation: qsTr("Once enabled, it will take effect along with the RT function; you can go to \"Travel\" page to adjust the sensitivity of the RT function")
            CustomToggleButton {
                id: quick_switch
                objectName: "rsQuickTrigger"
                accessibleName: qsTr("Quick trigger")
                x: parent.width - width - 20 * panel.ui
                y: 14 * panel.ui
                checked: panel.pairs !== null && panel.pairs.rsQuickTriggerBtnOn
                onClicked: {
                    checked = Qt.binding(function() { return panel.pairs !== null && panel.pairs.rsQuickTriggerBtnOn })
                    panel.pairs.rsQuickTriggerBtnOn = !panel.pairs.rsQuickTriggerBtnOn
                }
            }
        }

        OptionBox {
            anchors.top: quick.bottom
            anchors.topMargin: 8 * panel.ui
            width: parent.width
            height: parent.height - quick.height - 8 * panel.ui
            icon: "qrc:/Image/Function/Remap/actuationPointSetting_icon.png"
            title: qsTr("Actuation point settings")
            explanation: qsTr("Set the actuation points for the two bound keys. When both keys reach the actuation height, the RS function activates. The key closer to bottoming out triggers first, while the other is released. Upon full bottoming out, both keys trigger simultaneously.")
            Text {
                x: 16 * panel.ui
                y: parent.height - 40 * panel.ui
                font.pixelSize: 11 * panel.ui
                color: Theme.color5
                text: "0"
            }
            CustomRSSlider {
                objectName: "rsSlider"
                x: 36 * panel.ui
                y: parent.height - 44 * panel.ui
                width: Math.min(943 * panel.ui, parent.width - 90 * panel.ui)
                physicalTravel: panel.pairs ? panel.pairs.physicalTravel : 350
                level: panel.pairs ? panel.pairs.rsLevel : 36
                onLevelMoved: function(level) {
                    panel.pairs.rsLevel = level
                    panel.pairs.rsActuationHeight = panel.pairs.levelToHeight(level)
                }
            }
            Text {
                x: parent.width - 40 * panel.ui
                y: parent.height - 40 * panel.ui
                font.pixelSize: 11 * panel.ui
                color: Theme.color5
                text: "255"
            }
        }

        // Options of a function with no pair on do nothing: covered.
        Rectangle {
            objectName: "rsCover"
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
