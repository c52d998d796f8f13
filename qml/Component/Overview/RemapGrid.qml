import QtQuick 2.15
import "../../Theme"
import "../../Controls"

// The "Remap" section: the key text, then its new assignment as text ("remap") or as the
// picture of a function ("multimedia"). Only remapped keys have rows: with none, no heading either.
Column {
    id: remap

    property var model: null
    property int columns: 3
    property int rows: 8
    property real cellWidth: 206 * scaleFactor
    readonly property string fontName: fontManager.item
                                       ? (lang_HL.optLanguageName === "中文(简体)" ? fontManager.item.oppoSansM.name
                                                                                 : fontManager.item.barlowMedium.name)
                                       : ""

    visible: cells.count > 0
    spacing: 14 * scaleFactor

    Text {
        objectName: "sectionTitle"
        text: qsTr("Remap")
        font.family: remap.fontName
        font.pixelSize: 16 * scaleFactor
        color: Theme.color1
    }

    Grid {
        flow: Grid.TopToBottom
        rows: remap.rows
        columns: remap.columns
        rowSpacing: 10 * scaleFactor
        Repeater {
            id: cells
            model: remap.model
            Row {
                width: remap.cellWidth
                height: 16 * scaleFactor
                spacing: 10 * scaleFactor
                ElidedText {
                    id: keyText
                    width: 96 * scaleFactor
                    text: model.key
                    elide: Text.ElideRight
                    font.family: remap.fontName
                    font.pixelSize: 14 * scaleFactor
                    color: Theme.color5
                }
                ElidedText {
                    objectName: "remapValue"
                    visible: model.state !== "multimedia"
                    // The rest of the cell: names like "Roller forward" take most of it.
                    width: remap.cellWidth - keyText.width - parent.spacing
                    text: model.value
                    elide: Text.ElideRight
                    font.family: remap.fontName
                    font.pixelSize: 14 * scaleFactor
                    color: Theme.accentText
                }
                Image {
                    objectName: "remapImage"
                    visible: model.state === "multimedia"
                    width: 23 * scaleFactor
                    height: 23 * scaleFactor
                    sourceSize: Qt.size(width, height)
                    source: model.state === "multimedia"
                            ? "qrc:/Image/Function/Remap/Characters/" + model.url
                              + (themeManager.themeFlag === 0 ? "_day.svg" : "_dark.svg")
                            : ""
                }
            }
        }
    }
}
