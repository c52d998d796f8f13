import QtQuick 2.15
import QtQuick.Controls 2.15
import "Controls"
import "Theme"

// The device page: one page per module of the open device above a bar of module buttons. The
// session (device_manager_HL) fills the bar; a page loads its data only while
// device_manager_HL.pages.pageIndex names its module.
Item {
    id: devicePage
    objectName: "devicePage"

    // Every module a device may have, by id. A family lists its pages here as it lands; until then
    // its modules show ModulePlaceholderPage. Module 22 has a second page for the performance test.
    readonly property var knownModules: [0, 1, 2, 3, 4, 5, 20, 21, 22, 23, 24, 25, 26, 27, 28, 40, 41, 42, 43, 44, 50]
    readonly property var modulePages: ({
        0: "qrc:/KeyBoard/KBLightingPage.qml",
        1: "qrc:/KeyBoard/KBPerformancePage.qml",
        2: "qrc:/KeyBoard/KBRemapPage.qml",
        3: "qrc:/KeyBoard/KBScreenPage.qml",
        4: "qrc:/KeyBoard/KBSettingPage.qml",
        5: "qrc:/KeyBoard/KBTravelDistancePage.qml",
        20: "qrc:/Mouse/MsDpiPage.qml",
        21: "qrc:/Mouse/MsRemapPage.qml",
        22: "qrc:/Mouse/MsPerformancePage.qml",
        23: "qrc:/Mouse/MsParameterPage.qml",
        24: "qrc:/Mouse/MsSettingPage.qml",
        25: "qrc:/Station/SRDisplayManager.qml",
        26: "qrc:/Station/SRPlayShowManager.qml",
        27: "qrc:/Station/STLightingPage.qml",
        28: "qrc:/Station/STSettingPage.qml",
        40: "qrc:/Headphones/HpAudioPage.qml",
        41: "qrc:/Headphones/HpSurroundPage.qml",
        42: "qrc:/Headphones/HpMicrophonePage.qml",
        43: "qrc:/Headphones/HpSettingsPage.qml",
        44: "qrc:/Headphones/HpSoundEffectsPage.qml",
        50: "qrc:/Mouse/MsCrossScreenPage.qml"
    })
    readonly property var moduleTestPages: ({
        22: "qrc:/Mouse/MsPerformanceTestPage.qml"
    })
    readonly property string placeholderPage: "qrc:/DeviceManager/ModulePlaceholderPage.qml"

    readonly property bool chineseFont: lang_HL.optLanguageName === "中文(简体)"
    readonly property string barFont: chineseFont ? fontManager.item.oppoSansM.name
                                                  : fontManager.item.barlowMedium.name

    function pageSource(id, test) {
        var pages = test ? moduleTestPages : modulePages
        return pages[id] !== undefined ? pages[id] : placeholderPage
    }

    function rowName(index) {
        return index >= 0 && index < bar_title_model.count ? bar_title_model.get(index).name : ""
    }

    function showModuleName(index) {
        if (index >= 0 && index < bar_title_model.count)
            window.moduleName = rowName(index)
    }

    function buttonText(name) {
        var text = qsTranslate("DeviceManager", name)
        return text === "Keyboard settings" || text === "Mouse settings" ? qsTr("Settings") : text
    }

    MListModel {
        id: bar_title_model
    }

    Connections {
        target: device_manager_HL ? device_manager_HL.pages : null
        function onEnterModuleIDChanged() {
            device_manager_HL.pages.pageIndex = device_manager_HL.pages.findPageIndex(device_manager_HL.pages.enterModuleID)
            bar_title.currentIndex = device_manager_HL.pages.enterModuleID
            devicePage.showModuleName(device_manager_HL.pages.enterModuleID)
        }
    }

    // A right click that no control takes ends the key selection of a keyboard page.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: {
            if (device_manager_HL)
                device_manager_HL.clearSelectedKey()
            if (kb_remap_manager)
                kb_remap_manager.held.displayed = false
        }
    }

    Item {
        id: swipe_view
        objectName: "pageArea"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: bar.top

        // The page shown goes before the next is made. Made first, the next would sit beside it until the
        // event loop deleted it, and the heap, the script heap and the bindings' pool, which keep their
        // highest mark, would grow to hold both. The page is deleted by the event loop, never inside
        // this call: a screen reader's bridge may still be reading its items.
        property Item leaving: null

        function leave(row) {
            var loader = module_pages.itemAt(bar_title.currentIndex)
            if (row === bar_title.currentIndex || !loader || !loader.item)
                return
            leaving = loader.item
            loader.source = ""
        }

        // Its script objects are garbage once it is gone: collected before the next page is made,
        // their room takes the next page's, where otherwise the script heap would grow and rarely
        // shrink again.
        function makeCurrent() {
            if (leaving)
                return
            gc()
            var loader = module_pages.itemAt(bar_title.currentIndex)
            if (loader)
                loader.load()
        }

        // Cleared as the page is deleted: the next page is made on a later turn of the event loop.
        onLeavingChanged: if (!leaving)
                              Qt.callLater(makeCurrent)

        Repeater {
            id: module_pages
            model: bar_title_model
            // Only the page shown exists: it is made when its module opens and goes when another
            // does; what it shows lives in the managers, so coming back finds it as it was.
            delegate: Loader {
                readonly property int moduleId: model.id_num
                readonly property string page: devicePage.knownModules.indexOf(moduleId) < 0 ? ""
                    : devicePage.pageSource(moduleId, moduleId === 22 && device_manager_HL.pages.performanceTest)
                readonly property bool current: index === bar_title.currentIndex
                anchors.fill: parent
                visible: current
                onPageChanged: load()
                onCurrentChanged: load()
                Component.onCompleted: load()
                function load() {
                    if (page === "" || !current)
                        source = ""
                    else if (!swipe_view.leaving)
                        setSource(page, {"pageIndex": moduleId})
                }
            }
        }
    }

    Rectangle {
        id: bar
        objectName: "moduleBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 80 * scaleFactor
        color: Theme.universalWhite0
        Behavior on color { ColorAnimation { duration: 300 } }

        Row {
            id: bar_title
            objectName: "moduleButtons"
            property int currentIndex: -1
            property int hoverdIndex: -1
            anchors.centerIn: parent
            height: 44 * scaleFactor
            spacing: 12 * scaleFactor
            onCurrentIndexChanged: devicePage.showModuleName(currentIndex)
            // A tab bar from the keyboard: Tab reaches each module, Space or Enter opens it, the
            // arrows open the one beside it.
            Accessible.role: Accessible.PageTabList

            function choose(row) {
                if (row < 0 || row >= bar_title_model.count)
                    return
                device_manager_HL.pages.pageIndex = bar_title_model.get(row).id_num
                swipe_view.leave(row)
                bar_title.currentIndex = row
                moduleTabs.itemAt(row).forceActiveFocus(Qt.TabFocusReason)
            }

            Repeater {
                id: moduleTabs
                model: bar_title_model
                delegate: Rectangle {
                    id: button
                    objectName: "moduleButton_" + model.id_num
                    readonly property bool current: index === bar_title.currentIndex
                    readonly property bool hovered: bar_title.hoverdIndex === index
                    readonly property bool last: index === bar_title_model.count - 1
                    readonly property int updates: (device_manager_HL.firmwareCheck.firmwareUpdated ? 1 : 0)
                                                   + (device_manager_HL.firmwareCheck.dongleUpdated ? 1 : 0)
                    height: 44 * scaleFactor
                    width: (24 + 24) * scaleFactor + content.width
                    radius: 73 * scaleFactor
                    color: current ? Theme.themeOneColor : hovered ? Theme.themeOneColor9 : Theme.color7
                    activeFocusOnTab: true
                    Accessible.role: Accessible.PageTab
                    Accessible.name: moduleText.text
                    Accessible.focusable: true
                    Accessible.checkable: true
                    Accessible.checked: current
                    Accessible.onPressAction: bar_title.choose(index)
                    Keys.onSpacePressed: bar_title.choose(index)
                    Keys.onReturnPressed: bar_title.choose(index)
                    Keys.onEnterPressed: bar_title.choose(index)
                    Keys.onLeftPressed: bar_title.choose(index - 1)
                    Keys.onRightPressed: bar_title.choose(index + 1)

                    FocusRing {}

                    Row {
                        id: content
                        anchors.centerIn: parent
                        spacing: 8 * scaleFactor
                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 24 * scaleFactor
                            height: 24 * scaleFactor
                            sourceSize: Qt.size(width, height)
                            source: "qrc:/Image/Function/" + model.img + (button.current ? "_pressed_" : "_normal_")
                                    + (Theme.dark ? "dark.svg" : "day.svg")
                        }
                        Text {
                            id: moduleText
                            objectName: "moduleText"
                            anchors.verticalCenter: parent.verticalCenter
                            text: devicePage.buttonText(model.name)
                            font.pixelSize: 16 * scaleFactor
                            font.family: devicePage.barFont
                            color: button.current ? Theme.inkOnPrimary : Theme.color4
                        }
                    }

                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        onEntered: bar_title.hoverdIndex = index
                        onExited: bar_title.hoverdIndex = -1
                        onClicked: {
                            device_manager_HL.pages.pageIndex = model.id_num
                            swipe_view.leave(index)
                            bar_title.currentIndex = index
                        }
                    }

                    // Newer firmware waits on the settings module.
                    Image {
                        objectName: "updateBadge"
                        visible: button.last && !button.current && button.updates > 0
                        width: 18 * scaleFactor
                        height: 18 * scaleFactor
                        x: parent.width + 4 * scaleFactor - width
                        y: -3 * scaleFactor
                        sourceSize: Qt.size(width, height)
                        source: "qrc:/Image/Function/Version/circle.svg"
                        Text {
                            objectName: "updateCount"
                            anchors.centerIn: parent
                            text: button.updates
                            color: Theme.universalWhite
                            font.pixelSize: 12 * scaleFactor
                        }
                    }
                }
            }
        }
    }

    Component.onCompleted: {
        if (device_manager_HL)
            device_manager_HL.pages.setBarTitleModel(bar_title_model)
    }
}
