import QtQuick 2.15
import "qrc:/Controls"

// The toast as the main scene hosts it, with the scene's scale and font loader.
Item {
    width: 1440
    height: 900
    property real scaleFactor: 1

    Loader {
        id: fontManager
        source: "qrc:/FontManager.qml"
    }

    PromptPopup {
        objectName: "promptPopup"
    }
}
