import QtQuick 2.15
import QtQuick.Controls 2.15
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

    // The widest word of a text in the rows' font: word wrap never breaks inside a word (a Korean
    // word included), so a word wider than its column runs over it.
    function widestWord(text) {
        var widest = 0
        var words = String(text).split(/\s+/)
        for (var i = 0; i < words.length; ++i)
            widest = Math.max(widest, metrics.advanceWidth(words[i]))
        return widest
    }

    FontMetrics {
        id: metrics
        font.family: section.fontName
        font.pixelSize: 14 * scaleFactor
    }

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
            // Key and value side by side; a key or value with a word wider than its column (one
            // word with no space to break at, as Japanese katakana, or a long Korean word) goes on a
            // line of its own over the whole row instead of breaking inside the word.
            Item {
                id: row
                readonly property real rowWidth: section.keyWidth + 10 * scaleFactor + section.valueWidth
                readonly property bool stacked: {
                    metrics.font // measured again once the language's font is there
                    return section.widestWord(key.text) > section.keyWidth
                           || section.widestWord(value.text) > section.valueWidth
                }
                width: rowWidth
                height: stacked ? key.height + value.height : Math.max(key.height, value.height)

                Text {
                    id: key
                    readonly property bool breakable: /\s/.test(text)
                    width: row.stacked ? row.rowWidth : section.keyWidth
                    text: model.key
                    wrapMode: breakable ? Text.WordWrap : Text.NoWrap
                    // Only a word wider than the whole row is cut, its full text in the tool tip.
                    elide: breakable ? Text.ElideNone : Text.ElideRight
                    ToolTip.text: text
                    ToolTip.visible: truncated && keyHover.containsMouse
                    font.family: section.fontName
                    font.pixelSize: 14 * scaleFactor
                    color: Theme.color5
                    MouseArea {
                        id: keyHover
                        anchors.fill: parent
                        enabled: key.truncated
                        hoverEnabled: true
                        acceptedButtons: Qt.NoButton
                    }
                }
                Text {
                    id: value
                    objectName: "sectionValue"
                    readonly property bool breakable: /\s/.test(text)
                    x: row.stacked ? 0 : section.keyWidth + 10 * scaleFactor
                    y: row.stacked ? key.height : 0
                    width: row.stacked ? row.rowWidth : section.valueWidth
                    text: section.translateValues ? qsTranslate("OverviewManager", model.value) : model.value
                    wrapMode: breakable ? Text.WordWrap : Text.NoWrap
                    elide: breakable ? Text.ElideNone : Text.ElideRight
                    ToolTip.text: text
                    ToolTip.visible: truncated && valueHover.containsMouse
                    font.family: section.fontName
                    font.pixelSize: 14 * scaleFactor
                    color: Theme.accentText
                    MouseArea {
                        id: valueHover
                        anchors.fill: parent
                        enabled: value.truncated
                        hoverEnabled: true
                        acceptedButtons: Qt.NoButton
                    }
                }
            }
        }
    }
}
