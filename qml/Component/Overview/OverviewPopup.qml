import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../Controls"
import "../../Theme"

// The home page's overview pop-up: reads the chosen device into its overview and shows the panel
// of its type. A failed read closes it and says so over a dimming mask.
Item {
    id: overview

    property int deviceType: -1
    // The device's picture, shown in the room a station's short sections leave.
    property string picture: ""
    // The home page shows no station for the mouse: the mouse panel hides its switch.
    property alias isSingleModule_: msPanel.isSingleModule_
    readonly property bool opened: popup.opened
    readonly property bool failureShown: failure.visible
    // The pop-up takes the place of this item (the home page's centre card).
    property Item cardItem: overview
    // How far the card sits below this item's top (the page's, under the title bar): a pop-up
    // taller than the card grows down from there rather than over the title bar.
    readonly property real cardTop: {
        overview.height
        cardItem.y
        cardItem.height
        return cardItem.mapToItem(overview, 0, 0).y
    }
    // What the card must leave clear below it (the home page's thumbnails); null for none.
    property Item stripItem: null
    // How far the strip's top lies below the card's top: the pop-up ends above it.
    readonly property real stripTop: {
        overview.height
        cardItem.y
        cardItem.height
        if (!stripItem)
            return Infinity
        stripItem.y
        return stripItem.mapToItem(cardItem, 0, 0).y
    }
    // The height the shown panel wants: more when a language's longer names make the mouse's
    // sections run past the card.
    readonly property real wantedHeight: Math.max(542 * scaleFactor, msPanel.visible ? msPanel.contentHeight : 0)

    anchors.fill: parent

    function openFor(type) {
        deviceType = type
        failure.visible = false
        if (type >= 4 && type <= 6)
            device_manager_HL.overviews.initStationOverviewInfo()
        else
            device_manager_HL.overviews.initDeviceOverviewInfo()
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
        parent: overview.cardItem
        // Between the title bar and the strip; what does not fit there scrolls inside.
        readonly property real bottomLimit: overview.stripTop - 10 * scaleFactor
        x: (parent.width - width) / 2
        y: Math.max(-overview.cardTop, Math.min((parent.height - height) / 2, bottomLimit - height))
        width: 736 * scaleFactor
        height: Math.min(overview.wantedHeight, bottomLimit + overview.cardTop)
        modal: false
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
        padding: 0
        background: Rectangle {
            radius: 44 * scaleFactor
            color: Theme.color7
        }
        onClosed: {
            msPanel.selectIndex_ = 0
            scroller.contentY = 0
        }

        Flickable {
            id: scroller
            objectName: "overviewScroller"
            anchors.fill: parent
            contentWidth: width
            contentHeight: overview.wantedHeight
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height
            clip: interactive
            // The card a screen reader meets as the pop-up opens, and names it by.
            Accessible.role: Accessible.Dialog
            Accessible.name: qsTr("Overview")
            ScrollBar.vertical: ListScrollBar {
                target: qsTr("Overview")
                policy: scroller.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                // Clear of the card's rounded corners.
                topPadding: 44 * scaleFactor
                bottomPadding: 44 * scaleFactor
            }

            KbOverviewPanel {
                objectName: "kbOverviewPanel"
                width: scroller.width
                height: scroller.contentHeight
                visible: overview.deviceType === 0
            }
            MsOverviewPanel {
                id: msPanel
                objectName: "msOverviewPanel"
                width: scroller.width
                height: scroller.contentHeight
                visible: overview.deviceType === 1
            }
            StOverviewPanel {
                id: stPanel
                objectName: "stOverviewPanel"
                width: scroller.width
                height: scroller.contentHeight
                visible: overview.deviceType >= 4 && overview.deviceType <= 6
            }
        }

        // The station's few rows leave most of the card empty: its picture fills the rest. It only
        // decorates: the Basic section names the model.
        Image {
            objectName: "overviewPicture"
            property bool decorative: true
            readonly property real startY: stPanel.contentBottom + 30 * scaleFactor
            visible: stPanel.visible && overview.picture !== "" && height >= 120 * scaleFactor
            x: (parent.width - width) / 2
            y: startY
            width: parent.width - 160 * scaleFactor
            height: parent.height - startY - 40 * scaleFactor
            fillMode: Image.PreserveAspectFit
            sourceSize.width: width
            source: stPanel.visible ? overview.picture : ""
        }

        OverlayCloseButton {
            objectName: "overviewClose"
            anchors.right: parent.right
            anchors.rightMargin: 20 * scaleFactor
            y: 20 * scaleFactor
            onClicked: popup.close()
        }
    }

    // Covers the whole page while the message is shown; a click on it hides both.
    Rectangle {
        id: failure
        objectName: "overviewFailure"
        anchors.fill: parent
        visible: false
        color: Theme.universalBlack3

        MouseArea {
            anchors.fill: parent
            onClicked: failure.visible = false
        }

        CustomPopup {
            objectName: "overviewFailureCard"
            m_title: ""
            m_prompt: qsTr("Failed to obtain device information")
            leftBtnVisible: false
            m_rightBtnText: qsTr("Confirm")
            onRightBtnClicked: failure.visible = false
        }
    }
}
