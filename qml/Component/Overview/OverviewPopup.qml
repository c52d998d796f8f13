import QtQuick 2.15
import QtQuick.Controls 2.15

// The home page's overview pop-up: reads the chosen device into its overview and shows the panel
// of its type. A failed read closes it and says so over a dimming mask.
Item {
    id: overview

    property int deviceType: -1
    // The home page shows no station for the mouse: the mouse panel hides its switch.
    property alias isSingleModule_: msPanel.isSingleModule_
    readonly property bool opened: popup.opened
    readonly property bool failureShown: failure.visible

    anchors.fill: parent

    function openFor(type) {
        deviceType = type
        failure.visible = false
        if (type >= 4 && type <= 6)
            device_manager_HL.initStationOverviewInfo()
        else
            device_manager_HL.initDeviceOverviewInfo()
        // A failed read has already answered with its message.
        if (!failure.visible)
            popup.open()
    }

    function close() {
        popup.close()
    }

    Connections {
        target: overview_manager
        function onErrorOccured() {
            popup.close()
            failure.visible = true
        }
    }

    Popup {
        id: popup
        objectName: "overviewPopup"
        anchors.centerIn: parent
        width: 736 * scaleFactor
        height: 542 * scaleFactor
        modal: false
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
        padding: 0
        background: Rectangle {
            radius: 12 * scaleFactor
            color: theme.item ? theme.item.color9 : "#FFFFFF"
        }
        onClosed: msPanel.selectIndex_ = 0

        KbOverviewPanel {
            objectName: "kbOverviewPanel"
            anchors.fill: parent
            visible: overview.deviceType === 0
        }
        MsOverviewPanel {
            id: msPanel
            objectName: "msOverviewPanel"
            anchors.fill: parent
            visible: overview.deviceType === 1
        }
        StOverviewPanel {
            objectName: "stOverviewPanel"
            anchors.fill: parent
            visible: overview.deviceType >= 4 && overview.deviceType <= 6
        }
    }

    Rectangle {
        id: failure
        objectName: "overviewFailure"
        anchors.fill: parent
        visible: false
        color: "#80000000"

        MouseArea {
            anchors.fill: parent
        }

        Rectangle {
            anchors.centerIn: parent
            width: 360 * scaleFactor
            height: 160 * scaleFactor
            radius: 12 * scaleFactor
            color: "#FFFFFF"

            Text {
                objectName: "failureText"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 40 * scaleFactor
                text: qsTr("Failed to obtain device information")
                font.pixelSize: 16 * scaleFactor
                color: "#000000"
            }
            Rectangle {
                objectName: "confirmButton"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 24 * scaleFactor
                width: 120 * scaleFactor
                height: 36 * scaleFactor
                radius: height / 2
                color: theme.item ? theme.item.auxiliaryColor : "#205EFF"
                Text {
                    anchors.centerIn: parent
                    text: qsTr("Confirm")
                    color: "#FFFFFF"
                    font.pixelSize: 14 * scaleFactor
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: failure.visible = false
                }
            }
        }
    }
}
