import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../Theme"
import "../../Controls"
import "../../Component"

// The effects of the zone shown. Key lighting: the grid with the add button first and a delete
// mode for custom effects. Side light: its effects and the "Close" switch. Status light: the
// decorative and charging choices.
LightingPanel {
    id: panel
    objectName: "lightingEffectsPanel"

    property var lighting: null
    property bool side: false
    property bool status: false
    property bool deleteMode: false
    property bool showBacklightSwitch: false
    property string lastStatusChoice: ""
    // The key lighting's list has not been read: not even its add row is there.
    readonly property bool unread: !side && !status && lighting !== null && grid.count === 0
    readonly property string readFailure: !side && !status && lighting && lighting.readFailure ? lighting.readFailure : ""

    signal addClicked
    signal deleteRequested(int row)

    // Written out whole so the resource check finds every picture. The chosen plate is the pale
    // primary in both themes: its picture takes the dark ink of its label.
    function icon(dynamic, chosen) {
        if (dynamic)
            return chosen || !Theme.dark ? "qrc:/Image/Function/Lighting/dynamic_normal_day.svg" : "qrc:/Image/Function/Lighting/dynamic_normal_dark.svg"
        return chosen || !Theme.dark ? "qrc:/Image/Function/Lighting/static_normal_day.svg" : "qrc:/Image/Function/Lighting/static_normal_dark.svg"
    }

    function scrollTo(row) {
        grid.positionViewAtIndex(row, GridView.Contain)
    }

    function rowClicked(row) {
        if (!lighting)
            return
        if (side) {
            lighting.setSideCurrentLightMode(row)
        } else if (deleteMode) {
            if (row >= lighting.countOfNonDeletableElements)
                deleteRequested(row)
            return
        } else if (row === 0) {
            addClicked()
            return
        } else {
            lighting.setCurrentLightMode(row)
            lighting.endColorDefined = true
        }
        if (typeof device_manager_HL !== "undefined" && device_manager_HL)
            device_manager_HL.clearSelectedKey()
    }

    function statusClicked(which) {
        if (!lighting || lastStatusChoice === which)
            return
        lastStatusChoice = which
        if (which === "charge")
            lighting.initChargeDynamicLightMode()
        else
            lighting.initAtmosphereDynamicLightMode()
    }

    title: qsTr("Lighting Effects")

    Row {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: -32 * panel.ui
        spacing: 10 * panel.ui
        visible: !panel.side && !panel.status

        Switch {
            id: backlight_switch
            objectName: "backlightSwitch"
            Accessible.name: qsTr("Backlight")
            visible: panel.showBacklightSwitch
            checkable: false
            checked: panel.lighting ? panel.lighting.backlightSwitch : false
            height: 24 * panel.ui
            onClicked: panel.lighting.writeBacklightSwitch()
        }

        Rectangle {
            id: delete_mode
            objectName: "deleteModeButton"
            width: 28 * panel.ui
            height: 28 * panel.ui
            radius: 8 * panel.ui
            color: panel.deleteMode ? Theme.themeOneColor : Theme.transparent
            activeFocusOnTab: visible
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Delete lighting effects")
            Accessible.checkable: true
            Accessible.checked: panel.deleteMode
            Accessible.onPressAction: panel.deleteMode = !panel.deleteMode
            Keys.onSpacePressed: panel.deleteMode = !panel.deleteMode
            Keys.onReturnPressed: panel.deleteMode = !panel.deleteMode
            FocusRing {}
            Image {
                anchors.centerIn: parent
                width: 18 * panel.ui
                height: 18 * panel.ui
                sourceSize: Qt.size(width, height)
                source: Theme.dark ? "qrc:/Image/Function/Lighting/lighting_delete_normal_dark.svg"
                                : "qrc:/Image/Function/Lighting/lighting_delete_normal_day.svg"
            }
            MouseArea {
                anchors.fill: parent
                onClicked: panel.deleteMode = !panel.deleteMode
            }
        }
    }

    GridView {
        id: grid
        objectName: "effectsGrid"
        visible: !panel.status
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: panel.side ? 2 * cellHeight : Math.min(parent.height, 4 * cellHeight)
        clip: true
        cellWidth: width / 3
        cellHeight: 52 * panel.ui
        model: panel.lighting ? (panel.side ? panel.lighting.sideLightModeModel : panel.lighting.lightModeModel) : null
        currentIndex: panel.lighting ? panel.lighting.index : -1
        ScrollBar.vertical: ListScrollBar { target: panel.title }
        Accessible.role: Accessible.List
        Accessible.name: panel.title

        RovingFocus {
            objectName: "effectFocus"
            label: panel.title
            ringRadius: 10 * panel.ui
            accepts: function(item) { return item.objectName.indexOf("effect_") === 0 }
            nameOf: function(item) { return item.spokenName }
            preferred: function() { return grid.currentItem }
            onActivated: function(item) { panel.rowClicked(item.row) }
            onCurrentChanged: if (current) grid.positionViewAtIndex(current.row, GridView.Contain)
        }

        delegate: Item {
            readonly property bool isAdd: !panel.side && index === 0
            readonly property bool fixed: !panel.side && panel.lighting !== null && index < panel.lighting.countOfNonDeletableElements
            readonly property bool chosen: panel.lighting !== null && panel.lighting.index === index
            readonly property int row: index
            readonly property string effectName: qsTranslate("KBLightingManager", model.name)
            readonly property string spokenName: isAdd ? qsTr("Add lighting effect")
                                                 : panel.deleteMode ? qsTr("Delete lighting effect %1").arg(effectName)
                                                 : chosen ? qsTr("%1, selected").arg(effectName) : effectName
            objectName: "effect_" + index
            Accessible.role: isAdd ? Accessible.Button : Accessible.ListItem
            Accessible.name: spokenName
            Accessible.selectable: !isAdd
            Accessible.selected: chosen && !isAdd
            Accessible.onPressAction: panel.rowClicked(index)
            width: grid.cellWidth
            height: grid.cellHeight
            opacity: panel.deleteMode && fixed ? 0.3 : 1

            Rectangle {
                anchors.fill: parent
                anchors.margins: 4 * panel.ui
                radius: 10 * panel.ui
                color: parent.chosen && !parent.isAdd ? Theme.themeOneColor : Theme.color6

                Image {
                    visible: parent.parent.isAdd
                    anchors.centerIn: parent
                    width: 22 * panel.ui
                    height: 22 * panel.ui
                    sourceSize: Qt.size(width, height)
                    source: Theme.dark ? "qrc:/Image/Function/Lighting/add_normal_dark.svg" : "qrc:/Image/Function/Lighting/add_normal.svg"
                }

                Row {
                    visible: !parent.parent.isAdd
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.left: parent.left
                    anchors.leftMargin: 8 * panel.ui
                    spacing: 6 * panel.ui
                    Image {
                        width: 18 * panel.ui
                        height: 18 * panel.ui
                        sourceSize: Qt.size(width, height)
                        anchors.verticalCenter: parent.verticalCenter
                        source: panel.icon(model.type === 1, parent.parent.parent.chosen)
                    }
                    ElidedText {
                        width: grid.cellWidth - 48 * panel.ui
                        elide: Text.ElideRight
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTranslate("KBLightingManager", model.name)
                        font.pixelSize: 12 * panel.ui
                        color: parent.parent.parent.chosen ? Theme.inkOnPrimary : Theme.color2
                    }
                }

                Text {
                    objectName: "deleteMark"
                    visible: panel.deleteMode && !parent.parent.fixed
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 2 * panel.ui
                    text: "×"
                    font.pixelSize: 14 * panel.ui
                    color: Theme.errorText
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: panel.rowClicked(index)
                }
            }
        }
    }

    // Until the keyboard has answered, the grid has not even its add button: it says so.
    ReadingPlaceholder {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 16 * panel.ui
        font.pixelSize: 14 * panel.ui
        waiting: panel.unread
        failure: panel.readFailure
    }

    Row {
        objectName: "sideLightClose"
        visible: panel.side
        anchors.top: grid.bottom
        anchors.topMargin: 12 * panel.ui
        spacing: 10 * panel.ui
        Text {
            text: qsTr("Close")
            font.pixelSize: 13 * panel.ui
            color: Theme.color2
            anchors.verticalCenter: parent.verticalCenter
        }
        Switch {
            objectName: "sideLightSwitch"
            Accessible.name: qsTr("Side lights off")
            checkable: false
            checked: panel.lighting ? panel.lighting.sideLight === 0 : false
            // The switch sends what it showed before the press; the property follows the keyboard.
            onClicked: panel.lighting.setSideLightSwitch(checked ? 1 : 0)
        }
    }

    Column {
        visible: panel.status
        spacing: 10 * panel.ui
        Repeater {
            model: [{ "text": qsTr("Decorative light status"), "which": "atmosphere" },
                    { "text": qsTr("Charging status"), "which": "charge" }]
            delegate: CustomRadioButton {
                objectName: "status_" + modelData.which
                noVisible: true
                text: modelData.text
                checked: panel.lighting !== null && (modelData.which === "charge" ? panel.lighting.chargeLight !== 0
                                                                                  : panel.lighting.atmosphereLight !== 0)
                onClicked: panel.statusClicked(modelData.which)
            }
        }
    }

    // The key lighting is off: nothing here can be chosen until it is on again.
    MouseArea {
        objectName: "backlightMask"
        anchors.fill: grid
        visible: panel.showBacklightSwitch && panel.lighting !== null && !panel.lighting.backlightSwitch
        acceptedButtons: Qt.AllButtons
        Rectangle {
            anchors.fill: parent
            color: Theme.lightingOffMask
        }
    }
}
