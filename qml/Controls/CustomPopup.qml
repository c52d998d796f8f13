import QtQuick 2.15
import "../Theme"

// A confirmation card with a title, a message and up to two buttons.
Rectangle {
    id: card

    property string m_title: qsTr("Delete Custom Lighting Effect")
    property string m_prompt: qsTr("Confirm deletion of this lighting effect. Once deleted, it must be re-added and cannot be recovered.")
    property string m_leftBtnText: qsTr("Cancel")
    property string m_rightBtnText: qsTr("Confirm")
    property bool leftBtnVisible: true
    property bool rightBtnVisible: true
    property bool doNotRemindAgainVisible: false
    property bool doNotRemindAgainChecked: false

    signal leftBtnClicked
    signal rightBtnClicked

    anchors.centerIn: parent
    width: 408 * scaleFactor
    height: (58 + 74 + (doNotRemindAgainVisible ? 36 : 0)) * scaleFactor + message.height
    radius: 20 * scaleFactor
    color: Theme.color7
    // A screen reader reads the whole card as it opens: its title, then its message.
    Accessible.role: Accessible.Dialog
    Accessible.name: card.m_title
    Accessible.description: card.m_prompt

    // Tab goes round the card's own buttons while it is open.
    FocusTrap {}

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }

    ElidedText {
        id: title
        x: 30 * scaleFactor
        y: 20 * scaleFactor
        width: 348 * scaleFactor
        text: card.m_title
        elide: Text.ElideRight
        font.family: fontManager.item.oppoSansB.name
        font.pixelSize: 16 * scaleFactor
        color: Theme.color1
    }

    Text {
        id: message
        x: 30 * scaleFactor
        y: 58 * scaleFactor
        width: 348 * scaleFactor
        text: card.m_prompt
        wrapMode: Text.WordWrap
        font.family: fontManager.item.oppoSansM.name
        font.pixelSize: 14 * scaleFactor
        color: Theme.color4
    }

    CustomRadioButton2 {
        id: remind
        objectName: "doNotRemindAgain"
        accessibleName: qsTr("Do not remind again")
        visible: card.doNotRemindAgainVisible
        x: 20 * scaleFactor
        anchors.top: message.bottom
        anchors.topMargin: 16 * scaleFactor
        checked: card.doNotRemindAgainChecked
        onClicked: card.doNotRemindAgainChecked = !card.doNotRemindAgainChecked
    }

    // The check box's label, which names it too.
    Text {
        visible: card.doNotRemindAgainVisible
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        anchors.left: remind.right
        anchors.leftMargin: 6 * scaleFactor
        anchors.verticalCenter: remind.verticalCenter
        text: qsTr("Do not remind again")
        font.family: fontManager.item.oppoSansM.name
        font.pixelSize: 12 * scaleFactor
        color: Theme.neutral6
    }

    PillButton {
        id: rightButton
        objectName: "rightButton"
        visible: card.rightBtnVisible
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 30 * scaleFactor
        anchors.bottomMargin: 20 * scaleFactor
        text: card.m_rightBtnText
        hoverPlateColor: Theme.themeOneColor9
        pressedPlateColor: Theme.auxiliaryColor
        hoverTextColor: Theme.accentText
        pressedTextColor: Theme.universalWhite
        onClicked: card.rightBtnClicked()
    }

    PillButton {
        id: leftButton
        objectName: "leftButton"
        visible: card.leftBtnVisible
        anchors.right: rightButton.visible ? rightButton.left : parent.right
        anchors.rightMargin: (rightButton.visible ? 13 : 30) * scaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20 * scaleFactor
        text: card.m_leftBtnText
        textColor: Theme.color5
        hoverPlateColor: Theme.themeOneColor9
        pressedPlateColor: Theme.auxiliaryColor
        pressedTextColor: Theme.universalWhite
        onClicked: card.leftBtnClicked()
    }

    FocusTrap {
        atEnd: true
    }
}
