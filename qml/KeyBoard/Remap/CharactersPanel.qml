import QtQuick 2.15
import QtQml 2.15
import "../../Theme"
import "../../Controls"
import "../../Component"

// The remap palette: a switch between the Basic and Extended characters above one control per
// character of kb_remap_manager's palette.
Rectangle {
    id: panel
    objectName: "charactersPanel"

    readonly property real ui: typeof window !== "undefined" && window ? window.scale : 1
    readonly property var remap: typeof kb_remap_manager !== "undefined" ? kb_remap_manager : null
    readonly property var palette: remap && remap.palette ? remap.palette : null
    readonly property string moduleName: remap ? remap.tabs.moduleName : "Common"
    readonly property bool editorModule: ["DKS", "MT", "TGL"].indexOf(moduleName) >= 0
    readonly property bool extendedOffered: moduleName === "Common" || moduleName === "Macro"
    readonly property int currentIndex: remap ? remap.tabs.charactersPanelIndex : -1
    readonly property var language: typeof lang_HL !== "undefined" ? lang_HL : null

    radius: 30 * ui
    color: Theme.color7

    Row {
        id: title_switch
        objectName: "paletteTitles"
        x: 20 * panel.ui
        y: 20 * panel.ui
        spacing: 0

        Repeater {
            model: [qsTr("Basic"), qsTr("Extended")]
            delegate: Rectangle {
                id: title
                objectName: "paletteTitle_" + index
                visible: index === 0 || panel.extendedOffered
                width: 130 * panel.ui
                height: 23 * panel.ui
                radius: height / 2
                color: panel.currentIndex === index ? Theme.themeOneColor : Theme.transparent
                Text {
                    anchors.centerIn: parent
                    text: modelData
                    font.pixelSize: 13 * panel.ui
                    color: panel.currentIndex === index ? Theme.inkOnPrimary : Theme.color2
                }
                ClickArea {
                    objectName: "tabArea"
                    anchors.fill: parent
                    accessibleRole: Accessible.PageTab
                    accessibleName: modelData
                    current: panel.currentIndex === index
                    ringRadius: title.radius
                    group: title_switch
                    onClicked: {
                        if (panel.remap)
                            panel.remap.tabs.setCharactersPanelIndex(index)
                    }
                }
            }
        }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 24 * panel.ui
        y: 22 * panel.ui
        spacing: 6 * panel.ui
        visible: panel.editorModule
        Image {
            width: 16 * panel.ui
            height: 16 * panel.ui
            sourceSize: Qt.size(width, height)
            source: "qrc:/Image/Function/Performance/prompt.svg"
        }
        Text {
            width: 425 * panel.ui
            text: qsTr("You can drag key characters from the character arrangement panel and add them to the function panel on the left")
            wrapMode: Text.WordWrap
            font.pixelSize: 12 * panel.ui
            color: Theme.color2
        }
    }

    Flickable {
        id: palette_area
        objectName: "paletteArea"
        x: 20 * panel.ui
        y: 60 * panel.ui
        width: 1025 * panel.ui
        height: 190 * panel.ui
        interactive: false
        clip: true
        contentWidth: 1029 * panel.ui
        contentHeight: (panel.currentIndex === 0 ? 256 : 168) * panel.ui

        Item {
            id: content
            objectName: "paletteContent"
            width: palette_area.contentWidth
            height: palette_area.contentHeight
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Characters")

            // Take a character from the keyboard: choose it here, then the key on the keyboard.
            RovingFocus {
                objectName: "characterFocus"
                label: content.Accessible.name
                ringRadius: 4 * panel.ui
                accepts: function(item) { return item.visible && item.objectName === "kbCharControl" }
                // kb_remap_manager names each character for a screen reader.
                nameOf: function(item) { return item.text }
                onActivated: function(item) { item.m_clicked(item) }
            }

            // The controls go after the focus ring, above it, and leave the ring the only child
            // while the palette is empty.
            Instantiator {
                objectName: "paletteCharacters"
                model: panel.palette
                delegate: KbCharControl {
                    readonly property int index: model.index
                    readonly property string keywords: model.keywords
                    readonly property int code: model.code
                    readonly property int type: model.type
                    readonly property int stype: model.stype
                    readonly property real unit: (panel.palette ? panel.palette.unitSize : 0) * panel.ui
                    // The basic layout is 26 keys across and leaves a fifth of the palette empty:
                    // its plates take that room (all but 2 px of it), for names such as "Pause" at
                    // a readable size.
                    readonly property real unitAcross: style === "basic" ? unit * 1.23 : unit
                    x: unitAcross * model.unitX
                    y: unit * model.unitY
                    width: unitAcross * model.unitWidth
                    height: unit * model.unitHeight
                    style: panel.palette ? panel.palette.style : "basic"
                    state: panel.palette ? panel.palette.editor : "default"
                    name: model.name
                    alias: model.alias
                    url: model.url
                    tip: model.tip
                    text: model.text
                    selected: model.selected
                    dragged: panel.palette !== null && panel.palette.heldIndex === index
                    onM_clicked: {
                        if (panel.remap)
                            panel.remap.onCharacterControlClicked(index)
                    }
                }
                onObjectAdded: function(index, object) { object.parent = content }
            }
        }
    }

    // Tooltips are built in the language shown: a new language rebuilds the Extended palette.
    Connections {
        target: panel.language
        ignoreUnknownSignals: true
        function onOptLanguageNameChanged() {
            if (!panel.remap || panel.remap.tabs.charactersPanelIndex !== 1)
                return
            panel.remap.tabs.setCharactersPanelIndex(0)
            panel.remap.tabs.setCharactersPanelIndex(1)
        }
    }
}
