import QtQuick 2.15
import "../../Theme"
import "../../Controls"

// A 58 x 58 drop target of the MT and TGL panels: shows the character dropped on it as its picture
// or its name, under a title.
Item {
    id: target

    readonly property real ui: typeof window !== "undefined" && window ? window.scale : 1
    readonly property var remap: typeof kb_remap_manager !== "undefined" ? kb_remap_manager : null
    property string title: ""
    property bool checked: false
    // Drawn as chosen; the MT buttons while they are the drop target, the TGL button while it shows something.
    property bool highlight: checked
    // The sub-module whose character announcements this button shows.
    property string module: "MT"
    property alias shownText: label.text
    property alias shownImage: picture.source

    signal clicked()

    width: 58 * ui
    height: 58 * ui + titleText.height + 6 * ui

    // What it shows: the character's name, or the name of its picture.
    readonly property string shownName: {
        if (label.text !== "")
            return label.text
        var file = picture.source.toString()
        if (file === "")
            return ""
        return file.substring(file.lastIndexOf("/") + 1).replace(/(_dark|_day)?\.svg$/, "").replace(/_/g, " ")
    }

    // Tab reaches it and Space or Enter drops the held character as a click does; a screen
    // reader hears its title and what it holds.
    activeFocusOnTab: true
    Keys.onPressed: function(event) {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            target.clicked()
            event.accepted = true
        }
    }
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("%1: %2").arg(title).arg(shownName !== "" ? shownName : qsTr("no key"))
    Accessible.description: qsTr("Space drops the held key here")
    Accessible.focusable: true
    // The MT buttons are a choice of which one the palette fills.
    Accessible.checkable: module === "MT"
    Accessible.checked: checked
    Accessible.onPressAction: target.clicked()
    Accessible.onToggleAction: target.clicked()

    Connections {
        target: target.remap && target.remap.editors ? target.remap.editors : null
        ignoreUnknownSignals: true
        function onCharacterControlClicked(str) {
            if (!target.checked || target.remap.tabs.moduleName !== target.module)
                return
            label.text = ""
            picture.source = ""
            // A picked-up character with a picture names the picture; characters from a key, text.
            if (str.indexOf("Characters") >= 0)
                picture.source = str
            else if (str !== "" && target.remap.held.displayImage === str)
                picture.source = "qrc:/Image/Function/Remap/Characters/" + str + (Theme.dark ? "_dark.svg" : "_day.svg")
            else
                label.text = str
        }
    }

    Rectangle {
        id: plate
        width: 58 * target.ui
        height: 58 * target.ui
        radius: 8 * target.ui
        color: target.highlight ? Theme.themeOneColor9 : Theme.backgroundColor
        border.width: (target.highlight ? 2 : 1) * target.ui
        border.color: target.highlight ? Theme.themeOneColor : Theme.themeOneColor8

        ElidedText {
            id: label
            objectName: "dropText"
            anchors.fill: parent
            anchors.margins: 4 * target.ui
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            font.pixelSize: 12 * target.ui
            font.bold: true
            color: Theme.color2
        }
        Image {
            id: picture
            objectName: "dropImage"
            anchors.centerIn: parent
            readonly property bool mouseButton: source.toString().indexOf("mouse_button") >= 0
            width: (mouseButton ? 14 : 24) * target.ui
            height: (mouseButton ? 19 : 24) * target.ui
            sourceSize: Qt.size(width, height)
        }
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onClicked: target.clicked()
            onPositionChanged: function(mouse) {
                if (!target.remap)
                    return
                var global = mapToGlobal(mouse.x, mouse.y)
                target.remap.held.x = global.x
                target.remap.held.y = global.y
            }
        }
    }

    FocusRing {
        control: plate
        shown: target.activeFocus
        controlRadius: 8 * target.ui
    }

    Text {
        id: titleText
        anchors.top: plate.bottom
        anchors.topMargin: 6 * target.ui
        anchors.horizontalCenter: plate.horizontalCenter
        width: 120 * target.ui
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.pixelSize: 12 * target.ui
        color: Theme.color2
        text: target.title
    }
}
