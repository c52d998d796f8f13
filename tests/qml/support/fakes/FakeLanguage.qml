import QtQuick 2.15

// lang_HL: the language list and the chosen language.
Recorder {
    property int index: 1
    property string optLanguageName: "English"
    property ListModel langModel: ListModel {
        ListElement { _lang: "中文(简体)" }
        ListElement { _lang: "English" }
        ListElement { _lang: "中文(繁体)" }
        ListElement { _lang: "日本語" }
        ListElement { _lang: "한국어" }
    }

    function reset() {
        calls = []
        index = 1
        optLanguageName = "English"
    }

    function optLanguageIndex() { return index }
    function setOptLanguageIndex(i) { record("setOptLanguageIndex", arguments) }
}
