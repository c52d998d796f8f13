import QtQuick 2.15
import "../Theme"
import "../Controls"
import "Remap"
import "../Component"

// Module 21: the mouse picture with the selected button, the buttons with their functions and
// the tabs that assign new ones. Everything goes to ms_remap_manager; the page keeps no device
// state, only its own: the tab shown, the drag of a function.
Item {
    id: page
    objectName: "msRemapPage"

    property int pageIndex: -1
    readonly property bool hasManager: typeof ms_remap_manager !== "undefined" && ms_remap_manager !== null
    readonly property bool hasMacroManager: typeof ms_macro_manager !== "undefined" && ms_macro_manager !== null
    readonly property string deviceName: hasManager ? ms_remap_manager.deviceName : ""
    readonly property string pictureFolder: deviceName === "" || !device_list_HL ? ""
                                            : "qrc:/Image/Keys/" + device_list_HL.getDeviceImg(deviceName)
    readonly property string submoduleName: hasManager ? ms_remap_manager.submoduleName : ""
    readonly property real pictureScale: 0.8
    // The colour the settings manager reports once it changes, else the one stored for the device.
    property int reportedColorType: -1
    readonly property int colorType: reportedColorType >= 0 ? reportedColorType
                                     : deviceName === "" ? 1 : window.getProdColorType(deviceName)
    property alias draggedRect: dragSource
    property alias keysPanel: keys

    function loadInfo() {
        if (hasManager && device_manager_HL.pages.pageIndex === pageIndex)
            ms_remap_manager.loadInfo()
    }

    function rebuildTabs() {
        tabModel.clear()
        var names = hasManager ? ms_remap_manager.submoduleNames : []
        for (var i = 0; i < names.length; ++i)
            tabModel.append({ name: names[i] })
    }

    property int pendingMacroDelete: -1
    // The buttons the macro asked about plays on, named in the question.
    property var pendingMacroUsers: []

    function askToDelete(index) {
        pendingMacroDelete = index
        pendingMacroUsers = ms_macro_manager.macroUsers(index)
        macroDeleteLayer.visible = true
    }

    // The buttons go back to their own functions now, the macro goes after the device's pause
    // (macroRemoved).
    function deleteMacro() {
        macroDeleteLayer.visible = false
        ms_macro_manager.deleteMacroInfoAtIndex(pendingMacroDelete)
    }

    Connections {
        target: page.hasMacroManager ? ms_macro_manager : null
        function onMacroRemoved(index) {
            if (index === 0)
                ms_macro_manager.resetRecordedContentPanel()
            else if (macroPanels.item)
                macroPanels.item.list.scrollToIndex(ms_macro_manager.macroInfoModel.rowCount() - 1)
        }
        function onMacroCreated(index) {
            if (macroPanels.item)
                macroPanels.item.list.scrollToIndex(index)
        }
    }

    Component.onCompleted: {
        rebuildTabs()
        loadInfo()
    }

    Connections {
        target: device_manager_HL ? device_manager_HL.pages : null
        function onPageIndexChanged() { page.loadInfo() }
    }
    // The profile manager and the settings manager come with later families.
    Connections {
        target: typeof configure_Manager !== "undefined" ? configure_Manager : null
        ignoreUnknownSignals: true
        function onChangeConfigureTip() { page.loadInfo() }
    }
    Connections {
        target: typeof ms_set_manager !== "undefined" ? ms_set_manager : null
        ignoreUnknownSignals: true
        function onProdColorTypeChanged() { page.reportedColorType = ms_set_manager.prodColorType }
    }
    Connections {
        target: page.hasManager ? ms_remap_manager : null
        function onSubmoduleNamesChanged() { page.rebuildTabs() }
    }

    ListModel { id: tabModel }

    Item {
        id: picture
        objectName: "devicePicture"
        x: 30 * scaleFactor
        y: 10 * scaleFactor
        width: 940 * page.pictureScale * scaleFactor
        height: 456 * page.pictureScale * scaleFactor

        Image {
            objectName: "pictureBackground"
            anchors.fill: parent
            sourceSize: Qt.size(width, height)
            source: page.pictureFolder === "" ? "" : page.pictureFolder + "/background_" + page.colorType + (Theme.dark ? "_dark.png" : "_day.png")
        }

        Repeater {
            model: page.hasManager ? ms_remap_manager.keyModel : null
            delegate: Item {
                anchors.fill: parent
                visible: page.hasManager && index === ms_remap_manager.currentIndex
                Image {
                    objectName: "buttonOverlay"
                    anchors.fill: parent
                    sourceSize: Qt.size(width, height)
                    source: parent.visible && page.pictureFolder !== "" && model.img !== ""
                            ? page.pictureFolder + "/" + model.img + ".svg" : ""
                }
                Text {
                    objectName: "buttonLabel"
                    x: model.alignLeft ? model.x * page.pictureScale * scaleFactor
                                       : model.x * page.pictureScale * scaleFactor - width
                    y: model.y * page.pictureScale * scaleFactor
                    width: 128 * scaleFactor
                    horizontalAlignment: model.alignLeft ? Text.AlignLeft : Text.AlignRight
                    text: qsTranslate("MSRemapManager", model.name)
                    color: Theme.color5
                    font.family: fontManager.item.oppoSansM.name
                    font.pixelSize: 15 * scaleFactor
                }
            }
        }
    }

    function buttonName(item) {
        var assigned = item.state === "disable" ? qsTr("Disable key") : item.funcText
        if (item.state === "default" || assigned === "")
            return item.checked ? qsTr("%1, selected").arg(item.ownName) : item.ownName
        return item.checked ? qsTr("%1, assigned %2, selected").arg(item.ownName).arg(assigned)
                            : qsTr("%1, assigned %2").arg(item.ownName).arg(assigned)
    }

    // The mouse's buttons from the keyboard: arrows move, Space makes one the button to remap. Ahead
    // of the buttons in the Tab order, so their restore buttons come after the list they act on.
    RovingFocus {
        objectName: "buttonFocus"
        label: qsTr("Mouse buttons")
        container: keys
        ringRadius: 12 * scaleFactor
        accepts: function(item) { return item.objectName.indexOf("keyItem_") === 0 }
        nameOf: page.buttonName
        preferred: function() {
            var list = candidates()
            for (var i = 0; i < list.length; ++i) {
                if (list[i].checked)
                    return list[i]
            }
            return null
        }
        onActivated: function(item) { ms_remap_manager.currentIndex = item.m_index }
    }

    ButtonsPanel {
        id: keys
        objectName: "keysPanel"
        anchors.left: picture.right
        anchors.leftMargin: 20 * scaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 30 * scaleFactor
        y: 30 * scaleFactor
        height: picture.height - 20 * scaleFactor
    }

    Row {
        id: tabBar
        objectName: "subTabBar"
        x: 30 * scaleFactor
        anchors.top: picture.bottom
        anchors.topMargin: 6 * scaleFactor
        height: 36 * scaleFactor
        spacing: 12 * scaleFactor
        Repeater {
            model: tabModel
            delegate: Rectangle {
                id: subTab
                objectName: "subTab_" + model.name
                readonly property bool checked: page.submoduleName === model.name
                width: tabText.implicitWidth + 32 * scaleFactor
                height: tabBar.height
                radius: height / 2
                color: checked ? Theme.color7 : Theme.transparent
                border.width: checked ? 1 : 0
                border.color: Theme.auxiliaryColor
                Text {
                    id: tabText
                    anchors.centerIn: parent
                    text: qsTranslate("MSRemapManager", model.name)
                    color: parent.checked ? Theme.accentText : Theme.color4
                    font.family: fontManager.item.oppoSansM.name
                    font.pixelSize: 15 * scaleFactor
                }
                ClickArea {
                    objectName: "tabArea"
                    anchors.fill: parent
                    accessibleRole: Accessible.PageTab
                    accessibleName: tabText.text
                    current: subTab.checked
                    ringRadius: subTab.radius
                    group: tabBar
                    onClicked: ms_remap_manager.submoduleName = model.name
                }
            }
        }
    }

    Item {
        id: tabArea
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: tabBar.bottom
        anchors.bottom: parent.bottom
        anchors.leftMargin: 30 * scaleFactor
        anchors.rightMargin: 30 * scaleFactor
        anchors.topMargin: 8 * scaleFactor
        anchors.bottomMargin: 16 * scaleFactor

        KeyFunctionsPanel {
            id: functions
            objectName: "keyFunctionsPanel"
            anchors.fill: parent
            drag: dragSource
            visible: page.submoduleName === "Common"
        }

        Item {
            objectName: "combinationRow"
            anchors.fill: parent
            visible: page.submoduleName === "Combination"

            KeyCombinationPanel {
                id: combination
                objectName: "keyCombinationPanel"
                width: 380 * scaleFactor
                height: parent.height
                onApplyBtnClicked: ms_remap_manager.onApplyBtnClicked(keys.currentIndex)
            }

            BasicCharactersPanel {
                objectName: "basicCharactersPanel"
                drag: dragSource
                anchors.left: combination.right
                anchors.leftMargin: 12 * scaleFactor
                anchors.right: parent.right
                height: parent.height
            }
        }

        // Macros come with their own manager.
        Loader {
            id: macroPanels
            objectName: "macroPanels"
            anchors.fill: parent
            active: page.hasMacroManager && page.submoduleName === "Macro"
            sourceComponent: Item {
                property alias list: macroList
                MsMacroDefinitionPanel {
                    id: macroList
                    width: 380 * scaleFactor
                    height: parent.height
                    editorBar: macroEditor
                    onMacroAdded: ms_macro_manager.createMacro()
                    onMacroDeleted: function(index) { page.askToDelete(index) }
                }
                MsMacroSettingPanel {
                    id: macroEditor
                    anchors.left: macroList.right
                    anchors.leftMargin: 12 * scaleFactor
                    anchors.right: parent.right
                    height: parent.height
                }
            }
        }
    }

    Item {
        id: dragLayer
        anchors.fill: parent
        z: 10

        // A held palette function: the drop areas follow this item, which sits under the cursor while
        // the drag lasts; a drop hands the areas its payload.
        Item {
            id: dragSource
            objectName: "dragSource"

            property bool active: false
            property var payload: null
            property string text: ""
            property string img: ""
            property Item origin: null

            // A press on a control of item at (x, y): the drag would start there.
            function press(item, x, y) {
                var p = item.mapToItem(dragLayer, x, y)
                dragSource.x = p.x
                dragSource.y = p.y
            }
            function start(item, fn, label, image, x, y) {
                payload = fn
                text = label
                img = image
                origin = item
                follow(item, x, y)
                active = true
            }
            function follow(item, x, y) {
                press(item, x, y)
            }
            function finish() {
                Drag.drop()
                active = false
                origin = null
            }
            // The press ended without a release (the window system took it away, as when another
            // application takes the focus): the drag ends where it is and drops nothing.
            function cancel() {
                active = false
                origin = null
            }
            // A control that goes while held (its palette made again) takes its drag with it.
            onOriginChanged: {
                if (active && origin === null)
                    active = false
            }

            width: 1
            height: 1
            Drag.active: active
            Drag.supportedActions: Qt.CopyAction
            Drag.hotSpot.x: 0
            Drag.hotSpot.y: 0
        }

        Rectangle {
            id: dragCopy
            objectName: "dragCopy"
            readonly property bool upright: page.submoduleName === "Common" && functions.currentIndex === 0
            readonly property bool tabSized: upright || (page.submoduleName === "Common" && functions.currentIndex === 3)
            readonly property string heldText: dragSource.text
            readonly property bool disableKey: heldText === qsTranslate("MSRemapManager", "Disable key")
            readonly property bool showsText: page.submoduleName === "Combination" || functions.currentIndex !== 1
            visible: dragSource.active
            x: dragSource.x - width / 2
            y: dragSource.y - height / 2
            width: (tabSized ? 126 : 48) * scaleFactor
            height: (tabSized ? 42 : 48) * scaleFactor
            rotation: upright ? 0 : -31
            radius: 8 * scaleFactor
            color: Theme.color7
            border.width: 1
            border.color: Theme.auxiliaryColor
            opacity: 0.9

            Row {
                anchors.centerIn: parent
                spacing: 4 * scaleFactor
                visible: dragCopy.disableKey || dragCopy.showsText
                Image {
                    visible: dragCopy.disableKey
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14 * scaleFactor
                    height: width
                    sourceSize: Qt.size(width, height)
                    source: (Theme.dark ? "qrc:/Image/Function/Remap/disable_key_dark.svg"
                                    : "qrc:/Image/Function/Remap/disable_key_day.svg")
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: dragCopy.heldText
                    color: Theme.color1
                    font.family: fontManager.item.oppoSansR.name
                    font.pixelSize: 13 * scaleFactor
                }
            }
            Image {
                visible: !dragCopy.disableKey && !dragCopy.showsText && dragSource.img !== ""
                anchors.centerIn: parent
                width: 26 * scaleFactor
                height: width
                sourceSize: Qt.size(width, height)
                source: visible ? "qrc:/Image/Function/Remap/Characters/" + dragSource.img + "_day.svg" : ""
            }
        }
    }

    // The dialogs dim the whole window, title bar and module tabs too, as the settings pages' do.
    SceneLayer {
        owner: page

        DismissMask {
            id: macroDeleteLayer
            objectName: "macroDeleteLayer"
            anchors.fill: parent
            z: 30
            onDismissed: visible = false

            CustomPopup {
                objectName: "macroDeletePopup"
                m_title: qsTr("Delete macro file")
                m_prompt: qsTr("Confirm deletion of this macro file. Once deleted, it must be re-added and cannot be recovered.")
                          + (page.pendingMacroUsers.length === 0 ? ""
                             : "\n\n" + qsTr("Buttons that play this macro go back to their default functions first: %1")
                                        .arg(page.pendingMacroUsers.join(", ")))
                onLeftBtnClicked: macroDeleteLayer.visible = false
                onRightBtnClicked: page.deleteMacro()
            }
        }
    }
}
