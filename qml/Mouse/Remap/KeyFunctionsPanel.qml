import QtQuick 2.15
import "../../Theme"
import "../../Controls"
import "../../Component"

// The "Common" tab: palette tab titles over the controls of the remap manager's palette model;
// the AI tab shows its list model instead.
Rectangle {
    id: panel

    readonly property QtObject manager: typeof ms_remap_manager !== "undefined" ? ms_remap_manager : null
    property int currentIndex: 0
    property alias content: content
    // The page's drag source for the controls' drags.
    property Item drag: null

    function rebuild() {
        if (manager && visible)
            manager.showPalette(currentIndex)
    }

    radius: 16 * scaleFactor
    color: Theme.color7

    onVisibleChanged: rebuild()
    // A page made again over a manager already on "Common" shows its palette at once.
    Component.onCompleted: rebuild()

    Row {
        id: titles
        x: 24 * scaleFactor
        y: 14 * scaleFactor
        spacing: 28 * scaleFactor
        Repeater {
            model: panel.manager ? panel.manager.commonModuleNames : []
            delegate: Text {
                id: title
                objectName: "paletteTitle_" + index
                text: qsTranslate("MSRemapManager", modelData)
                color: index === panel.currentIndex ? Theme.color1 : Theme.color5
                font.family: fontManager.item.oppoSansM.name
                font.pixelSize: 16 * scaleFactor
                Rectangle {
                    visible: index === panel.currentIndex
                    anchors.top: parent.bottom
                    anchors.topMargin: 4 * scaleFactor
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 20 * scaleFactor
                    height: 3 * scaleFactor
                    radius: height / 2
                    color: Theme.auxiliaryColor
                }
                ClickArea {
                    objectName: "tabArea"
                    anchors.fill: parent
                    accessibleRole: Accessible.PageTab
                    accessibleName: title.text
                    current: index === panel.currentIndex
                    ringRadius: 4 * scaleFactor
                    group: titles
                    onClicked: {
                        panel.currentIndex = index
                        panel.manager.showPalette(index)
                    }
                }
            }
        }
    }

    Item {
        id: content
        objectName: "paletteContent"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: titles.bottom
        anchors.bottom: parent.bottom
        anchors.leftMargin: 24 * scaleFactor
        anchors.rightMargin: 24 * scaleFactor
        anchors.topMargin: 16 * scaleFactor
        anchors.bottomMargin: 12 * scaleFactor
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Functions")

        // Functions from the keyboard: arrows move, Space assigns one as a click does.
        RovingFocus {
            objectName: "functionFocus"
            label: content.Accessible.name
            ringRadius: 8 * scaleFactor
            accepts: function(item) { return item.objectName === "charControl" }
            nameOf: function(item) { return item.showsText || item.tip === "" ? item.label : item.tip }
            onActivated: function(item) { panel.manager.onCharControlClicked(item.fn()) }
        }
    }

    // The controls go into content, where the keyboard's way through them looks.
    PaletteKeys {
        manager: panel.manager
        container: content
        drag: panel.drag
        shown: panel.visible
    }

    AIControlsGridView {
        objectName: "aiGrid"
        drag: panel.drag
        anchors.fill: content
        visible: panel.currentIndex === 3
    }
}
