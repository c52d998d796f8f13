import QtQuick 2.15

// The overview of a desk station or hub.
Item {
    // Where its sections end; the card shows the station's picture below.
    readonly property real contentBottom: tab.y + tab.childrenRect.height

    StOverviewTab {
        id: tab
        anchors.left: parent.left
        anchors.right: parent.right
    }
}
