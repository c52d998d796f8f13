import QtQuick 2.15
import "../Theme"

// The pictures of the selected advertisement, one at a time, cross-fading every 7.5 s; a row of
// dots picks one, a click opens its link. Under them the theme's plate with the logo: what shows for
// a card without pictures, and for a picture that is missing ("") or cannot be drawn.
Rectangle {
    id: carousel

    property var imageUrls: []
    property var jumpUrls: []
    property bool running: false
    property int shown: 0
    property bool firstReady: false

    radius: 44 * scaleFactor
    color: Theme.color7
    clip: true

    onImageUrlsChanged: {
        shown = 0
        firstReady = false
    }

    Timer {
        id: cycle
        interval: 7500
        repeat: true
        triggeredOnStart: true
        running: carousel.running && carousel.imageUrls.length > 0
        property bool started: false
        onRunningChanged: started = false
        onTriggered: {
            // The first tick shows the first picture; a restart begins there again.
            carousel.shown = started ? (carousel.shown + 1) % carousel.imageUrls.length : 0
            started = true
        }
    }

    Image {
        objectName: "adPlaceholder"
        anchors.centerIn: parent
        width: 160 * scaleFactor
        height: 160 * scaleFactor
        sourceSize: Qt.size(width, height)
        fillMode: Image.PreserveAspectFit
        source: "qrc:/Image/Log/com.tolvo.tolvodriver.ico"
        opacity: Theme.dark ? 0.2 : 0.12
    }

    Repeater {
        model: carousel.imageUrls.length
        delegate: Image {
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
            // Decoded at the size shown, not at the download's.
            sourceSize.width: width
            sourceSize.height: height
            asynchronous: true
            // The first picture loads at once, the others once it is there.
            source: index === 0 || carousel.firstReady ? carousel.imageUrls[index] : ""
            opacity: index === carousel.shown ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 500 } }
            onStatusChanged: {
                if (index === 0 && status === Image.Ready)
                    carousel.firstReady = true
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            var link = carousel.jumpUrls[carousel.shown]
            if (link)
                config_set_HL.openWebsite(link)
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16 * scaleFactor
        spacing: 4 * scaleFactor
        Repeater {
            model: carousel.imageUrls.length
            delegate: Rectangle {
                width: 6 * scaleFactor
                height: 6 * scaleFactor
                radius: width / 2
                color: index === carousel.shown ? Theme.color7 : Theme.color5
                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    onEntered: carousel.shown = index
                    onClicked: carousel.shown = index
                }
            }
        }
    }
}
