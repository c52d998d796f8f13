import QtQuick 2.15
import "../../Theme"
import "../../Component"

// The on-screen keyboard's plate: made and owned by kb_service_manager, which puts one key cap per
// profile key into keysParent. With displayMode 1 a press and drag over the keys selects them.
// From the keyboard the keys are one Tab stop: arrows move between them, Space presses one.
Item {
    id: pane
    objectName: "kbTopPane"

    property int displayMode: 0
    property int pageIndex: 0
    property string img: ""
    property int leftPadding: 0
    property int rightPadding: 0
    property int topPadding: 0
    property int bottomPadding: 0
    property int keysWidth: 0
    property int keysHeight: 0
    property alias keysParent: keys_area
    property var engine: null

    readonly property real paneScale: typeof window !== "undefined" && window ? window.scale : 1

    signal mouseXYChanged(int x, int y)
    signal topItemDown(bool isDown)

    // Made without a parent; each page puts it into its own container.
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    // The keyboard's body, drawn in the shell's line style.
    Rectangle {
        id: plate
        objectName: "kbPlate"
        anchors.centerIn: parent
        width: (pane.keysWidth + pane.leftPadding + pane.rightPadding) * pane.paneScale
        height: (pane.keysHeight + pane.topPadding + pane.bottomPadding) * pane.paneScale
        visible: pane.keysWidth > 0
        radius: 18 * pane.paneScale
        color: Theme.neutral9
        border.color: Theme.neutral7
        border.width: 2 * pane.paneScale

        Rectangle {
            anchors.fill: keys_area
            anchors.margins: -8 * pane.paneScale
            radius: 10 * pane.paneScale
            color: Theme.neutral8
        }

        Item {
            id: keys_area
            objectName: "kbKeysArea"
            x: pane.leftPadding * pane.paneScale
            y: pane.topPadding * pane.paneScale
            width: pane.keysWidth * pane.paneScale
            height: pane.keysHeight * pane.paneScale
            z: 1
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Keyboard")

            RovingFocus {
                objectName: "keyFocus"
                label: keys_area.Accessible.name
                ringRadius: 4 * pane.paneScale
                accepts: function(item) { return item.visible && item.objectName === "keyCap" }
                // kb_service_manager names each cap for a screen reader.
                nameOf: function(item) { return item.text }
                preferred: function() {
                    for (var i = 0; i < keys_area.children.length; ++i) {
                        if (keys_area.children[i].selected === true)
                            return keys_area.children[i]
                    }
                    return null
                }
                onActivated: function(item) { item.m_clicked(item) }
            }
        }

        MouseArea {
            objectName: "kbDragArea"
            anchors.fill: keys_area
            z: 2
            enabled: pane.displayMode === 1
            acceptedButtons: Qt.LeftButton
            onPressed: function(mouse) {
                pane.topItemDown(true)
                pane.mouseXYChanged(mouse.x, mouse.y)
            }
            onPositionChanged: function(mouse) {
                if (pressed)
                    pane.mouseXYChanged(mouse.x, mouse.y)
            }
            onReleased: pane.topItemDown(false)
            onCanceled: pane.topItemDown(false)
        }
    }
}
