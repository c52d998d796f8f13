import QtQuick 2.15
import "../Theme"

// The toast strip near the top of the window. It takes no input, so clicks reach what lies
// beneath. Sizes are design pixels times the scene's scaleFactor.
Rectangle {
    id: prompt

    property alias promptText: message.text
    readonly property bool isTip: state === "tip"
    readonly property var look: {
        switch (state) {
        case "normal":
            return { background: Theme.promptNormal, icon: "qrc:/Image/Log/prompt_normal.svg" }
        case "success":
            return { background: Theme.funcColor10, icon: "qrc:/Image/Log/prompt_success.svg" }
        case "warn":
            return { background: Theme.funcColor11, icon: "qrc:/Image/Log/prompt_warn.svg" }
        case "tip":
            return { background: Theme.funcColor10, icon: "" }
        default:
            // "error", "Error" and any state nobody named.
            return { background: Theme.funcColor12, icon: "qrc:/Image/Log/prompt_error.svg" }
        }
    }

    state: "normal"
    // Read out as it shows; it takes no input, so the keyboard never stops on it.
    Accessible.role: Accessible.AlertMessage
    Accessible.name: promptText
    Accessible.ignored: opacity === 0
    anchors.top: parent ? parent.top : undefined
    anchors.topMargin: (isTip ? 112 : 100) * scaleFactor
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    width: isTip ? row.width : 1118 * scaleFactor
    height: (isTip ? 26 : 38) * scaleFactor
    radius: 6 * scaleFactor
    color: look.background
    opacity: 0

    Behavior on opacity {
        NumberAnimation { duration: 1000 }
    }

    Item {
        id: row
        anchors.centerIn: parent
        height: 22 * scaleFactor
        width: prompt.isTip ? 20 * scaleFactor + message.width : (20 + 8) * scaleFactor + message.width

        Image {
            id: icon
            visible: !prompt.isTip
            anchors.verticalCenter: parent.verticalCenter
            width: 20 * scaleFactor
            height: 20 * scaleFactor
            sourceSize: Qt.size(width, height)
            source: prompt.look.icon
        }

        Text {
            id: message
            objectName: "promptMessage"
            x: prompt.isTip ? 10 * scaleFactor : icon.width + 8 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 1042 * scaleFactor)
            wrapMode: Text.WordWrap
            font.family: fontManager.item ? fontManager.item.oppoSansM.name : ""
            font.pixelSize: 14 * scaleFactor
            color: prompt.isTip ? Theme.themeOneColor10 : Theme.universalBlack
        }
    }
}
