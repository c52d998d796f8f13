import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../Theme"
import "../../Controls"

// Effect categories as tabs, the effects of the current one as buttons, and delete for the user's own.
Rectangle {
    id: selector

    readonly property int category: hp_audio_manager ? hp_audio_manager.effects.currentCategory : 0
    readonly property var names: !hp_audio_manager ? []
                                 : category === 0 ? hp_audio_manager.effects.esportsEffectsNames
                                 : category === 1 ? hp_audio_manager.effects.standardEffectsNames
                                 : hp_audio_manager.effects.customEffectsNames

    signal effectChosen

    radius: 12 * scaleFactor
    color: Theme.neutral10

    Row {
        id: tabs
        x: 16 * scaleFactor
        y: 12 * scaleFactor
        spacing: 16 * scaleFactor
        Repeater {
            model: [qsTr("Esports"), qsTr("Music effects"), qsTr("Custom")]
            delegate: Text {
                objectName: "categoryTab_" + index
                text: modelData
                color: index === selector.category ? Theme.accentText : Theme.color1
                font.pixelSize: 14 * scaleFactor
                font.bold: index === selector.category
                ClickArea {
                    objectName: "categoryArea"
                    anchors.fill: parent
                    accessibleRole: Accessible.PageTab
                    accessibleName: modelData
                    current: index === selector.category
                    group: tabs
                    onClicked: if (hp_audio_manager)
                                   hp_audio_manager.effects.setCurrentCategory(index)
                }
            }
        }
    }

    Image {
        id: deleteIcon
        objectName: "deleteCustomEffect"
        anchors.right: parent.right
        anchors.rightMargin: 16 * scaleFactor
        anchors.verticalCenter: tabs.verticalCenter
        width: 18 * scaleFactor
        height: 18 * scaleFactor
        sourceSize: Qt.size(width, height)
        source: "qrc:/Image/Function/headPhones/icon_delete.svg"
        visible: hp_audio_manager !== null && selector.category === 2 && hp_audio_manager.effects.currentEffectIndex !== 0
        // Icon only: a screen reader hears the macro list's "Delete", already translated.
        ClickArea {
            objectName: "deleteArea"
            anchors.fill: parent
            accessibleRole: Accessible.Button
            accessibleName: qsTranslate("MacroDefinitionPanel", "Delete")
            ringRadius: 4 * scaleFactor
            onClicked: if (hp_audio_manager.effects.currentEffectIndex >= 0)
                           hp_audio_manager.effects.deleteCustomEffect(hp_audio_manager.effects.currentEffectIndex)
        }
    }

    GridView {
        id: grid
        anchors.fill: parent
        anchors.topMargin: 44 * scaleFactor
        anchors.margins: 16 * scaleFactor
        clip: true
        cellWidth: width / 2
        cellHeight: 40 * scaleFactor
        model: selector.names
        ScrollBar.vertical: ListScrollBar { target: qsTr("Equaliser presets") }
        delegate: Rectangle {
            objectName: "effectButton_" + index
            readonly property bool current: hp_audio_manager !== null && index === hp_audio_manager.effects.currentEffectIndex
            width: grid.cellWidth - 8 * scaleFactor
            height: grid.cellHeight - 8 * scaleFactor
            radius: height / 2
            color: current ? Theme.themeOneColor : Theme.color6
            border.color: Theme.color8
            border.width: current ? 0 : 1
            ElidedText {
                anchors.fill: parent
                anchors.leftMargin: 10 * scaleFactor
                anchors.rightMargin: 10 * scaleFactor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                maximumLineCount: 1
                text: modelData
                color: parent.current ? Theme.inkOnPrimary : Theme.color1
                font.pixelSize: 13 * scaleFactor
            }
            // The effects of a category are one choice: the arrows move through them.
            ClickArea {
                objectName: "effectArea"
                anchors.fill: parent
                accessibleRole: Accessible.RadioButton
                accessibleName: modelData
                current: parent.current
                ringRadius: parent.radius
                group: grid
                onClicked: {
                    hp_audio_manager.effects.currentEffectIndex = index
                    hp_audio_manager.effects.loadEffectEqValues(hp_audio_manager.effects.currentCategory, index)
                    selector.effectChosen()
                }
            }
        }
    }
}
