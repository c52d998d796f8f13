import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Theme"

// A name entry card. The name is kept within m_validStrLen bytes, counted per UTF-16 code unit
// (1 up to U+007F, 2 up to U+07FF, 3 above).
Rectangle {
    id: card

    property string m_title: ""
    property string m_name: ""
    property string m_leftBtnText: qsTr("Cancel")
    property string m_rightBtnText: qsTr("Confirm")
    property int m_validStrLen: 16
    property bool noReName: false
    property string m_placeholderText: ""
    property bool m_allowEmpty: false
    // The entered text, for users that read it on confirm.
    property alias nameField: field
    readonly property bool chinese: lang_HL.optLanguageName === "中文(简体)"
    readonly property bool nameAccepted: m_allowEmpty || field.text.trim() !== ""

    signal cancel
    signal confirm

    // The longest start of text that fits in maxBytes; a surrogate pair is kept or dropped whole.
    function limitText(text, maxBytes) {
        var total = 0
        for (var i = 0; i < text.length; ++i) {
            var unit = text.charCodeAt(i)
            total += unit <= 0x7F ? 1 : unit <= 0x7FF ? 2 : 3
            if (total > maxBytes) {
                var low = unit >= 0xDC00 && unit <= 0xDFFF
                var afterHigh = i > 0 && text.charCodeAt(i - 1) >= 0xD800 && text.charCodeAt(i - 1) <= 0xDBFF
                return text.substring(0, low && afterHigh ? i - 1 : i)
            }
        }
        return text
    }

    anchors.centerIn: parent
    width: 328 * scaleFactor
    height: 164 * scaleFactor
    radius: 20 * scaleFactor
    color: Theme.neutral10
    // A screen reader reads the card as it opens: its title and, when it shows, the warning.
    Accessible.role: Accessible.Dialog
    Accessible.name: card.m_title !== "" ? card.m_title : card.m_placeholderText
    Accessible.description: warning.visible ? warning.text : ""

    onM_nameChanged: if (field.text !== m_name)
                         field.text = m_name

    // Enter confirms an accepted name, Escape cancels, as the two buttons do.
    Keys.onEscapePressed: card.cancel()

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }

    Text {
        id: title
        x: 20 * scaleFactor
        y: 20 * scaleFactor
        text: card.m_title
        font.family: card.chinese ? fontManager.item.oppoSansM.name : fontManager.item.barlowMedium.name
        font.pixelSize: 16 * scaleFactor
        color: Theme.color1

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.bottom
            anchors.topMargin: 6 * scaleFactor
            width: 19 * scaleFactor
            height: 6 * scaleFactor
            sourceSize: Qt.size(width, height)
            source: "qrc:/Image/Function/Lighting/title_icon.svg"
        }
    }

    // Tab goes round the card's own controls while it is open.
    FocusTrap {}

    TextField {
        id: field
        objectName: "nameField"
        x: 20 * scaleFactor
        y: 58 * scaleFactor
        width: 288 * scaleFactor
        height: 32 * scaleFactor
        padding: 8 * scaleFactor
        verticalAlignment: TextInput.AlignVCenter
        text: card.m_name
        placeholderText: card.m_placeholderText
        placeholderTextColor: Theme.color5
        selectByMouse: true
        color: Theme.neutral6
        Accessible.name: card.m_title !== "" ? card.m_title : card.m_placeholderText
        Keys.onReturnPressed: if (card.nameAccepted) card.confirm()
        Keys.onEnterPressed: if (card.nameAccepted) card.confirm()
        font.family: card.chinese ? fontManager.item.oppoSansM.name : fontManager.item.barlowMedium.name
        font.pixelSize: 14 * scaleFactor
        background: Rectangle {
            radius: 8 * scaleFactor
            color: Theme.backgroundColor
        }
        FocusRing { controlRadius: 8 * scaleFactor }
        onTextChanged: {
            var kept = card.limitText(text, card.m_validStrLen)
            // Cut the tail in place: the text stays bound to m_name.
            if (kept !== text)
                remove(kept.length, text.length)
            card.m_name = kept
        }
    }

    Text {
        id: warning
        visible: card.noReName
        x: 20 * scaleFactor
        anchors.top: field.bottom
        anchors.topMargin: 10 * scaleFactor
        width: 288 * scaleFactor
        wrapMode: Text.WordWrap
        text: qsTr("If the name is duplicated, the existing material will be overwritten.")
        font.family: fontManager.item.oppoSansM.name
        font.pixelSize: 12 * scaleFactor
        color: Theme.warnText
    }

    PillButton {
        id: rightButton
        objectName: "rightButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 20 * scaleFactor
        anchors.bottomMargin: 20 * scaleFactor
        enabled: card.nameAccepted
        text: card.m_rightBtnText
        hoverPlateColor: Theme.themeOneColor9
        pressedPlateColor: Theme.auxiliaryColor
        pressedTextColor: Theme.universalWhite
        disabledTextColor: Theme.neutral6
        onClicked: if (card.nameAccepted)
                       card.confirm()
    }

    PillButton {
        id: leftButton
        objectName: "leftButton"
        anchors.right: rightButton.left
        anchors.rightMargin: 13 * scaleFactor
        anchors.bottom: rightButton.bottom
        text: card.m_leftBtnText
        textColor: Theme.color5
        hoverPlateColor: Theme.themeOneColor9
        pressedPlateColor: Theme.auxiliaryColor
        pressedTextColor: Theme.universalWhite
        onClicked: card.cancel()
    }

    FocusTrap {
        atEnd: true
    }
}
