import QtQuick 2.15
import "../support/fakes"

// hp_settings_manager's product colours: the colour written comes back as the chosen one.
Recorder {
    property int prodColorType: 1
    property ListModel productColorModel: ListModel {
        ListElement { colorName: "Black"; rectColor: "#202020"; textColor: "#ffffff" }
        ListElement { colorName: "White"; rectColor: "#f0f0f0"; textColor: "#000000" }
        ListElement { colorName: "Pink"; rectColor: "#f0a0c0"; textColor: "#000000" }
    }

    function writeProdColorType(type) { record("writeProdColorType", arguments); prodColorType = type }
}
