import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Theme"
import "TextSize.js" as TextSize
import "KeyLegends.js" as KeyLegends

// One key cap of the on-screen keyboard. kb_service_manager makes it, places it and gives it its
// key's identity; each keyboard page writes the state and labels it shows.
//
// A page holds a hundred caps or more, and every id a binding names costs it one more dependency
// record, kept as long as the binding: the cap's own properties are read by name, not as `key.`,
// wherever no item in between has a property of that name (`state`, `url`, `hovered`, `text`).
Button {
    id: key
    objectName: "keyCap"

    property bool selected: false
    property string centerText: ""
    // The key's whole name, for the tool tip of a legend shown short; the page gives it where the
    // cap's text is a short name of its own.
    property string fullName: centerText
    property string rightTopText: ""
    property string rightBottomText: ""
    property string bottomText: ""
    property color keyLightingColor: Theme.transparent
    property string tglText: ""
    property string tglTextRsocd: ""
    property string clickText: ""
    property string longPressText: ""
    property string tglUrl: ""
    property string clickUrl: ""
    property string longPressUrl: ""
    property string url: ""
    property string traveltext: ""
    property string pSensitivitytext: ""
    property string rSensitivitytext: ""
    property string crtSwitch: "0"
    property int funcType: 1
    property int type: 1
    state: "default"
    // Every state a page writes; the drawing reads the name.
    states: [
        State { name: "default" },
        State { name: "travel" },
        State { name: "calibration" },
        State { name: "calibration1" },
        State { name: "calibration2" },
        State { name: "lighting" },
        State { name: "remap" },
        State { name: "multimedia" },
        State { name: "profile" },
        State { name: "macro" },
        State { name: "RS" },
        State { name: "SOCD" },
        State { name: "DKS" },
        State { name: "TGL" },
        State { name: "MT" }
    ]

    signal m_clicked(var item)
    signal m_hovered(var item)

    readonly property real keyScale: typeof window !== "undefined" && window ? window.scale : 1
    readonly property var remap: typeof kb_remap_manager !== "undefined" ? kb_remap_manager : null
    readonly property var fonts: Qt.application.fontManager ? Qt.application.fontManager : null
    readonly property string keyFont: fonts ? fonts.barlowBoldItalic.name : ""
    readonly property bool remapEditing: remap !== null && remap.held.displayed === true
    readonly property string popupFont: fonts ? (typeof lang_HL !== "undefined" && lang_HL
                                                 && lang_HL.optLanguageName === "中文(简体)"
                                                 ? fonts.oppoSansM.name : fonts.barlowBoldItalic.name) : ""
    // The pointer over one of the pop-ups (or its Restore button) rather than the cap itself.
    readonly property bool overPopup: popups.item !== null && popups.item.pointerOver
    // The cap's own hover lasts while the pointer is on any of its pop-ups (they are its children),
    // so a pop-up never hides on the way up to it.
    readonly property bool hovered2: key.hovered
    // With a character in hand in an editor that takes keys, the caps show no hover.
    readonly property bool hoverShown: hovered2 && !(remapEditing
                                                     && ["DKS", "MT", "TGL"].indexOf(remap.tabs.moduleName) >= 0)

    // Worked out once for the cap's drawing, which reads them in several places.
    readonly property color capFill: fillColor()
    readonly property color capInk: inkColor()

    padding: 0
    hoverEnabled: true
    focusPolicy: Qt.NoFocus

    // A legend's size: the design's, but never under 9 px in a small window.
    function legendSize(size) {
        return TextSize.scaled(size, keyScale)
    }

    // The gap between the cap's edge and its face.
    readonly property real faceInset: 2 * keyScale

    // What the legend shows: the key's name where it fits the legend's room at the smallest size a
    // legend takes, wrapped at its spaces; else the first printed legend that fits; else the last,
    // cut with "…". The tool tip and a screen reader keep the whole name.
    readonly property string legendText: KeyLegends.fitting(centerText, floor_metrics, legend.width,
            Math.max(1, Math.floor(legend.height / (floor_metrics.height * legend.lineHeight) + 0.01)))

    // An arrow legend ("←" on a cursor key) is drawn in strokes of its own, as the palette's are: the
    // font's arrow is a hairline at the cap's size. Whole pixels wide, never under 2.
    readonly property string legendArrow: KeyLegends.isArrow(legendText) ? legendText : ""
    readonly property real arrowStroke: Math.max(2, Math.round(1.8 * keyScale))

    function fillColor() {
        var s = key.state
        if (selected)
            return Theme.themeOneColor4
        if (hoverShown) {
            if (overPopup) {
                if (s === "remap" || s === "multimedia" || s === "profile")
                    return Theme.themeTwoColor
                if (s === "RS")
                    return Theme.funcColor4
                if (s === "SOCD")
                    return Theme.funcColor7
                if (s === "macro")
                    return Theme.auxiliaryColor
                if (s === "DKS" || s === "TGL" || s === "MT")
                    return Theme.color7
            }
            return Theme.themeOneColor9
        }
        switch (s) {
        case "remap":
        case "multimedia":
            return Theme.themeTwoColor
        case "macro":
            return Theme.auxiliaryColor
        case "RS":
            return Theme.funcColor4
        case "SOCD":
            return Theme.funcColor7
        case "calibration1":
            return Theme.keyCalibrated
        case "calibration2":
            return Theme.keyCalibratedSmall
        default:
            return Theme.color7
        }
    }

    // Legends that read on every plate: white on the macro blue, the theme's ink on the plain cap,
    // dark ink on the light colour plates of the other states.
    function inkColor() {
        var fill = String(capFill)
        if (fill === String(Theme.auxiliaryColor))
            return Theme.universalWhite
        if (fill === String(Theme.color7) || fill === String(Theme.themeOneColor9))
            return Theme.color3
        return Theme.inkOnPrimary
    }

    function borderColor() {
        if (key.state === "MT")
            return Theme.funcColor7
        if (key.state === "TGL")
            return Theme.funcColor4
        if (key.state === "DKS")
            return Theme.auxiliaryColor
        return Theme.transparent
    }

    function popupText() {
        if (key.state === "TGL")
            return qsTr("Click:") + tglText
        if (key.state === "macro")
            return tglText
        if (key.state === "DKS")
            return qsTr("Key:") + tglText
        return qsTr("Original Key:") + tglText
    }

    background: Rectangle {
        objectName: "keyBackground"
        anchors.fill: parent
        anchors.margins: faceInset
        radius: 4 * keyScale
        color: capFill
        border.color: borderColor()
        border.width: ["MT", "TGL", "DKS"].indexOf(key.state) >= 0 ? 1.5 * keyScale : 0

        // The lighting page's glow around the cap.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3 * keyScale
            z: -1
            radius: parent.radius + 3 * keyScale
            visible: key.state === "lighting"
            color: Theme.transparent
            border.color: keyLightingColor
            border.width: 3 * keyScale
            opacity: 0.8
        }
    }

    // Both sensitivities over the legend and the travel under it: three lines on the cap, the
    // legend in the room between the other two, so a small cap draws none over another.
    readonly property bool rtShown: state === "travel" && crtSwitch === "1"
    // Two equal sensitivities are one value; two others share the row and may end in "…".
    readonly property bool rtSame: pSensitivitytext === rSensitivitytext
    readonly property bool rtCut: rtShown && !rtSame && (press_value.truncated || reset_value.truncated)
    // A label under the legend or in its lower corner: the legend moves up to leave it room.
    readonly property bool labelBelow: state === "travel"
                                       || (rightBottomText !== "" && ["remap", "macro", "multimedia"].indexOf(state) >= 0)
                                       || (bottomText !== "" && ["MT", "TGL", "DKS", "RS", "SOCD"].indexOf(state) >= 0)

    // The legend shows less than the key's name: its tool tip names the key.
    readonly property bool legendShort: legend.truncated || legendText !== centerText
    // Not over the cap's own pop-ups, which show what the key does.
    ToolTip.visible: (legendShort || rtCut) && key.hovered
                     && !(popups.item !== null && popups.item.shown)
    ToolTip.delay: 500
    ToolTip.text: rtCut ? qsTr("%1, rapid trigger %2 mm, reset %3 mm").arg(fullName).arg(pSensitivitytext)
                              .arg(rSensitivitytext)
                        : fullName

    contentItem: Item {
        // The legend at its smallest size, to choose what it shows.
        FontMetrics {
            id: floor_metrics
            font.family: keyFont
            font.bold: true
            font.pixelSize: legend.minimumPixelSize
        }

        // Across the cap's face, but for a pixel each side; shrunk to fit, down to 9 px.
        Text {
            id: legend
            objectName: "keyCenterText"
            anchors.horizontalCenter: parent.horizontalCenter
            // Centred in the face, or 8 px higher with a label under it.
            y: rtShown ? rt_values.y + rt_values.height : (labelBelow ? 1 : 2) * keyScale
            width: key.width - 2 * (faceInset + keyScale)
            height: rtShown ? travel_value.y - y : parent.height - (labelBelow ? 18 : 4) * keyScale
            visible: key.state !== "multimedia" && key.legendArrow === ""
            text: legendText
            font.family: keyFont
            font.bold: true
            font.pixelSize: legendSize(legendText.length >= 10 ? 9 : 11)
            fontSizeMode: Text.Fit
            minimumPixelSize: legendSize(6)
            lineHeight: rtShown ? 0.8 : labelBelow ? 0.85 : 1
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: capInk
        }
        // Made only on the four cursor keys.
        Loader {
            objectName: "keyCenterArrow"
            readonly property real size: Math.round(12 * key.keyScale)
            active: key.state !== "multimedia" && key.legendArrow !== ""
            width: size
            height: size
            x: legend.x + (legend.width - width) / 2
            y: legend.y + (legend.height - height) / 2
            sourceComponent: StrokeArrow {
                glyph: key.legendArrow
                stroke: key.arrowStroke
                color: legend.color
            }
        }

        Text {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 4 * keyScale
            visible: key.state === "multimedia" && key.url.toLowerCase().indexOf("profile") >= 0
            text: rightTopText
            font.family: keyFont
            font.pixelSize: legendSize(9)
            color: capInk
        }

        Text {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 4 * keyScale
            visible: key.state === "remap" || key.state === "macro"
                     || (key.state === "multimedia" && key.url.toLowerCase().indexOf("profile") < 0)
            text: rightBottomText
            font.family: keyFont
            font.pixelSize: legendSize(9)
            color: capInk
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 3 * keyScale
            visible: ["MT", "TGL", "DKS", "RS", "SOCD"].indexOf(key.state) >= 0
            text: bottomText
            font.family: keyFont
            font.pixelSize: legendSize(9)
            color: key.state === "RS" || key.state === "SOCD" ? Theme.color1 : borderColor()
        }

        Text {
            id: travel_value
            objectName: "keyTravelText"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            // Inside the cap's face, which stands 2 px in from the key's edge.
            anchors.bottomMargin: (rtShown ? 2 : 3) * keyScale
            visible: key.state === "travel"
            text: traveltext
            font.family: keyFont
            font.pixelSize: legendSize(10)
            // Figures only, no descenders: the line's lower part is left to the legend.
            lineHeight: rtShown ? 0.8 : 1
            color: selected ? Theme.inkOnPrimary : Theme.accentText
        }

        // Inside the cap's face: one value when both are equal, otherwise each in half the row.
        Row {
            id: rt_values
            objectName: "keyRtValues"
            readonly property real room: parent.width - 6 * keyScale
            anchors.top: parent.top
            anchors.topMargin: 2 * keyScale
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: rtSame ? 0 : 2 * keyScale
            visible: rtShown
            Text {
                id: press_value
                objectName: "keyPressSensitivity"
                width: Math.min(implicitWidth, rtSame ? rt_values.room : (rt_values.room - rt_values.spacing) / 2)
                elide: Text.ElideRight
                text: pSensitivitytext
                font.family: keyFont
                font.pixelSize: legendSize(8)
                lineHeight: 0.8
                color: selected ? Theme.keySensitivityOnSelected : Theme.keySensitivityText
            }
            Text {
                id: reset_value
                objectName: "keyResetSensitivity"
                visible: !rtSame
                width: Math.min(implicitWidth, (rt_values.room - rt_values.spacing) / 2)
                elide: Text.ElideRight
                text: rSensitivitytext
                font.family: keyFont
                font.pixelSize: legendSize(8)
                lineHeight: 0.8
                color: selected ? Theme.keySensitivityOnSelected : Theme.keySensitivityText
            }
        }

        Image {
            objectName: "keyPicture"
            anchors.centerIn: parent
            width: 24 * keyScale
            height: 24 * keyScale
            visible: key.state === "multimedia" && key.url !== ""
            source: visible ? "qrc:/Image/Function/Remap/Characters/" + key.url + "_day.svg" : ""
            sourceSize: Qt.size(width, height)
        }
    }

    // Writes the hovered key back to its own function.
    component RestoreButton: Rectangle {
        readonly property alias containsMouse: restore_area.containsMouse
        visible: key.remap !== null
        width: restore_text.implicitWidth + 12 * key.keyScale
        height: 20 * key.keyScale
        radius: 4 * key.keyScale
        color: restore_area.containsMouse ? Theme.themeOneColor : Theme.themeOneColor9
        Text {
            id: restore_text
            anchors.centerIn: parent
            text: qsTr("Restore")
            font.family: key.popupFont
            font.pixelSize: key.legendSize(11)
            color: Theme.color2
        }
        MouseArea {
            id: restore_area
            anchors.fill: parent
            hoverEnabled: true
            onClicked: {
                if (key.remap)
                    key.remap.writer.restoreKeyInfo()
            }
        }
    }

    // A pop-up text, or the character's picture in its place when it has one.
    component PopupText: Item {
        property string text: ""
        property string url: ""
        implicitWidth: url === "" ? label.implicitWidth : 24 * key.keyScale
        implicitHeight: Math.max(label.implicitHeight, 24 * key.keyScale)
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            visible: parent.url === ""
            text: parent.text
            font.family: key.popupFont
            font.pixelSize: 12 * key.keyScale
            color: Theme.color4
        }
        Image {
            anchors.centerIn: parent
            visible: parent.url !== ""
            width: 24 * key.keyScale
            height: 24 * key.keyScale
            sourceSize: Qt.size(width, height)
            source: visible ? "qrc:/Image/Function/Remap/Characters/" + parent.url + "_day.svg" : ""
        }
    }

    // The pop-ups exist only while the pointer is on the cap (or on one of them, which keeps the cap
    // hovered), and their contents only while they show: a keyboard page has a hundred caps or more,
    // and their hidden pop-ups were most of what the page held.
    Loader {
        id: popups
        anchors.fill: parent
        z: 10
        active: hovered2 || key_mouse.containsMouse
        sourceComponent: Item {
            readonly property bool pointerOver: popup_mouse.containsMouse || hover_body.restoreHovered
                                                || mt_popup_mouse.containsMouse || mt_body.restoreHovered
            readonly property bool shown: hover_popup.visible || mt_popup.visible || level_popup.visible

            // The assignment shown while the key or this pop-up is hovered on the remap page.
            Rectangle {
                id: hover_popup
                objectName: "keyHoverPopup"
                z: 10
                anchors.bottom: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                height: (remap !== null ? 60 : 44) * keyScale
                width: Math.max(68 * keyScale, hover_body.labelWidth > 48 * keyScale
                                ? hover_body.labelWidth + 20 * keyScale : 0)
                radius: 4 * keyScale
                color: Theme.color7
                border.color: Theme.tipBorder
                visible: hovered2 && !remapEditing
                         && ["TGL", "remap", "DKS", "profile", "macro", "multimedia"].indexOf(key.state) >= 0
                         && rightBottomText !== "Fn"
                         && !(rightBottomText === "RT" && centerText === "RT")
                         && (remap === null || remap.tabs.layerID === 0 || remap.tabs.layerID === 2
                             || funcType !== 9 || (tglText !== "Fn" && centerText === "Fn"))
                MouseArea {
                    id: popup_mouse
                    anchors.fill: parent
                    hoverEnabled: true
                    enabled: hover_popup.visible
                }
                Loader {
                    id: hover_body
                    readonly property real labelWidth: item ? item.labelWidth : 0
                    readonly property bool restoreHovered: item !== null && item.restoreHovered
                    anchors.centerIn: parent
                    active: hover_popup.visible
                    sourceComponent: Column {
                        readonly property real labelWidth: popup_label.implicitWidth
                        readonly property bool restoreHovered: restore_button.containsMouse
                        spacing: 2 * key.keyScale
                        PopupText {
                            id: popup_label
                            objectName: "keyHoverText"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: key.popupText()
                            url: key.tglUrl
                        }
                        RestoreButton {
                            id: restore_button
                            objectName: "keyRestoreButton"
                            anchors.horizontalCenter: parent.horizontalCenter
                        }
                    }
                }
            }

            // A mod-tap key's two functions.
            Rectangle {
                id: mt_popup
                objectName: "keyMtPopup"
                z: 10
                anchors.bottom: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                height: (remap !== null ? 60 : 44) * keyScale
                width: Math.max(68 * keyScale, mt_body.rowWidth + 20 * keyScale)
                radius: 4 * keyScale
                color: Theme.color7
                border.color: Theme.tipBorder
                visible: hovered2 && !remapEditing && key.state === "MT"
                MouseArea {
                    id: mt_popup_mouse
                    anchors.fill: parent
                    hoverEnabled: true
                    enabled: mt_popup.visible
                }
                Loader {
                    id: mt_body
                    readonly property real rowWidth: item ? item.rowWidth : 0
                    readonly property bool restoreHovered: item !== null && item.restoreHovered
                    anchors.centerIn: parent
                    active: mt_popup.visible
                    sourceComponent: Column {
                        readonly property real rowWidth: mt_row.implicitWidth
                        readonly property bool restoreHovered: mt_restore_button.containsMouse
                        spacing: 2 * key.keyScale
                        Row {
                            id: mt_row
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 4 * key.keyScale
                            PopupText {
                                objectName: "keyClickText"
                                text: qsTr("Click:") + key.clickText
                                url: key.clickUrl
                            }
                            PopupText {
                                text: "/"
                            }
                            PopupText {
                                objectName: "keyLongPressText"
                                text: qsTr("Long Press:") + key.longPressText
                                url: key.longPressUrl
                            }
                        }
                        RestoreButton {
                            id: mt_restore_button
                            objectName: "keyMtRestoreButton"
                            anchors.horizontalCenter: parent.horizontalCenter
                        }
                    }
                }
            }

            // The actuation level of an RS or SOCD key.
            Rectangle {
                id: level_popup
                objectName: "keyLevelPopup"
                z: 10
                anchors.bottom: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                height: 24 * keyScale
                width: Math.max(24 * keyScale, level_body.implicitWidth + 3 * keyScale)
                radius: 4 * keyScale
                color: Theme.color7
                border.color: Theme.tipBorder
                visible: key_mouse.containsMouse && !remapEditing && (key.state === "RS" || key.state === "SOCD")
                Loader {
                    id: level_body
                    anchors.centerIn: parent
                    active: level_popup.visible
                    sourceComponent: Text {
                        objectName: "keyLevelText"
                        text: key.tglTextRsocd
                        font.family: key.popupFont
                        font.pixelSize: 14 * key.keyScale
                        color: Theme.color4
                    }
                }
            }
        }
    }

    DropArea {
        anchors.fill: parent
    }

    MouseArea {
        id: key_mouse
        objectName: "keyMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        onClicked: key.m_clicked(key)
        onEntered: key.m_hovered(key)
        onPositionChanged: function(mouse) {
            if (remap === null)
                return
            var global = key.mapToGlobal(mouse.x, mouse.y)
            remap.held.x = global.x
            remap.held.y = global.y
        }
    }
}
