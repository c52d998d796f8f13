import QtQuick 2.15
import "../Theme"
import "../Controls"
import "Pane"

// The travel module of a magnetic-switch keyboard: the on-screen keyboard with its selection
// buttons above, the travel page or the calibration page below.
Item {
    id: page
    objectName: "kbTravelDistancePage"

    property int pageIndex: -1
    readonly property real ui: typeof window !== "undefined" && window ? window.scale : 1
    readonly property var travel: typeof kb_travelDistance_manager !== "undefined" ? kb_travelDistance_manager : null
    readonly property var service: typeof kb_service_manager !== "undefined" ? kb_service_manager : null
    readonly property var session: typeof device_manager_HL !== "undefined" ? device_manager_HL : null
    readonly property bool zizivivaz: service !== null && service.productSeries === "Zizivivaz"
    readonly property bool presetActive: zizivivaz && travel !== null && travel.globalRTConfigID !== 3

    function loadInfo() {
        if (!session || session.pages.pageIndex !== pageIndex)
            return
        travel_page.visible = true
        calibration_page.visible = false
        if (!travel)
            return
        travel.showKeyboard()
        travel.loadInfo(pageIndex)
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

    Item {
        id: keyboard_area
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: travel_page.top
        anchors.bottomMargin: 24 * page.ui

        Item {
            id: keyboard_item
            objectName: "keyboardItem"
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: -(selection_buttons.width + 12 * page.ui) / 2
            width: page.service ? page.service.width : 0
            height: page.service ? page.service.height : 0

            KBTopPane {
                service: page.service
                pageIndex: page.pageIndex
            }
        }

        // While a preset is active the keys take no selection.
        MouseArea {
            objectName: "presetKeyBlocker"
            anchors.fill: keyboard_item
            z: 10
            enabled: page.presetActive
            visible: enabled
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
        }

        Column {
            id: selection_buttons
            objectName: "selectionButtons"
            anchors.left: keyboard_item.right
            anchors.leftMargin: 12 * page.ui
            anchors.verticalCenter: keyboard_item.verticalCenter
            spacing: 6 * page.ui
            visible: !(page.zizivivaz && travel_page.visible && page.presetActive)

            Repeater {
                model: [
                    { "text": qsTr("Select All Keys"), "action": "all" },
                    { "text": qsTr("Deselect All Keys"), "action": "invert" },
                    { "text": qsTr("WASD"), "action": "wasd" },
                    { "text": qsTr("A - Z"), "action": "atoz" }
                ]
                delegate: Rectangle {
                    objectName: "selectButton_" + modelData.action
                    width: 136 * page.ui
                    height: 36 * page.ui
                    radius: 18 * page.ui
                    color: select_mouse.pressed ? Theme.themeOneColor : Theme.color7
                    border.color: Theme.themeOneColor
                    border.width: 1 * page.ui
                    Text {
                        anchors.centerIn: parent
                        text: modelData.text
                        font.pixelSize: 13 * page.ui
                        color: Theme.color2
                    }
                    ClickArea {
                        id: select_mouse
                        anchors.fill: parent
                        accessibleName: modelData.text
                        accessibleRole: Accessible.Button
                        ringRadius: parent.radius
                        function choose() {
                            if (!page.service)
                                return
                            if (modelData.action === "all")
                                page.service.selectAllKeys()
                            else if (modelData.action === "invert")
                                page.service.invertKeys()
                            else if (modelData.action === "wasd")
                                page.service.selectWASD()
                            else
                                page.service.selectAToZ()
                        }
                        // The mouse chooses on press; the keyboard's click comes without a mouse.
                        onPressed: choose()
                        onClicked: function(mouse) { if (!mouse) choose() }
                    }
                }
            }
        }
    }

    TravelDistancePage {
        id: travel_page
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16 * page.ui
        width: Math.min(1392 * page.ui, page.width - 24 * page.ui)
        ui: page.ui
        travel: page.travel
        zizivivaz: page.zizivivaz
        // A preset takes the values itself; otherwise they go to the selected keys.
        keysChosen: page.presetActive || (page.service !== null && page.service.selectedCount > 0)
        onCalibrationBtnClicked: {
            travel_page.visible = false
            calibration_page.visible = true
            if (page.travel)
                page.travel.setKeyboardType(2)
        }
    }

    CalibrationPage {
        id: calibration_page
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16 * page.ui
        width: travel_page.width
        ui: page.ui
        travel: page.travel
        onTravelDistanceBtnClicked: {
            calibration_page.visible = false
            travel_page.visible = true
            if (page.travel)
                page.travel.setKeyboardType(1)
        }
    }
}
