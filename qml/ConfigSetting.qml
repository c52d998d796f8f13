import QtQuick 2.15
import QtQuick.Controls 2.15
import "Controls"
import "SoftwareSettings"
import "Theme"

// The Settings panel: a sidebar of tabs and the page of the current tab.
Rectangle {
    id: configSetting

    property bool netBar: config_set_HL.about.netBarSeries
    property alias tabList: tabList
    property alias pageStack: stack

    signal pairSuccess
    // A pairing result pop-up of the main scene was closed.
    signal pairInfoClosed
    signal userConfirm
    signal weixin
    // The close button was pressed: the owner closes the panel as a click beside it does.
    signal closeRequested

    function pageFor(key) {
        switch (key) {
        case "Theme":
            return themePage
        case "Language":
            return languagePage
        case "Receiver pairing":
            return pairingPage
        default:
            return aboutPage
        }
    }

    // Shows tab i; pages are made when shown and dropped when replaced.
    function showTab(i) {
        tabList.currentIndex = i
        if (pairmanager)
            pairmanager.setIsFilterDevices(true)
        stack.replace(null, pageFor(tabModel.get(i).key), {}, StackView.Immediate)
        if (pairmanager)
            pairmanager.setPairState(0)
    }

    // Below the title bar (94 high, scaled like everything else) with the profile card's 6 gap.
    anchors.fill: parent
    anchors.topMargin: 100 * scaleFactor
    anchors.leftMargin: 24 * scaleFactor
    anchors.rightMargin: 24 * scaleFactor
    anchors.bottomMargin: 24 * scaleFactor
    radius: 20 * scaleFactor
    color: Theme.backgroundColor
    // A screen reader hears the panel by its title; while it is open the page behind is hidden
    // from it (FocusTrap).
    Accessible.role: Accessible.Dialog
    Accessible.name: heading.text

    Connections {
        target: config_set_HL
        function onHide() { configSetting.showTab(0) }
    }

    // Tab goes round the panel's own controls while it is open; it opens on the current tab.
    FocusTrap {
        initial: tabList.currentItem ? tabList.currentItem.area : null
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
    }

    Text {
        id: heading
        x: 30 * scaleFactor
        y: 10 * scaleFactor
        text: qsTr("Setting")
        font.family: fontManager.item.oppoSansH.name
        font.pixelSize: 24 * scaleFactor
        color: Theme.color1
    }

    OverlayCloseButton {
        objectName: "settingsClose"
        anchors.right: parent.right
        anchors.rightMargin: 16 * scaleFactor
        y: 12 * scaleFactor
        onClicked: configSetting.closeRequested()
    }

    ListModel {
        id: tabModel
    }

    Component {
        id: themePage
        ThemePage {
            objectName: "themePage"
            onUserConfirm: configSetting.userConfirm()
        }
    }
    Component {
        id: languagePage
        LanguagePage {
            objectName: "languagePage"
        }
    }
    Component {
        id: pairingPage
        ReceiverPairingPage {
            id: pairingTab
            objectName: "pairingPage"
            onPairSuccess: configSetting.pairSuccess()
            Connections {
                target: configSetting
                function onPairInfoClosed() { pairingTab.backToChoice() }
            }
        }
    }
    Component {
        id: aboutPage
        AboutTheDriverPage {
            objectName: "aboutPage"
            onWeixin: configSetting.weixin()
        }
    }

    Rectangle {
        id: sidebar
        x: 20 * scaleFactor
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: 50 * scaleFactor
        anchors.bottomMargin: 24 * scaleFactor
        width: 180 * scaleFactor
        radius: 20 * scaleFactor
        color: Theme.color7

        ListView {
            id: tabList
            objectName: "tabList"
            anchors.fill: parent
            interactive: false
            model: tabModel

            // A scope round each tab: as a tab becomes current the list hands the focus to its row, and
            // the row to its tab, where the keyboard and a screen reader had it.
            delegate: FocusScope {
                id: row
                readonly property bool current: ListView.isCurrentItem
                property alias area: tabArea
                objectName: "tab_" + key
                width: tabList.width
                height: 65 * scaleFactor

                Rectangle {
                    id: plate
                    anchors.fill: parent
                    anchors.margins: 10 * scaleFactor
                    radius: 20 * scaleFactor
                    color: row.current ? Theme.themeOneColor : Theme.color7

                    // One line: a long name shrinks to fit rather than break inside a word
                    // (Japanese breaks between any two kana), and ends in "…" past that.
                    ElidedText {
                        x: 10 * scaleFactor
                        anchors.verticalCenter: parent.verticalCenter
                        width: 148 * scaleFactor
                        toolTipShown: truncated && tabArea.containsMouse
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 12 * scaleFactor
                        text: qsTranslate("ConfigSetManager", key)
                        font.family: fontManager.item.oppoSansM.name
                        font.pixelSize: 16 * scaleFactor
                        color: row.current ? Theme.inkOnPrimary : Theme.color4
                    }

                    Image {
                        objectName: "updateBadge"
                        visible: key === "About the driver" && !row.current && config_set_HL.softwareUpdate.updated
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.rightMargin: -4 * scaleFactor
                        anchors.topMargin: -3 * scaleFactor
                        width: 18 * scaleFactor
                        height: 18 * scaleFactor
                        sourceSize: Qt.size(width, height)
                        source: "qrc:/Image/Function/Version/updated.svg"
                    }
                }

                ClickArea {
                    id: tabArea
                    objectName: "tabArea"
                    focus: true
                    anchors.fill: plate
                    hoverEnabled: true
                    accessibleRole: Accessible.PageTab
                    accessibleName: qsTranslate("ConfigSetManager", key)
                    current: row.current
                    ringRadius: plate.radius
                    group: tabList
                    arrows: Qt.Vertical
                    onClicked: configSetting.showTab(index)
                }
            }

            Component.onCompleted: {
                tabModel.append({ key: QT_TRANSLATE_NOOP("ConfigSetManager", "Theme") })
                tabModel.append({ key: QT_TRANSLATE_NOOP("ConfigSetManager", "Language") })
                if (!configSetting.netBar)
                    tabModel.append({ key: QT_TRANSLATE_NOOP("ConfigSetManager", "Receiver pairing") })
                tabModel.append({ key: QT_TRANSLATE_NOOP("ConfigSetManager", "About the driver") })
                currentIndex = 0
                stack.replace(null, themePage, {}, StackView.Immediate)
            }
        }

        PillButton {
            objectName: "openLogButton"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.leftMargin: 18 * scaleFactor
            anchors.bottomMargin: 15 * scaleFactor
            width: 150 * scaleFactor
            height: 32 * scaleFactor
            radius: 20 * scaleFactor
            text: qsTr("Open error log")
            textColor: Theme.color1
            plateColor: Theme.themeOneColor9
            hoverPlateColor: Theme.themeOneColor8
            pressedPlateColor: Theme.themeOneColor
            onClicked: config_set_HL.openLog()
        }
    }

    StackView {
        id: stack
        objectName: "pageStack"
        anchors.fill: parent
        anchors.leftMargin: 212 * scaleFactor
        anchors.rightMargin: 18 * scaleFactor
        anchors.topMargin: 50 * scaleFactor
        anchors.bottomMargin: 24 * scaleFactor
        clip: true
        onCurrentItemChanged: if (pairmanager)
                                  pairmanager.setIsFilterDevices(true)
    }

    FocusTrap {
        atEnd: true
    }
}
