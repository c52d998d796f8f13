import QtQuick 2.15
import "../../Theme"

// One titled section of an overview panel: a row per model row, the key and, 10 to its right,
// the value. Read-only; the overview managers fill the model.
Column {
    id: section

    // Translated here, in this file's context: the panels mark their titles with
    // QT_TRANSLATE_NOOP("OverviewSection", ...) so that lupdate collects them.
    property string title
    property var model: null
    property real keyWidth: 100 * scaleFactor
    property real valueWidth: 100 * scaleFactor
    property real rowSpacing: 10 * scaleFactor
    // Parameter values are source texts of the overview manager's catalogue.
    property bool translateValues: false
    readonly property int rowCount: rows.count
    readonly property string fontName: fontManager.item
                                       ? (lang_HL.optLanguageName === "中文(简体)" ? fontManager.item.oppoSansM.name
                                                                                 : fontManager.item.barlowMedium.name)
                                       : ""

    width: 206 * scaleFactor
    spacing: 14 * scaleFactor

    Text {
        objectName: "sectionTitle"
        text: qsTr(section.title)
        font.family: section.fontName
        font.pixelSize: 16 * scaleFactor
        color: Theme.color1
    }

    Column {
        spacing: section.rowSpacing
        Repeater {
            id: rows
            model: section.model
            Row {
                spacing: 10 * scaleFactor
                Text {
                    width: section.keyWidth
                    text: model.key
                    wrapMode: Text.WordWrap
                    font.family: section.fontName
                    font.pixelSize: 14 * scaleFactor
                    color: Theme.color5
                }
                Text {
                    objectName: "sectionValue"
                    width: section.valueWidth
                    text: section.translateValues ? qsTranslate("OverviewManager", model.value) : model.value
                    wrapMode: Text.WordWrap
                    font.family: section.fontName
                    font.pixelSize: 14 * scaleFactor
                    color: Theme.accentText
                }
            }
        }
    }
}
