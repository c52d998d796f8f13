import QtQuick 2.15
import "../Controls"
import "../Theme"

// Settings: the UI language.
Rectangle {
    id: page

    color: Theme.color7
    radius: 30 * scaleFactor

    Text {
        x: 20 * scaleFactor
        y: 23 * scaleFactor
        text: qsTranslate("ConfigSetManager", config_set_HL.about.translateText)
        font.family: fontManager.item.oppoSansB.name
        font.pixelSize: 14 * scaleFactor
        color: Theme.color1
    }

    Text {
        x: 20 * scaleFactor
        y: 43 * scaleFactor
        width: 930 * scaleFactor
        wrapMode: Text.WordWrap
        text: qsTr("If you want to help us improve the localized translation of your native language, or find an error, or your native language is not here. You can help too with just a few simple steps. Learn more.")
        font.family: fontManager.item.oppoSansM.name
        font.pixelSize: 14 * scaleFactor
        color: Theme.color4
    }

    Item {
        x: 20 * scaleFactor
        y: 103 * scaleFactor

        Repeater {
            model: lang_HL.langModel
            delegate: CustomRadioButton {
                objectName: "language_" + index
                y: index * 50 * scaleFactor
                text: _lang
                rect_width: 300 * scaleFactor
                checked: lang_HL.optLanguageIndex() === index
                onClicked: lang_HL.setOptLanguageIndex(index)
            }
        }
    }
}
