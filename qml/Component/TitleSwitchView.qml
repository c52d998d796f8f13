import QtQuick 2.15
import "../Theme"
import "../Controls"

// A strip of tab titles with a mark under the current one. The model provides a role "name".
ListView {
    id: strip

    property real delegateWidth: 150
    property real delegateHeight: 23
    property bool delegateVisible: true
    property color delegateColor: Theme.transparent
    property bool flag: false
    readonly property bool chinese: lang_HL.optLanguageName === "中文(简体)"

    signal m_clicked(int index)

    anchors.top: parent ? parent.top : undefined
    anchors.left: parent ? parent.left : undefined
    anchors.topMargin: 20 * scaleFactor
    anchors.leftMargin: 20 * scaleFactor
    width: parent ? parent.width - 40 * scaleFactor : 0
    height: 20 * scaleFactor
    orientation: ListView.Horizontal
    interactive: false
    spacing: 12 * scaleFactor

    delegate: Rectangle {
        id: tab
        readonly property bool shown: strip.delegateVisible || index === 0
        visible: shown
        width: shown ? label.implicitWidth : 0
        height: strip.delegateHeight * scaleFactor
        color: strip.delegateColor

        Text {
            id: label
            text: model.name
            font.family: strip.chinese ? fontManager.item.oppoSansM.name : fontManager.item.barlowMedium.name
            font.pixelSize: 16 * scaleFactor
            color: strip.currentIndex === index ? Theme.color1 : Theme.color5
        }

        Image {
            visible: strip.currentIndex === index
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.bottom
            anchors.topMargin: 3 * scaleFactor
            width: 19 * scaleFactor
            height: 6 * scaleFactor
            sourceSize: Qt.size(width, height)
            source: "qrc:/Image/Function/Lighting/title_icon.svg"
        }

        ClickArea {
            anchors.fill: parent
            accessibleName: model.name
            accessibleRole: Accessible.PageTab
            group: strip
            current: strip.currentIndex === index
            onClicked: {
                if (!strip.flag)
                    strip.currentIndex = index
                strip.m_clicked(index)
            }
        }
    }
}
