import QtQuick 2.15
import "../../Theme"
import "../../Controls"
import "../Parameter/ParameterRules.js" as Rules
import "../../KeyBoard/Remap/Macro/Phrases.js" as Phrases

// The slots of a key combination (the remap manager's combinationTexts) and its Apply button.
// Slots fill from the keyboard palette beside it, by click or by drop.
Rectangle {
    id: panel

    signal applyBtnClicked()

    readonly property QtObject manager: typeof ms_remap_manager !== "undefined" ? ms_remap_manager : null
    // The model's flags come with the remap manager, the chip's with the session.
    readonly property bool twoSlots: (manager !== null && Rules.has(manager.capabilities, "twoKeyCombination"))
                                     || (!!device_manager_HL && Rules.has(device_manager_HL.capabilities, "twoKeyCombination"))
    readonly property int slotCount: twoSlots ? 2 : 3

    function slotLabel(index) {
        if (twoSlots)
            return index === 0 ? qsTr("function key") : qsTr("Key") + index
        return qsTr("Key") + (index + 1)
    }

    radius: 16 * scaleFactor
    color: Theme.color7

    Connections {
        target: panel.manager
        ignoreUnknownSignals: true
        function onCombCharAdded(text, sIndex) {
            if (sIndex < panel.slotCount - 1)
                panel.manager.combCurrentIndex = sIndex + 1
        }
    }

    Text {
        id: title
        x: 24 * scaleFactor
        y: 14 * scaleFactor
        text: qsTr("Key combination")
        color: Theme.color1
        font.family: fontManager.item.oppoSansM.name
        font.pixelSize: 16 * scaleFactor
    }

    PillButton {
        objectName: "applyButton"
        anchors.right: parent.right
        anchors.rightMargin: 24 * scaleFactor
        anchors.verticalCenter: title.verticalCenter
        text: qsTr("Apply")
        enabled: panel.manager !== null && panel.manager.applyBtnEnabled
        opacity: enabled ? 1 : 0.4
        onClicked: panel.applyBtnClicked()
    }

    Row {
        id: slotRow
        x: 24 * scaleFactor
        anchors.top: title.bottom
        anchors.topMargin: 24 * scaleFactor
        spacing: 6 * scaleFactor

        Repeater {
            id: slots
            model: panel.slotCount
            delegate: Row {
                spacing: 6 * scaleFactor
                Image {
                    visible: index > 0
                    y: (slot.height - height) / 2
                    width: 14 * scaleFactor
                    height: width
                    sourceSize: Qt.size(width, height)
                    source: (Theme.dark ? "qrc:/Image/Function/Remap/comb_plus_dark.svg"
                                    : "qrc:/Image/Function/Remap/comb_plus_day.svg")
                }
                Column {
                    spacing: 6 * scaleFactor
                    Rectangle {
                        id: slot
                        objectName: "combSlot_" + index
                        property int m_index: index
                        readonly property string text: panel.manager ? panel.manager.combinationTexts[index] || "" : ""
                        width: (panel.twoSlots ? 120 : 84) * scaleFactor
                        height: 44 * scaleFactor
                        radius: 10 * scaleFactor
                        color: slotDrop.containsDrag ? Theme.color6 : Theme.backgroundColor
                        readonly property bool current: panel.manager !== null && panel.manager.combCurrentIndex === index
                        border.width: current ? 1 : 0
                        border.color: Theme.auxiliaryColor
                        // A Tab stop each: Space or Enter makes it the slot the palette fills (as a
                        // click does), Delete empties it (as its × does).
                        activeFocusOnTab: true
                        Keys.onPressed: function(event) {
                            if (!panel.manager)
                                return
                            if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                                slot.choose()
                            else if ((event.key === Qt.Key_Delete || event.key === Qt.Key_Backspace) && slot.text !== "")
                                panel.manager.onKeyCombiationControlRemove(index)
                            else
                                return
                            event.accepted = true
                        }
                        Accessible.role: Accessible.RadioButton
                        Accessible.name: qsTr("%1: %2").arg(panel.slotLabel(index)).arg(slot.text !== "" ? slot.text : qsTr("empty"))
                        Accessible.description: qsTr("Space chooses the slot the keyboard fills, Delete empties it")
                        Accessible.checkable: true
                        Accessible.checked: current
                        Accessible.focusable: true
                        function choose() {
                            if (panel.manager)
                                panel.manager.combCurrentIndex = index
                        }
                        Accessible.onPressAction: choose()
                        Accessible.onToggleAction: choose()
                        FocusRing {
                            controlRadius: 10 * scaleFactor
                        }
                        ElidedText {
                            objectName: "slotText"
                            anchors.centerIn: parent
                            width: Math.min(implicitWidth, parent.width - 24 * scaleFactor)
                            elide: Text.ElideRight
                            text: slot.text
                            color: Theme.color1
                            font.family: fontManager.item.oppoSansM.name
                            font.pixelSize: 13 * scaleFactor
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: panel.manager.combCurrentIndex = index
                        }
                        Text {
                            objectName: "slotRemove"
                            visible: slot.text !== ""
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.margins: 3 * scaleFactor
                            text: "×"
                            color: Theme.color5
                            font.pixelSize: 13 * scaleFactor
                            MouseArea {
                                anchors.fill: parent
                                anchors.margins: -4 * scaleFactor
                                onClicked: panel.manager.onKeyCombiationControlRemove(index)
                            }
                        }
                        DropArea {
                            id: slotDrop
                            anchors.fill: parent
                            onEntered: panel.manager.combCurrentIndex = index
                            onDropped: {
                                if (drop.supportedActions & Qt.CopyAction) {
                                    drop.accept(Qt.CopyAction)
                                    panel.manager.onKeyCombiationControlDropped(index, drop.source.payload)
                                }
                            }
                        }
                    }
                    Text {
                        objectName: "slotLabel_" + index
                        anchors.horizontalCenter: slot.horizontalCenter
                        text: panel.slotLabel(index)
                        color: Theme.color5
                        font.family: fontManager.item.oppoSansR.name
                        font.pixelSize: 12 * scaleFactor
                    }
                }
            }
        }
    }

    Text {
        objectName: "combHint"
        x: 24 * scaleFactor
        anchors.top: slotRow.bottom
        anchors.topMargin: 16 * scaleFactor
        width: parent.width - 48 * scaleFactor
        wrapMode: Text.WordWrap
        // Lines end between words ("最大2キー" stays whole); a screen reader reads the words.
        readonly property string words: panel.twoSlots
            ? qsTr("You can combine any characters from the right-side keyboard, with a maximum of 2 keys")
            : qsTr("You can combine any characters from the right-side keyboard, with a maximum of 3 keys")
        text: Phrases.keepWords(words)
        Accessible.role: Accessible.StaticText
        Accessible.name: words
        color: Theme.color5
        font.family: fontManager.item.oppoSansR.name
        font.pixelSize: 12 * scaleFactor
    }
}
