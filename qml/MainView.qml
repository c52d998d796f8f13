import QtQuick 2.15
import "qrc:/Controls"

// The main scene; sizes are design pixels of the 1440 x 900 layout times scaleFactor.
Item {
    id: mainView

    property real scaleFactor: window.scale

    // Pages read colours and pictures as theme.item.<name>, fonts as fontManager.item.<name>.
    Loader {
        id: theme
        source: "qrc:/Theme/" + themeManager.currentTheme
        onLoaded: Qt.application.themeManager = item
    }

    Loader {
        id: fontManager
        source: "qrc:/FontManager.qml"
        onLoaded: Qt.application.fontManager = item
    }

    Rectangle {
        id: root_item
        objectName: "root_item"
        anchors.fill: parent
        anchors.margins: window.shadowWeight
        radius: window.radius * mainView.scaleFactor
        color: theme.item ? theme.item.backgroundColor : "transparent"

        Behavior on color {
            ColorAnimation { duration: 300 }
        }

        PromptPopup {
            id: promptPopup
            objectName: "promptPopup"
            z: 2

            Component.onCompleted: {
                promptManager.displayPromptPopup.connect(function (state, text) {
                    promptPopup.opacity = 1
                    promptPopup.state = state
                    promptPopup.promptText = text
                })
                promptManager.hidePromptPopup.connect(function () {
                    promptPopup.opacity = 0
                })
            }
        }
    }
}
