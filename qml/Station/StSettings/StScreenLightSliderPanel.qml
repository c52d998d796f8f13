import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../Theme"
import "../../Controls"

// "Screen Light": the brightness of the station's screen, written when the handle is let go.
Rectangle {
    id: panel

    property alias slider: slider

    // The page writes the value; dragging alone writes nothing.
    signal released(int value)

    height: 150 * scaleFactor
    radius: 12 * scaleFactor
    color: Theme.neutral10

    Text {
        x: 20 * scaleFactor
        y: 20 * scaleFactor
        text: qsTr("Screen Light")
        color: Theme.color1
        font.family: fontManager.item.oppoSansB.name
        font.pixelSize: 16 * scaleFactor
    }

    AccessibleSlider {
        id: slider
        objectName: "screenLightSlider"
        FocusRing {}
        Accessible.name: qsTr("Screen Light")
        x: 50 * scaleFactor
        y: 80 * scaleFactor
        width: parent.width - 100 * scaleFactor
        height: 24 * scaleFactor
        from: 0
        to: 100
        stepSize: 1
        value: st_setting_manager ? st_setting_manager.screenLight : 0
        // Let go: send the value, then show what the station holds (the old value if it refused).
        onPressedChanged: {
            if (pressed)
                return
            panel.released(Math.round(value))
            value = Qt.binding(function () { return st_setting_manager ? st_setting_manager.screenLight : 0 })
        }

        background: SliderTrack {
            x: slider.leftPadding
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: slider.availableWidth
            height: 6 * scaleFactor
            position: slider.visualPosition
        }
        handle: Rectangle {
            x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: 18 * scaleFactor
            height: 18 * scaleFactor
            radius: width / 2
            color: Theme.sliderHandle
            border.color: Theme.sliderFill
            border.width: 2
            Text {
                objectName: "screenLightValue"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.top
                anchors.bottomMargin: 6 * scaleFactor
                text: Math.round(slider.value) + "%"
                color: Theme.color1
                font.family: fontManager.item.oppoSansM.name
                font.pixelSize: 12 * scaleFactor
            }
        }
    }

    Text {
        anchors.right: slider.left
        anchors.rightMargin: 8 * scaleFactor
        anchors.verticalCenter: slider.verticalCenter
        text: "0%"
        color: Theme.color4
        font.family: fontManager.item.oppoSansM.name
        font.pixelSize: 12 * scaleFactor
    }
    Text {
        anchors.left: slider.right
        anchors.leftMargin: 8 * scaleFactor
        anchors.verticalCenter: slider.verticalCenter
        text: "100%"
        color: Theme.color4
        font.family: fontManager.item.oppoSansM.name
        font.pixelSize: 12 * scaleFactor
    }
}
