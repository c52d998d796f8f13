import QtQuick 2.15
import "../Theme"

// Progress of a profile upload or download. After errorOccur it shows the error and a close
// button, the only way out while the main window's mask ignores clicks.
Rectangle {
    id: card

    property int progress: 0
    property bool errorShown: false
    // A macro manager that is absent, or not ready, leaves the status line on.
    readonly property var macroManager: !configure_Manager ? null
        : configure_Manager.device.deviceType === 0 ? (typeof kb_macro_manager !== "undefined" ? kb_macro_manager : null)
                                              : (typeof ms_macro_manager !== "undefined" ? ms_macro_manager : null)
    readonly property bool readyToExport: !!macroManager && macroManager.readyToExport === true

    signal close

    anchors.centerIn: parent
    width: 460 * scaleFactor
    height: 150 * scaleFactor
    radius: 20 * scaleFactor
    color: Theme.color7

    // A failure while the pop-up is away (a cloud list read) belongs to no transfer shown here.
    onVisibleChanged: {
        if (!visible) {
            progress = 0
            errorShown = false
        }
    }

    Connections {
        target: configure_Manager ? configure_Manager.cloud : null
        ignoreUnknownSignals: true
        function onProgressChanged(value) { card.progress = value }
        function onErrorOccur() { card.errorShown = card.visible }
    }

    Connections {
        target: typeof device_manager_HL !== "undefined" ? device_manager_HL : null
        ignoreUnknownSignals: true
        function onProgressChanged(value) { card.progress = value }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }

    Rectangle {
        id: track
        objectName: "track"
        x: 30 * scaleFactor
        y: 56 * scaleFactor
        width: parent.width - 60 * scaleFactor
        height: 10 * scaleFactor
        radius: height / 2
        color: Theme.neutral9

        Rectangle {
            objectName: "fill"
            width: parent.width * Math.max(0, Math.min(100, card.progress)) / 100
            height: parent.height
            radius: parent.radius
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: Theme.themeOneColor }
                GradientStop { position: 1.0; color: Theme.auxiliaryColor }
            }
        }
    }

    Text {
        objectName: "statusText"
        x: 30 * scaleFactor
        anchors.top: track.bottom
        anchors.topMargin: 18 * scaleFactor
        width: parent.width - 60 * scaleFactor
        visible: card.errorShown || !card.readyToExport
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        text: card.errorShown ? (configure_Manager ? qsTranslate("ConfigureManager", configure_Manager.cloud.error) : "")
            : configure_Manager && configure_Manager.cloud.isReadyToRead
              ? qsTr("Uploading the current configuration file of the current product")
              : qsTr("Downloading the current configuration file of the current product")
        font.family: fontManager.item.oppoSansM.name
        font.pixelSize: 13 * scaleFactor
        color: card.errorShown ? Theme.errorText : Theme.color5
    }

    Image {
        objectName: "closeButton"
        visible: card.errorShown
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 14 * scaleFactor
        width: 24 * scaleFactor
        height: 24 * scaleFactor
        sourceSize: Qt.size(width, height)
        source: "qrc:/Image/Profile/close.svg"

        MouseArea {
            anchors.fill: parent
            onClicked: {
                card.errorShown = false
                card.close()
            }
        }
    }
}
