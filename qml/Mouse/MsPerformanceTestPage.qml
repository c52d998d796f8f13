import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Theme"
import "../Controls"
import "Component"

// The diagnostic page of module 22: a report rate and a mode as radio buttons, and the RF switch.
Item {
    id: page
    objectName: "msPerformanceTestPage"

    property int pageIndex: -1
    readonly property bool hasManager: typeof ms_performance_manager !== "undefined" && ms_performance_manager !== null
    readonly property var rates: [125, 250, 500, 1000, 2000, 4000, 8000]
    readonly property var modes: [qsTr("办公模式"), qsTr("均衡模式"), qsTr("火力模式"), qsTr("超核模式")]
    property int selectedRate: hasManager ? ms_performance_manager.returnRate : -1
    // The mode the manager's list gives for the rate, or the one the device took last.
    property int selectedMode: -1

    function modeFor(rate) {
        if (!hasManager)
            return -1
        var list = ms_performance_manager.modeList()
        return rate >= 0 && rate < list.length ? list[rate] : -1
    }
    // Mode 0 stops at 500 Hz, mode 1 at 2000 Hz, mode 2 at 4000 Hz.
    function modeEnabled(mode, rate) {
        return mode === 3 || rate < [2, 4, 5][mode]
    }
    function loadInfo() {
        if (hasManager && device_manager_HL.pages.pageIndex === pageIndex)
            ms_performance_manager.loadInfo(pageIndex)
    }

    onSelectedRateChanged: selectedMode = modeFor(selectedRate)
    Component.onCompleted: {
        selectedMode = modeFor(selectedRate)
        loadInfo()
    }

    Connections {
        target: device_manager_HL ? device_manager_HL.pages : null
        function onPageIndexChanged() { page.loadInfo() }
    }
    Connections {
        target: page.hasManager ? ms_performance_manager : null
        function onModeListChanged() { page.selectedMode = page.modeFor(page.selectedRate) }
    }

    Column {
        anchors.fill: parent
        anchors.margins: 30 * scaleFactor
        spacing: 16 * scaleFactor

        Text {
            text: qsTr("选择回报率")
            color: Theme.color1
            font.pixelSize: 16 * scaleFactor
        }
        Row {
            spacing: 12 * scaleFactor
            Repeater {
                model: page.rates
                delegate: CustomRadioButton {
                    objectName: "testRate_" + index
                    noVisible: true
                    text: modelData
                    checked: page.selectedRate === index
                    // The rate comes back through returnRate; a refused one leaves it, and the
                    // button that checked itself on the click shows the kept rate again.
                    onClicked: {
                        var before = page.selectedRate
                        ms_performance_manager.setReturnRate(index)
                        if (page.selectedRate === before)
                            page.selectedRateChanged()
                    }
                }
            }
        }
        Text {
            text: qsTr("选择模式")
            color: Theme.color1
            font.pixelSize: 16 * scaleFactor
        }
        Row {
            spacing: 12 * scaleFactor
            Repeater {
                model: page.modes
                delegate: CustomRadioButton {
                    objectName: "testMode_" + index
                    noVisible: true
                    text: modelData
                    enabled: page.modeEnabled(index, page.selectedRate)
                    checked: page.selectedMode === index
                    // The button checked itself on the click: a refused mode has the binding show
                    // the mode the mouse kept again.
                    onClicked: {
                        if (ms_performance_manager.setSensorMode(page.selectedRate, index))
                            page.selectedMode = index
                        else
                            page.selectedModeChanged()
                    }
                }
            }
        }
        Text {
            objectName: "testModeInvalid"
            visible: page.selectedMode < 0
            text: qsTr("无效")
            color: Theme.color4
            font.pixelSize: 14 * scaleFactor
        }
        MsRfStrengthPanel {
            width: 480 * scaleFactor
        }
    }
}
