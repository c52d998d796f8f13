import QtQuick 2.15
import "../../Theme"
import "../../Controls"

// The pictures stored on the station: the current one in the middle with its neighbours, arrows, a
// dot per picture, and (with uploadVisible) add, delete, rename and upload. From the keyboard the
// pictures are one Tab stop whose arrows (Home, End) show the one beside (the first, the last), as
// the dots do in add mode too; a screen reader hears the list and the picture shown. Its buttons are
// Tab stops of their own.
Item {
    id: carousel
    objectName: "picCarousel"

    property real ui: window.scale
    property var manager: null
    readonly property var picModel: manager ? manager.picModel : null
    readonly property int count: picModel ? picModel.count : 0
    readonly property int current: picModel ? picModel.currentIndex : 0
    readonly property bool m_addMode: manager ? manager.addMode : false
    property bool uploadVisible: true
    property int tabIndex: 0
    property int selectedPictureId: 0

    signal rename
    signal deletePic
    signal uploadBtnClicked

    function rowAt(offset) {
        return count > 0 ? (current + offset + count) % count : -1
    }
    // Bumped whenever a row changes: get() itself notifies nothing.
    property int revision: 0
    function entry(row) {
        return revision >= 0 && picModel && row >= 0 && row < count ? picModel.get(row) : ({})
    }

    Connections {
        target: carousel.picModel
        function onDataChanged() { ++carousel.revision }
        function onCurrentIndexChanged() { ++carousel.revision }
        function onModelReset() { ++carousel.revision }
        function onRowsInserted() { ++carousel.revision }
        function onRowsRemoved() { ++carousel.revision }
    }
    function show(row) {
        if (picModel && row >= 0)
            picModel.currentIndex = row
    }

    readonly property bool uploadEnabled: m_addMode || (current !== 0 && (tabIndex === 2 || (tabIndex === 1 && selectedPictureId !== 0)))

    height: 360 * ui

    activeFocusOnTab: activeFocus || count > 0 // Qt refuses to drop a focused one
    Accessible.role: Accessible.List
    Accessible.name: qsTr("Pictures")
    Accessible.description: entry(current).name !== undefined ? entry(current).name : ""
    Accessible.focusable: true
    Keys.onPressed: function(event) {
        var to = { [Qt.Key_Left]: rowAt(-1), [Qt.Key_Up]: rowAt(-1), [Qt.Key_Right]: rowAt(1), [Qt.Key_Down]: rowAt(1),
                   [Qt.Key_Home]: 0, [Qt.Key_End]: count - 1 }[event.key]
        if (to === undefined || count === 0)
            return
        event.accepted = true
        show(to)
    }

    component Frame: Rectangle {
        property var item: ({})
        property bool shown: true
        // A preview without a picture shows the name in its place; the centre names its row below.
        property bool nameInside: true
        radius: 8 * carousel.ui
        color: Theme.insetPlate
        border.color: Theme.color6
        clip: true
        Image {
            anchors.fill: parent
            visible: parent.shown && !carousel.m_addMode && parent.item.picPath !== undefined && parent.item.picPath !== ""
            source: visible ? parent.item.picPath : ""
            fillMode: Image.PreserveAspectFit
            // A user's picture may be large: decoded at the size shown.
            sourceSize.width: width
            sourceSize.height: height
            cache: false
        }
        Text {
            anchors.centerIn: parent
            visible: parent.shown && parent.nameInside && !carousel.m_addMode
                     && (parent.item.picPath === undefined || parent.item.picPath === "")
            text: parent.item.name !== undefined ? parent.item.name : ""
            font.pixelSize: 14 * carousel.ui
            color: Theme.color5
        }
    }

    Frame {
        objectName: "leftPreview"
        x: carousel.width / 2 - 240 * carousel.ui - 260 * carousel.ui
        y: 60 * carousel.ui
        width: 240 * carousel.ui
        height: 135 * carousel.ui
        shown: carousel.count >= 3
        item: shown ? carousel.entry(carousel.rowAt(-1)) : ({})
        MouseArea { anchors.fill: parent; enabled: parent.shown && !carousel.m_addMode; onClicked: carousel.show(carousel.rowAt(-1)) }
    }

    Frame {
        id: centre
        objectName: "centrePicture"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10 * carousel.ui
        width: 432 * carousel.ui
        height: 243 * carousel.ui
        item: carousel.entry(carousel.current)
        nameInside: false

        Text {
            objectName: "addModeHint"
            visible: carousel.m_addMode
            anchors.centerIn: parent
            width: parent.width - 40 * carousel.ui
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: carousel.tabIndex === 0 ? qsTr("空白页可在自定义图片/文字功能中添加显示")
                                          : qsTr("Please select the image to display in the action bar below")
            font.pixelSize: 14 * carousel.ui
            color: Theme.color5
        }

        Row {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 8 * carousel.ui
            spacing: 6 * carousel.ui
            visible: carousel.count > 0 && carousel.current !== 0 && carousel.uploadVisible && !carousel.m_addMode
            Repeater {
                model: [{ "name": "renameButton", "text": qsTr("Rename") }, { "name": "deleteButton", "text": qsTr("Delete") }]
                delegate: Rectangle {
                    objectName: modelData.name
                    width: label.width + 16 * carousel.ui
                    height: 24 * carousel.ui
                    radius: height / 2
                    // Solid: white must read on it over any picture.
                    color: Theme.auxiliaryColor
                    Text { id: label; anchors.centerIn: parent; text: modelData.text; font.pixelSize: 12 * carousel.ui; color: Theme.universalWhite }
                    ClickArea {
                        anchors.fill: parent
                        accessibleName: modelData.text
                        accessibleRole: Accessible.Button
                        ringRadius: parent.radius
                        onClicked: index === 0 ? carousel.rename() : carousel.deletePic()
                    }
                }
            }
        }

        Rectangle {
            objectName: "returnButton"
            visible: carousel.m_addMode
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: 8 * carousel.ui
            width: back.width + 16 * carousel.ui
            height: 24 * carousel.ui
            radius: height / 2
            // Solid: a veil of black left white at 1.7:1 on the empty frame of the light theme.
            color: Theme.auxiliaryColor
            Text { id: back; anchors.centerIn: parent; text: qsTr("Return"); font.pixelSize: 12 * carousel.ui; color: Theme.universalWhite }
            ClickArea {
                anchors.fill: parent
                accessibleName: back.text
                accessibleRole: Accessible.Button
                ringRadius: parent.radius
                onClicked: carousel.manager.setAddMode(false)
            }
        }
    }

    Frame {
        objectName: "rightPreview"
        x: carousel.width / 2 + 216 * carousel.ui + 20 * carousel.ui
        y: 60 * carousel.ui
        width: 240 * carousel.ui
        height: 135 * carousel.ui
        shown: carousel.count >= 2
        item: shown ? carousel.entry(carousel.rowAt(1)) : ({})
        MouseArea { anchors.fill: parent; enabled: parent.shown && !carousel.m_addMode; onClicked: carousel.show(carousel.rowAt(1)) }
    }

    Repeater {
        model: carousel.count > 1 && !carousel.m_addMode ? [-1, 1] : []
        delegate: Rectangle {
            objectName: modelData < 0 ? "previousArrow" : "nextArrow"
            anchors.verticalCenter: centre.verticalCenter
            x: modelData < 0 ? centre.x - 36 * carousel.ui : centre.x + centre.width + 8 * carousel.ui
            width: 28 * carousel.ui
            height: width
            radius: width / 2
            color: Theme.color7
            Text { anchors.centerIn: parent; text: modelData < 0 ? "‹" : "›"; font.pixelSize: 20 * carousel.ui; color: Theme.color2 }
            // Tab stops of their own, as the carousel's arrow keys do what they do.
            ClickArea {
                anchors.fill: parent
                accessibleName: modelData < 0 ? qsTr("Previous picture") : qsTr("Next picture")
                accessibleRole: Accessible.Button
                ringRadius: parent.radius
                onClicked: carousel.show(carousel.rowAt(modelData))
            }
        }
    }

    // The centre row's name, picture or not.
    ElidedText {
        id: centre_name
        objectName: "centreName"
        visible: !carousel.m_addMode && carousel.count > 0
        anchors.horizontalCenter: centre.horizontalCenter
        y: centre.y + centre.height + 4 * carousel.ui
        width: Math.min(implicitWidth, centre.width)
        horizontalAlignment: Text.AlignHCenter
        text: carousel.entry(carousel.current).name !== undefined ? carousel.entry(carousel.current).name : ""
        font.pixelSize: 13 * carousel.ui
        color: Theme.color2
    }

    Row {
        objectName: "dots"
        anchors.horizontalCenter: parent.horizontalCenter
        y: centre.y + centre.height + 26 * carousel.ui
        spacing: 6 * carousel.ui
        Repeater {
            model: carousel.count
            delegate: Rectangle {
                objectName: "dot_" + index
                width: (index === carousel.current ? 18 : 8) * carousel.ui
                height: 8 * carousel.ui
                radius: height / 2
                color: index === carousel.current ? Theme.auxiliaryColor : Theme.color6
                MouseArea { anchors.fill: parent; anchors.margins: -4 * carousel.ui; onClicked: carousel.show(index) }
            }
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: centre.y + centre.height + 46 * carousel.ui
        spacing: 12 * carousel.ui
        visible: carousel.uploadVisible

        Rectangle {
            objectName: "addButton"
            visible: !carousel.m_addMode
            width: add_text.width + 28 * carousel.ui
            height: 32 * carousel.ui
            radius: height / 2
            color: Theme.color7
            border.color: Theme.color6
            Text { id: add_text; anchors.centerIn: parent; text: qsTr("Add"); font.pixelSize: 13 * carousel.ui; color: Theme.color2 }
            ClickArea {
                anchors.fill: parent
                accessibleName: add_text.text
                accessibleRole: Accessible.Button
                ringRadius: parent.radius
                onClicked: carousel.manager.setAddMode(true)
            }
        }

        Rectangle {
            objectName: "uploadButton"
            // Greyed while there is nothing to upload: out of the Tab order and told unavailable.
            enabled: carousel.uploadEnabled
            width: upload_text.width + 28 * carousel.ui
            height: 32 * carousel.ui
            radius: height / 2
            color: enabled ? Theme.auxiliaryColor : Theme.color6
            Text {
                id: upload_text
                anchors.centerIn: parent
                text: carousel.m_addMode ? qsTr("Upload screen display") : qsTr("Confirm Replace")
                font.pixelSize: 13 * carousel.ui
                color: parent.enabled ? Theme.universalWhite : Theme.color5
            }
            ClickArea {
                anchors.fill: parent
                accessibleName: upload_text.text
                accessibleRole: Accessible.Button
                ringRadius: parent.radius
                onClicked: carousel.uploadBtnClicked()
            }
        }
    }

    FocusRing {
        control: centre
        shown: carousel.activeFocus
    }
}
