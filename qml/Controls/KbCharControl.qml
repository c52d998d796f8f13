import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Theme"
import "TextSize.js" as TextSize
import "KeyLegends.js" as KeyLegends

// One character of the remap palette. kb_remap_manager makes it, places it and gives it its
// key-code entry; a click hands it back to the manager, which assigns it or takes it in hand.
Button {
    id: control
    objectName: "kbCharControl"

    property string name: ""
    property string alias: ""
    property string url: ""
    property string tip: ""
    property string style: "basic"
    property bool selected: false
    property bool dragged: false
    state: "default"
    states: [
        State { name: "default" },
        State { name: "DKS" },
        State { name: "MT" },
        State { name: "TGL" }
    ]

    signal m_clicked(var item)

    readonly property real ui: typeof window !== "undefined" && window ? window.scale : 1
    readonly property var remap: typeof kb_remap_manager !== "undefined" ? kb_remap_manager : null
    readonly property var fonts: Qt.application.fontManager ? Qt.application.fontManager : null
    readonly property bool multimedia: style === "multimedia"
    readonly property bool chinese: typeof lang_HL !== "undefined" && lang_HL && lang_HL.optLanguageName === "中文(简体)"
    readonly property bool darkTheme: Theme.dark
    readonly property int heldCount: remap && remap.dks ? remap.dks.count : 0

    visible: name !== "Fn" || state === "default"
    padding: 0
    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    // A screen reader hears the character's name; a picture-only one its tip.
    Accessible.name: name !== "" ? name : tip

    function plateColor() {
        if (control.remap && control.remap.held.displayed && control.dragged)
            return Theme.themeOneColor8
        if (control.state === "DKS" && control.selected)
            return Theme.themeOneColor
        if (control.state === "DKS" && !control.selected && control.heldCount >= 4)
            return Theme.color6
        if (control.pressed)
            return Theme.themeOneColor
        if (control.hovered)
            return Theme.themeOneColor8
        return Theme.themeOneColor9
    }

    // The gap around the plate: the basic palette's plates stand close, as keys do, for the room
    // their names need.
    readonly property real plateInset: (multimedia ? 4 : 1.5) * ui
    // The plate's edge, which shows where it is: whole pixels, 2 at the least, so that one is drawn
    // in full wherever the plate falls, and as much of the plate in a large window as in a small one.
    readonly property real plateEdge: Math.max(2, Math.round(2.5 * ui))
    // A legend's room: the plate, but for half a pixel each side and the edge's width past 2 px, and
    // on the close-set basic plates between their top and bottom edges, which a two-line legend
    // would otherwise stand on.
    readonly property real labelWidth: width - 2 * plateInset - 1 * ui - 2 * (plateEdge - 2)
    readonly property real labelHeight: height - 2 * plateInset - (multimedia ? 1 * ui : 2 * plateEdge)

    background: Rectangle {
        anchors.fill: parent
        anchors.margins: control.plateInset
        radius: 4 * control.ui
        color: control.plateColor()
        border.width: control.plateEdge
        border.color: Theme.paletteKeyEdge
    }

    // The name where it fits the plate at 9 px, wrapped at its spaces; else the first legend a
    // keyboard prints for it that fits; else the last, cut with "…". The plate's tool tip and a screen
    // reader still give the whole name.
    readonly property string legend: KeyLegends.fitting(name, floor_metrics, labelWidth,
            Math.max(1, Math.floor(labelHeight / (floor_metrics.height * label.lineHeight) + 0.01)))

    // An arrow legend ("↑", or "8\n↑" on a number-pad plate) is drawn in strokes of its own: the font's
    // arrow at 9 px is a 1-px hairline that the plate's colour all but swallows. Whole pixels wide,
    // never under 2, so a stroke always covers at least one pixel in full wherever the plate falls.
    readonly property string arrow: {
        var last = legend.slice(-1)
        return KeyLegends.isArrow(last) && (legend.length === 1 || legend.charAt(legend.length - 2) === "\n")
               ? last : ""
    }
    readonly property string textLegend: arrow === "" ? legend : legend.slice(0, -2)
    readonly property real arrowStroke: Math.max(2, Math.round(1.8 * ui))
    // The number pad's "+" and "-" alone are drawn in bars the same way.
    readonly property string barSign: legend === "+" || legend === "-" ? legend : ""

    // The multimedia characters with a tip of their own show that one.
    ToolTip.visible: hovered && (!multimedia || tip === "") && (legend !== name || label.truncated)
    ToolTip.delay: 500
    ToolTip.text: legend !== name && alias !== "" ? alias : name

    contentItem: Item {
        FontMetrics {
            id: floor_metrics
            font.family: label.font.family
            font.pixelSize: label.minimumPixelSize
        }
        Text {
            id: label
            objectName: "kbCharText"
            anchors.horizontalCenter: parent.horizontalCenter
            y: control.plateInset + (control.multimedia ? 0.5 * control.ui : control.plateEdge)
            width: control.labelWidth
            // Over the arrow on a two-legend plate.
            height: control.arrow !== "" ? parent.height / 2 - y : control.labelHeight
            visible: control.url === "" && text !== "" && control.barSign === ""
            text: control.textLegend
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            // Two-legend and long names shrink to fit the small plates, but never under 9 px; past
            // that they end in "…", whole in the plate's tool tip.
            fontSizeMode: Text.Fit
            elide: Text.ElideRight
            minimumPixelSize: 9
            lineHeight: 0.9
            font.pixelSize: TextSize.scaled(11, control.ui)
            font.family: control.fonts ? (control.multimedia && control.chinese ? control.fonts.oppoSansM.name
                                                                              : control.fonts.barlowMedium.name) : ""
            color: Theme.color2
        }
        // Made only on the few plates with an arrow: the palette holds a hundred plates.
        Loader {
            objectName: "kbCharArrow"
            readonly property real size: Math.round((control.textLegend === "" ? 12 : 9) * control.ui)
            active: control.url === "" && control.arrow !== ""
            width: size
            height: size
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            // Under the number on a two-legend plate.
            anchors.verticalCenterOffset: control.textLegend === "" ? 0 : parent.height / 4 - 0.5 * control.ui
            sourceComponent: StrokeArrow {
                glyph: control.arrow
                stroke: control.arrowStroke
                color: label.color
            }
        }
        BarSign {
            objectName: "kbCharSign"
            visible: control.url === "" && control.barSign !== ""
            anchors.centerIn: parent
            width: Math.round(11 * control.ui)
            height: width
            plus: control.barSign === "+"
            stroke: control.arrowStroke
            color: label.color
        }
        Image {
            objectName: "kbCharPicture"
            anchors.centerIn: parent
            visible: control.url !== ""
            width: 24 * control.ui
            height: 24 * control.ui
            sourceSize: Qt.size(width, height)
            source: control.url === "" ? "" : "qrc:/Image/Function/Remap/Characters/" + control.url
                                              + (control.darkTheme ? "_dark.svg" : "_day.svg")
        }
    }

    // Only the multimedia characters have a tip; the palette holds a hundred others, and a tool tip is
    // a pop-up of its own.
    Loader {
        active: control.multimedia && control.tip !== ""
        sourceComponent: ToolTip {
            parent: control
            visible: control.hovered
            delay: 300
            contentItem: Text {
                text: control.tip
                font.pixelSize: 14 * control.ui
                font.bold: true
                color: Theme.color2
            }
            background: Rectangle {
                implicitHeight: 24 * control.ui
                implicitWidth: 12 * control.ui
                radius: 4 * control.ui
                color: Theme.color7
                border.color: Theme.tipBorder
            }
        }
    }

    onClicked: control.m_clicked(control)

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        hoverEnabled: true
        onPositionChanged: function(mouse) {
            if (control.remap === null)
                return
            var global = control.mapToGlobal(mouse.x, mouse.y)
            control.remap.held.x = global.x
            control.remap.held.y = global.y
        }
    }
}
