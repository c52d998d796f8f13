import QtQuick 2.15
import QtQuick.Controls 2.15
import Orvane.Device 1.0
import "../Theme"

// The device-id slot chooser of the multi-device pairing steps: one item per slot the device
// reports, "Paired" on those already taken.
ComboBox {
    id: chooser

    function choose(index) {
        if (!pairmanager)
            return
        pairmanager.setDeviceId(index)
        if (pairmanager.pairState === 2)
            pairmanager.setPairState(3)
    }

    width: 196 * scaleFactor
    height: 40 * scaleFactor
    currentIndex: -1
    displayText: currentIndex < 0 ? qsTr("Device ID") : currentText
    model: {
        var slots = pairmanager ? pairmanager.deviceIdList : []
        var limit = pairmanager ? InteractiveManager.deviceIdLimit(pairmanager.deviceName) : 0
        var count = limit > 0 ? Math.min(limit, slots.length) : slots.length
        var items = []
        for (var i = 0; i < count; ++i)
            items.push(qsTr("Device ID") + (i + 1) + (slots[i] === true ? " " + qsTr("Paired") : ""))
        return items
    }

    onActivated: choose(index)
    Accessible.name: displayText

    FocusRing { controlRadius: 12 * scaleFactor }

    Connections {
        target: pairmanager
        ignoreUnknownSignals: true
        function onPairStateChanged() {
            if (pairmanager.pairState === 2 && chooser.currentIndex >= 0)
                chooser.choose(chooser.currentIndex)
        }
    }

    background: Rectangle {
        radius: 12 * scaleFactor
        color: Theme.pairChooser
    }

    contentItem: ElidedText {
        leftPadding: 12 * scaleFactor
        verticalAlignment: Text.AlignVCenter
        text: chooser.displayText
        font.pixelSize: 14 * scaleFactor
        color: Theme.universalBlack
        elide: Text.ElideRight
    }

    indicator: Image {
        x: chooser.width - width - 8 * scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 24 * scaleFactor
        height: width
        sourceSize: Qt.size(width, height)
        source: chooser.popup.visible ? "qrc:/Image/TitleView/Arrow_clicked.svg" : "qrc:/Image/TitleView/Arrow_normal.svg"
    }

    delegate: ItemDelegate {
        width: chooser.width
        height: 36 * scaleFactor
        highlighted: chooser.highlightedIndex === index
        text: modelData
        background: Rectangle {
            color: highlighted ? Theme.pairChooserHighlight : Theme.pairChooser
        }
        contentItem: Text {
            leftPadding: 12 * scaleFactor
            verticalAlignment: Text.AlignVCenter
            text: modelData
            font.pixelSize: 14 * scaleFactor
            color: Theme.universalBlack
        }
    }
}
