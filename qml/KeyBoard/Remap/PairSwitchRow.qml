import QtQuick 2.15
import "../../Theme"
import "../../Controls"

// Two key caps bound by a link and the switch that turns the pair on, as the RS and SOCD panels
// show the pairs W-S and A-D.
Row {
    id: row

    readonly property real ui: typeof window !== "undefined" && window ? window.scale : 1
    property string first: "W"
    property string second: "S"
    property bool on: false
    // Put under each cap (the SOCD priority choice), or nothing.
    property Component underFirst: null
    property Component underSecond: null

    signal toggled(bool on)

    spacing: 12 * ui

    component Cap: Column {
        property string letter: ""
        property Component under: null
        spacing: 4 * row.ui
        Rectangle {
            width: 44 * row.ui
            height: 44 * row.ui
            radius: 8 * row.ui
            color: Theme.backgroundColor
            border.width: 1 * row.ui
            border.color: Theme.themeOneColor8
            Text {
                anchors.centerIn: parent
                text: parent.parent.letter
                font.pixelSize: 16 * row.ui
                font.bold: true
                color: Theme.color2
            }
        }
        Loader {
            anchors.horizontalCenter: parent.horizontalCenter
            sourceComponent: parent.under
        }
    }

    Cap {
        letter: row.first
        under: row.underFirst
    }
    Image {
        y: 12 * row.ui
        width: 20 * row.ui
        height: 20 * row.ui
        sourceSize: Qt.size(width, height)
        source: Theme.dark ? "qrc:/Image/Function/Remap/bind_dark.svg" : "qrc:/Image/Function/Remap/bind_day.svg"
    }
    Cap {
        letter: row.second
        under: row.underSecond
    }
    CustomToggleButton {
        id: pair_switch
        objectName: "pairSwitch_" + row.first + row.second
        accessibleName: row.first + " / " + row.second
        y: 12 * row.ui
        checked: row.on
        onClicked: {
            // The manager decides; the switch shows what it kept.
            checked = Qt.binding(function() { return row.on })
            row.toggled(!row.on)
        }
    }
}
