import QtQuick 2.15
import "../Theme"
import "../Controls"
import "Controls"

// Module 26: which stored pictures the station shows, for how long and in which order. It works on
// the lists the screen page read last.
Item {
    id: page
    objectName: "srPlayShowPage"

    property int pageIndex: 26
    readonly property real ui: window.scale
    readonly property var manager: typeof sr_device_manager !== "undefined" ? sr_device_manager : null
    property int currentTab: 0

    function loadInfo() {
    }

    PicCarousel {
        id: carousel
        anchors.left: parent.left
        anchors.right: parent.right
        // Below the strip where toasts show.
        y: 44 * page.ui
        height: 290 * page.ui
        manager: page.manager
        uploadVisible: false
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.top: carousel.bottom
        anchors.margins: 24 * page.ui
        radius: 16 * page.ui
        color: Theme.color7

        Row {
            id: tabs
            x: 20 * page.ui
            y: 12 * page.ui
            spacing: 20 * page.ui
            Repeater {
                model: [qsTr("Custom Display"), qsTr("Playback Order")]
                delegate: Text {
                    objectName: "playTab_" + index
                    text: modelData
                    font.pixelSize: 15 * page.ui
                    font.bold: index === page.currentTab
                    color: index === page.currentTab ? Theme.color2 : Theme.color5
                    ClickArea {
                        anchors.fill: parent
                        accessibleName: modelData
                        accessibleRole: Accessible.PageTab
                        group: tabs
                        current: index === page.currentTab
                        onClicked: page.currentTab = index
                    }
                }
            }
        }

        SrCustomDisplayPanel {
            anchors.fill: parent
            anchors.topMargin: 44 * page.ui
            visible: page.currentTab === 0
            manager: page.manager
        }
        SrPlayOrderPanel {
            anchors.fill: parent
            anchors.topMargin: 44 * page.ui
            visible: page.currentTab === 1
            manager: page.manager
        }
    }
}
