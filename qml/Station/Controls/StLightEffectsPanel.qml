import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../Theme"
import "../../Controls"
import "../../Controls/Capabilities.js" as Capabilities

// The effect grid with the light switch, the backlight synchronisation and, on some stations, the
// charging-status choice.
StPanel {
    id: panel
    objectName: "stLightEffectsPanel"

    property var manager: null
    readonly property bool ready: manager !== null
    readonly property bool chargingTab: Capabilities.has(device_manager_HL, "chargingStatusTab")
    readonly property bool batteryNote: Capabilities.has(device_manager_HL, "batteryPriorityNote")
    readonly property bool nameplatePair: Capabilities.has(device_manager_HL, "nameplateSync")
    readonly property bool syncsHeadphones: Capabilities.has(device_manager_HL, "syncsHeadphones")
    readonly property bool syncsStation: Capabilities.has(device_manager_HL, "syncsStation")
    readonly property bool syncRow: syncsHeadphones || syncsStation
                                    || (nameplatePair && ready && manager.hasNameplate)
    property int tab: 0

    function syncText() {
        if (syncsHeadphones)
            return qsTr("Synchronized headphones")
        if (syncsStation)
            return qsTr("Synchronized station")
        return ready && manager.lightType === 0 ? qsTr("Synchronized nameplate light") : qsTr("Synchronized light strip")
    }

    Row {
        x: 20 * panel.ui
        y: 16 * panel.ui
        spacing: 16 * panel.ui
        Repeater {
            model: panel.chargingTab ? [qsTr("Lighting Effects"), qsTr("Charging status")] : [qsTr("Lighting Effects")]
            delegate: Text {
                objectName: "tab_" + index
                text: modelData
                font.pixelSize: 15 * panel.ui
                font.bold: index === panel.tab
                color: index === panel.tab ? Theme.color2 : Theme.color5
                ClickArea {
                    anchors.fill: parent
                    accessibleRole: Accessible.PageTab
                    accessibleName: modelData
                    current: index === panel.tab
                    group: parent.parent
                    onClicked: panel.tab = index
                }
            }
        }
    }

    CustomToggleButton {
        id: light_switch
        objectName: "lightSwitch"
        // Not the tab's name beside it: the switch turns the light on and off.
        accessibleName: qsTr("Lighting Effects on/off")
        property real scaleFactor: panel.ui
        anchors.right: parent.right
        anchors.rightMargin: 20 * panel.ui
        y: 16 * panel.ui
        visible: !Capabilities.has(device_manager_HL, "noLightSwitch")
        checked: panel.ready && panel.manager.lightSwitch
        onClicked: panel.manager.setLightSwitch(checked)
    }

    GridView {
        id: grid
        objectName: "effectGrid"
        visible: panel.tab === 0
        x: 12 * panel.ui
        y: 62 * panel.ui
        width: 359 * panel.ui
        height: 200 * panel.ui - (panel.syncRow ? 30 : 0) * panel.ui
        clip: true
        cellWidth: width / 3
        cellHeight: 50 * panel.ui
        model: panel.ready ? panel.manager.lightModeModel : null
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ListScrollBar { target: qsTr("Lighting Effects") }
        delegate: Button {
            id: effect
            objectName: "effect_" + index
            FocusRing { controlRadius: 8 * panel.ui }
            readonly property bool current: panel.ready && index === panel.manager.currentIndex
            Accessible.name: qsTranslate("STLightingManager", model.name)
            Accessible.checkable: true
            Accessible.checked: current
            width: 104 * panel.ui
            height: 42 * panel.ui
            hoverEnabled: true
            background: Rectangle {
                radius: 8 * panel.ui
                color: effect.current ? Theme.auxiliaryColor : Theme.insetPlate
            }
            contentItem: Row {
                spacing: 4 * panel.ui
                leftPadding: 8 * panel.ui
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16 * panel.ui
                    height: width
                    sourceSize: Qt.size(width, height)
                    source: model.type === 1 ? (effect.current ? Theme.dynamic_checked : Theme.dynamic_normal)
                                             : (effect.current ? Theme.static_checked : Theme.static_normal)
                }
                ElidedText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: effect.availableWidth - 28 * panel.ui
                    elide: Text.ElideRight
                    // Two lines where a language's name of several words is long; a one-word name
                    // shrinks to fit instead (Japanese breaks between any two kana).
                    readonly property bool oneWord: text.indexOf(" ") < 0
                    wrapMode: oneWord ? Text.NoWrap : Text.WordWrap
                    fontSizeMode: oneWord ? Text.HorizontalFit : Text.FixedSize
                    minimumPixelSize: 9 * panel.ui
                    maximumLineCount: 2
                    lineHeight: 0.9
                    text: qsTranslate("STLightingManager", model.name)
                    font.pixelSize: 12 * panel.ui
                    color: effect.current ? Theme.universalWhite : Theme.color2
                }
            }
            onClicked: panel.manager.switchLightMode(index)
            CustomToolTip {
                visible: panel.batteryNote && index === 5 && effect.hovered
                text: qsTr("Display mouse battery priority when checked")
            }
        }
    }

    Column {
        objectName: "chargingPage"
        visible: panel.tab === 1
        x: 20 * panel.ui
        y: 62 * panel.ui
        spacing: 12 * panel.ui
        Repeater {
            model: [{ "mode": 1, "title": qsTr("Ambient Lighting"), "sub": qsTr("Custom priority, no charge lights"), "icon": Theme.decorative_lights },
                    { "mode": 0, "title": qsTr("Charging Indicator"), "sub": qsTr("Ambient light shows charging status"), "icon": Theme.rechargeable_lights }]
            delegate: Rectangle {
                readonly property bool checked: panel.ready && panel.manager.lightMode === modelData.mode
                objectName: "chargingChoice_" + modelData.mode
                width: 344 * panel.ui
                height: 56 * panel.ui
                radius: 8 * panel.ui
                color: Theme.insetPlate
                border.width: checked ? 2 : 0
                border.color: Theme.auxiliaryColor
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 12 * panel.ui
                    spacing: 10 * panel.ui
                    Image { width: 24 * panel.ui; height: width; sourceSize: Qt.size(width, height); source: modelData.icon; anchors.verticalCenter: parent.verticalCenter }
                    Column {
                        Text { text: modelData.title; font.pixelSize: 13 * panel.ui; color: Theme.color2 }
                        Text { text: modelData.sub; font.pixelSize: 11 * panel.ui; color: Theme.color5 }
                    }
                }
                ClickArea {
                    objectName: "chargingArea"
                    anchors.fill: parent
                    accessibleRole: Accessible.RadioButton
                    accessibleName: modelData.title
                    current: parent.checked
                    ringRadius: parent.radius
                    group: parent.parent
                    onClicked: {
                        if (!parent.checked)
                            panel.manager.setLightMode(modelData.mode)
                    }
                }
            }
        }
    }

    Row {
        objectName: "syncRow"
        visible: panel.syncRow
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12 * panel.ui
        x: 20 * panel.ui
        spacing: 12 * panel.ui
        Text {
            text: panel.syncText()
            font.pixelSize: 13 * panel.ui
            color: Theme.color2
            anchors.verticalCenter: parent.verticalCenter
        }
        CustomToggleButton {
            id: sync_switch
            objectName: "syncSwitch"
            accessibleName: panel.syncText()
            property real scaleFactor: panel.ui
            checkable: false
            checked: panel.ready && panel.manager.backlightSync
            onClicked: panel.manager.writeBacklightSync()
        }
    }
}
