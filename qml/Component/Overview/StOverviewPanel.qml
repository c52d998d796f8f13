import QtQuick 2.15

// The overview of a desk station or hub.
Item {
    StOverviewTab {
        anchors.left: parent.left
        anchors.right: parent.right
    }
}
