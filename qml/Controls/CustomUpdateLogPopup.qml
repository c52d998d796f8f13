import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Component"
import "../Theme"
import "RichText.js" as RichText

// Release notes built from rich-text fragments, with a title tab and a confirm button.
Rectangle {
    id: popup

    property string m_content: ""
    property ListModel m_model: ListModel {
        ListElement { name: qsTr("Driver update log") }
    }

    signal confirmBtnClicked

    width: 491 * scaleFactor
    height: 567 * scaleFactor
    radius: 14 * scaleFactor
    color: Theme.color7
    // A screen reader reads the card as it opens: the log's title, then the log (or that it is empty).
    Accessible.role: Accessible.Dialog
    Accessible.name: titles.currentIndex >= 0 && titles.currentIndex < m_model.count
                     ? m_model.get(titles.currentIndex).name : ""
    Accessible.description: popup.m_content === "" ? emptyText.text : RichText.plain(popup.m_content)

    // Tab goes round the card's own controls while it is open.
    FocusTrap {}

    // The card keeps the mouse from the page under it; beneath its own controls, its title tabs
    // included, which it covered.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }

    TitleSwitchView {
        id: titles
        model: popup.m_model
    }

    Flickable {
        id: flick
        y: 66 * scaleFactor
        width: 491 * scaleFactor
        height: 417 * scaleFactor
        clip: true
        flickableDirection: Flickable.VerticalFlick
        contentWidth: width
        contentHeight: content.height
        boundsBehavior: Flickable.StopAtBounds

        Text {
            id: content
            objectName: "logText"
            x: 20 * scaleFactor
            width: 451 * scaleFactor
            text: popup.m_content
            textFormat: Text.RichText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignTop
            font.family: fontManager.item.oppoSansM.name
            font.pixelSize: 12 * scaleFactor
            color: Theme.color3
        }

        ScrollBar.vertical: ListScrollBar {
            target: qsTr("Update log")
            policy: flick.contentHeight > flick.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            rightPadding: 6 * scaleFactor
            contentItem: Rectangle {
                implicitWidth: 4 * scaleFactor
                radius: 18 * scaleFactor
                color: Theme.themeOneColor8
            }
        }
    }

    // Until the log is read, or when it holds nothing, the card says so rather than stay blank.
    Text {
        id: emptyText
        objectName: "emptyLogText"
        visible: popup.m_content === ""
        x: flick.x + 20 * scaleFactor
        y: flick.y
        width: flick.width - 40 * scaleFactor
        height: flick.height
        text: qsTr("No entries")
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        font.family: fontManager.item.oppoSansM.name
        font.pixelSize: 14 * scaleFactor
        color: Theme.color3
    }

    PillButton {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20 * scaleFactor
        width: 328 * scaleFactor
        height: 48 * scaleFactor
        text: qsTr("Confirm")
        plateColor: Theme.themeOneColor
        hoverPlateColor: Theme.themeOneColor3
        pressedPlateColor: Theme.auxiliaryColor
        textColor: Theme.inkOnPrimary
        pressedTextColor: Theme.universalWhite
        onClicked: popup.confirmBtnClicked()
    }

    FocusTrap {
        atEnd: true
    }
}
