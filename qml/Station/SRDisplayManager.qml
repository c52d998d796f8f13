import QtQuick 2.15
import "../Theme"
import "../Controls"
import "Controls"

// Module 25: the station's screen. The carousel of stored pictures above; below, the wallpaper,
// the local pictures and the text composer.
Item {
    id: page
    objectName: "srDisplayPage"

    property int pageIndex: 25
    readonly property real ui: window.scale
    property real scaleFactor: ui
    readonly property var manager: typeof sr_device_manager !== "undefined" ? sr_device_manager : null
    property int currentTab: 0
    property int selectedPictureId: picture_panel.selectedPictureId
    readonly property bool hasText: text_panel.hasText

    function loadInfo() {
        if (device_manager_HL && device_manager_HL.pages.pageIndex === pageIndex && manager)
            manager.loadInfo(pageIndex)
    }
    function showPopup(popup) {
        mask.visible = true
        popup.visible = true
        focusFirst(popup)
    }
    function closePopups() {
        mask.visible = false
        for (var i = 0; i < popups.children.length; ++i)
            popups.children[i].visible = false
    }
    function popupShown() {
        for (var i = 0; i < popups.children.length; ++i) {
            if (popups.children[i].visible)
                return true
        }
        return false
    }
    // Escape: the pop-up on top goes as its cancel would take it, its name emptied.
    function cancelPopups() {
        rename_popup.m_name = ""
        upload_popup.m_name = ""
        closePopups()
    }
    // A pop-up opens with the focus on its first control in reading order (a name card's field, a
    // confirmation's left button); the card's edge gives it back to the opener when it closes.
    function focusFirst(popup) {
        var inside = function (item) {
            for (var i = item; i; i = i.parent) {
                if (i === popup)
                    return true
            }
            return false
        }
        var best = null, bestAt = null
        var item = popup.nextItemInFocusChain(true)
        for (var guard = 0; item && guard < 200; ++guard) {
            if (inside(item) && item.objectName !== "focusTrap" && item.visible && item.enabled) {
                var at = item.mapToItem(popup, 0, 0)
                if (best === null || at.y < bestAt.y - 1 || (Math.abs(at.y - bestAt.y) <= 1 && at.x < bestAt.x)) {
                    best = item
                    bestAt = at
                }
            } else if (best !== null) {
                break
            }
            item = item.nextItemInFocusChain(true)
        }
        if (best)
            best.forceActiveFocus(Qt.TabFocusReason)
    }
    function switchTab(index) {
        if (index !== 2 && currentTab === 2 && hasText) {
            showPopup(unsaved_popup)
            return
        }
        currentTab = index
    }

    Component.onCompleted: loadInfo()

    Connections {
        target: device_manager_HL ? device_manager_HL.pages : null
        function onPageIndexChanged() { page.loadInfo() }
    }
    Connections {
        target: page.manager
        function onPictureLimitReached() { page.showPopup(limit_popup) }
        function onPictureZero() { page.showPopup(zero_popup) }
        function onUploadSuccess() { text_panel.clearEdit() }
    }

    PicCarousel {
        id: carousel
        anchors.left: parent.left
        anchors.right: parent.right
        // Below the strip where toasts show.
        y: 44 * page.ui
        manager: page.manager
        tabIndex: page.currentTab
        selectedPictureId: page.selectedPictureId
        onRename: page.showPopup(rename_popup)
        onDeletePic: page.showPopup(delete_popup)
        onUploadBtnClicked: {
            upload_popup.m_name = page.currentTab === 1 ? page.manager.picUploadName : ""
            page.showPopup(upload_popup)
        }
    }

    Rectangle {
        id: lower
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.top: carousel.bottom
        anchors.margins: 24 * page.ui
        radius: 16 * page.ui
        color: Theme.color7

        Row {
            id: tabs
            x: 20 * page.ui
            y: 12 * page.ui
            spacing: 20 * page.ui
            Repeater {
                model: [qsTr("HomePage"), qsTr("Picture"), qsTr("Text")]
                delegate: Text {
                    objectName: "screenTab_" + index
                    text: modelData
                    font.pixelSize: 15 * page.ui
                    font.bold: index === page.currentTab
                    color: index === page.currentTab ? Theme.color2 : Theme.color5
                    ClickArea {
                        anchors.fill: parent
                        accessibleName: modelData
                        accessibleRole: Accessible.PageTab
                        group: tabs
                        current: index === page.currentTab
                        onClicked: page.switchTab(index)
                    }
                }
            }
        }

        Item {
            anchors.fill: parent
            anchors.topMargin: 44 * page.ui

            SrParameterPanel {
                visible: page.currentTab === 0
                manager: page.manager
            }
            SrPicturePanel {
                id: picture_panel
                anchors.fill: parent
                visible: page.currentTab === 1
                manager: page.manager
            }
            Row {
                visible: page.currentTab === 2
                spacing: 24 * page.ui
                SrTextPanel {
                    id: text_panel
                    width: 660 * page.ui
                    height: 200 * page.ui
                    manager: page.manager
                    previewLayer: popups
                    onPreviewRequested: page.showPopup(previewCard)
                    onReduceRequested: page.closePopups()
                }
                SrRGBPanel {
                    id: rgb_panel
                    manager: page.manager
                    onLatestColorStringChanged: text_panel.colourChosen(latestColorString)
                }
            }
        }
    }

    MouseArea {
        id: mask
        objectName: "mask"
        anchors.fill: parent
        visible: false
        z: 5
        // Escape closes what is on it (the window's Escape finds it by this).
        readonly property bool dismissesOnEscape: visible
        signal dismissed
        onDismissed: page.cancelPopups()
        // A click beside the cards closes the name card, the limit notice and the enlarged
        // preview; the mask stays under a card that waits for an answer.
        onClicked: {
            rename_popup.visible = false
            rename_popup.m_name = ""
            limit_popup.visible = false
            text_panel.previewCard.visible = false
            mask.visible = page.popupShown()
        }
        Rectangle { anchors.fill: parent; color: Theme.universalBlack; opacity: 0.5 }
    }

    Item {
        id: popups
        anchors.fill: parent
        z: 6
        // Escape from a card that has the focus, where the window's own shortcut does not see it.
        Keys.onEscapePressed: page.cancelPopups()

        CustomPopup {
            id: zero_popup
            objectName: "zeroPopup"
            visible: false
            m_title: qsTr("Failed to add")
            m_prompt: qsTr("Picture list acquisition exception, unable to add. Please re-enter the driver.")
            leftBtnVisible: false
            onRightBtnClicked: page.closePopups()
        }
        CustomPopup {
            id: limit_popup
            objectName: "limitPopup"
            visible: false
            m_title: qsTr("Image upload failed")
            m_prompt: qsTr("Image uploads have reached their maximum")
            leftBtnVisible: false
            onRightBtnClicked: {
                page.closePopups()
                page.manager.setAddMode(false)
            }
        }
        CustomPopup {
            id: delete_popup
            objectName: "deletePopup"
            visible: false
            m_title: qsTr("Delete Material")
            m_prompt: qsTr("Re-upload required after deletion, Confirm to delete this material")
            m_rightBtnText: qsTr("Confirm Delete")
            onLeftBtnClicked: page.closePopups()
            onRightBtnClicked: {
                page.closePopups()
                page.manager.deleteDisplayedPic()
            }
        }
        RenamePopup {
            id: rename_popup
            objectName: "renamePopup"
            visible: false
            m_title: qsTr("Image naming")
            m_rightBtnText: qsTr("Upload and save")
            onCancel: {
                page.closePopups()
                m_name = ""
            }
            onConfirm: {
                var name = nameField.text
                page.closePopups()
                page.manager.renameDisplayedPic(name)
                m_name = ""
            }
        }
        CustomPopup {
            id: unsaved_popup
            objectName: "unsavedPopup"
            visible: false
            m_title: qsTr("Unsaved Content Warning")
            m_prompt: qsTr("Switch Page,Unsaved records will be cleared,Would you like to upload the screen display first?")
            m_leftBtnText: qsTr("Leave")
            onLeftBtnClicked: page.closePopups()
            onRightBtnClicked: {
                unsaved_popup.visible = false
                upload_popup.m_name = ""
                page.showPopup(upload_popup)
            }
        }
        RenamePopup {
            id: upload_popup
            objectName: "uploadPopup"
            visible: false
            m_title: qsTr("Upload Display")
            m_rightBtnText: qsTr("Upload Screen Display")
            onCancel: {
                page.closePopups()
                m_name = ""
            }
            onConfirm: {
                var name = nameField.text
                if (page.currentTab === 1)
                    page.manager.uploadPictureFromFolder(page.selectedPictureId, name)
                else if (page.currentTab === 2)
                    text_panel.captureAndSave(name)
                m_name = ""
                page.closePopups()
            }
        }
    }
}
