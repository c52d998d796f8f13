import QtQuick 2.15
import "../Theme"

// A titled section of the profile page; children go under the title.
Item {
    id: item

    property string title: ""
    // Said after the title, in the hint colour, when not empty.
    property string note: ""
    default property alias content: body.data

    implicitHeight: body.y + body.height

    Row {
        id: heading
        spacing: 12 * scaleFactor

        Text {
            objectName: "sectionTitle"
            text: item.title
            font.family: fontManager.item.oppoSansB.name
            font.pixelSize: 18 * scaleFactor
            color: Theme.color1
        }

        Text {
            objectName: "sectionNote"
            visible: item.note !== ""
            anchors.baseline: parent.children[0].baseline
            text: item.note
            font.family: fontManager.item.oppoSansM.name
            font.pixelSize: 12 * scaleFactor
            color: Theme.hintText
        }
    }

    Item {
        id: body
        y: heading.height + 12 * scaleFactor
        width: item.width
        height: item.height - y
    }
}
