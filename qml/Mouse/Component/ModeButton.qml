import QtQuick 2.15
import "../../Theme"
import "PerformanceStyle.js" as Style
import "../../Controls"

// One performance mode. Checked when it is the manager's mode; a click asks the device for the
// mode at the page's report rate and takes it as chosen only when the device agrees.
Rectangle {
    id: button

    property int modeId: 0
    property string title: ""
    property string description: ""
    property var enabledAt: []
    property bool alwaysEnabled: false
    property int labelIndex: -1
    property string extraLabel: ""
    property bool textsShown: true
    property string m_theme: "Office"
    readonly property bool hasManager: typeof ms_performance_manager !== "undefined" && ms_performance_manager !== null
    readonly property int rate: hasManager ? ms_performance_manager.returnRate : -1
    readonly property bool checked: hasManager && ms_performance_manager.modeID === modeId
    readonly property bool usable: alwaysEnabled || enabledAt.indexOf(rate) >= 0
    readonly property string sensorLabel: {
        if (!hasManager || lang_HL.optLanguageName === "日本語" || labelIndex < 0)
            return ""
        var labels = ms_performance_manager.sensorModeList
        return labelIndex < labels.length && labels[labelIndex] !== "" ? "(" + labels[labelIndex] + ")" : ""
    }

    objectName: "mode_" + modeId
    // Inactive, under its mask, at a report rate the mode does not allow.
    enabled: usable
    height: 120 * scaleFactor
    radius: 16 * scaleFactor
    color: checked ? Style.accent(m_theme, Theme) : Style.card(m_theme, Theme)
    border.width: area.containsMouse && usable && !checked ? 1 : 0
    border.color: Style.accent(m_theme, Theme)

    Column {
        anchors.fill: parent
        anchors.margins: 12 * scaleFactor
        spacing: 4 * scaleFactor
        ElidedText {
            width: parent.width
            visible: button.textsShown
            text: button.title
            elide: Text.ElideRight
            color: button.checked ? Theme.universalWhite : Style.text(button.m_theme, Theme)
            font.pixelSize: 16 * scaleFactor
            font.bold: true
        }
        ElidedText {
            width: parent.width
            visible: button.textsShown && (button.sensorLabel !== "" || button.extraLabel !== "")
            text: button.extraLabel !== "" ? button.extraLabel : button.sensorLabel
            elide: Text.ElideRight
            color: button.checked ? Theme.universalWhite : Style.secondary(button.m_theme, Theme)
            font.pixelSize: 12 * scaleFactor
        }
        ElidedText {
            width: parent.width
            visible: button.textsShown
            text: button.description
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
            color: button.checked ? Theme.universalWhite : Style.secondary(button.m_theme, Theme)
            font.pixelSize: 12 * scaleFactor
        }
    }

    // A mode the current rate does not allow is masked and does not react.
    Rectangle {
        objectName: "modeMask"
        anchors.fill: parent
        radius: parent.radius
        visible: !button.usable
        color: Theme.universalBlack5
    }

    // The mode buttons side by side are one radio group.
    ClickArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        enabled: button.usable
        accessibleRole: Accessible.RadioButton
        accessibleName: button.title
        current: button.checked
        ringRadius: button.radius
        group: button.parent
        onClicked: {
            if (ms_performance_manager.setSensorMode(ms_performance_manager.returnRate, button.modeId))
                ms_performance_manager.setModeID(button.modeId)
        }
    }
}
