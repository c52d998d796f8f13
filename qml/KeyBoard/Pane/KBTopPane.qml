import QtQuick 2.15
import "../../Theme"
import "../../Component"
import "../../Controls"

// The on-screen keyboard's plate with one key cap per profile key of kb_service_manager's caps.
// With displayMode 1 a press and drag over the keys selects them. From the keyboard the keys are one
// Tab stop: arrows move between them, Space or Enter presses one.
Item {
    id: pane
    objectName: "kbTopPane"

    // kb_service_manager: its caps are drawn here, and it hears of clicks, hovers and drags.
    property var service: null
    property int pageIndex: 0
    readonly property var caps: service && service.caps ? service.caps : null
    readonly property int displayMode: caps ? caps.displayMode : 0
    readonly property string img: caps ? caps.image : ""
    readonly property int leftPadding: caps ? caps.leftPadding : 0
    readonly property int rightPadding: caps ? caps.rightPadding : 0
    readonly property int topPadding: caps ? caps.topPadding : 0
    readonly property int bottomPadding: caps ? caps.bottomPadding : 0
    readonly property int keysWidth: caps ? caps.keysWidth : 0
    readonly property int keysHeight: caps ? caps.keysHeight : 0
    // What a cap shows and writes back of its row's values.
    readonly property var capValueNames: ["selected", "centerText", "rightTopText", "rightBottomText",
        "bottomText", "keyLightingColor", "tglText", "tglTextRsocd", "clickText", "longPressText",
        "tglUrl", "clickUrl", "longPressUrl", "url", "traveltext", "pSensitivitytext",
        "rSensitivitytext", "crtSwitch", "funcType", "type", "state", "text", "keywords", "keyCode",
        "name", "alias", "layoutKey"]

    readonly property real paneScale: typeof window !== "undefined" && window ? window.scale : 1

    // What a screen reader hears for a cap: kb_service_manager names it, and the travel page adds
    // what it draws on it, the trigger travel and, with rapid trigger, its sensitivities.
    function capName(cap) {
        if (cap.state !== "travel" || cap.traveltext === "")
            return cap.text
        var name = qsTr("%1, travel %2 mm").arg(cap.text).arg(cap.traveltext)
        if (cap.crtSwitch === "1" && cap.pSensitivitytext !== "")
            name = qsTr("%1, rapid trigger %2 mm, reset %3 mm").arg(name).arg(cap.pSensitivitytext)
                       .arg(cap.rSensitivitytext)
        return name
    }

    // The cap at x, y of the pane; null where there is none.
    function capAt(x, y) {
        var at = keys_area.mapFromItem(pane, x, y)
        var cap = keys_area.childAt(at.x, at.y)
        return cap !== null && cap.objectName === "keyCap" ? cap : null
    }

    signal mouseXYChanged(int x, int y)
    signal topItemDown(bool isDown)

    onMouseXYChanged: function(x, y) {
        if (service)
            service.slotMouseXYChanged(x, y)
    }
    onTopItemDown: function(isDown) {
        if (service)
            service.slotTopItemDown(isDown)
    }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    // The keyboard's body, drawn in the shell's line style.
    Rectangle {
        id: plate
        objectName: "kbPlate"
        anchors.centerIn: parent
        width: (pane.keysWidth + pane.leftPadding + pane.rightPadding) * pane.paneScale
        height: (pane.keysHeight + pane.topPadding + pane.bottomPadding) * pane.paneScale
        visible: pane.keysWidth > 0
        radius: 18 * pane.paneScale
        color: Theme.neutral9
        border.color: Theme.neutral7
        border.width: 2 * pane.paneScale

        Rectangle {
            anchors.fill: keys_area
            anchors.margins: -8 * pane.paneScale
            radius: 10 * pane.paneScale
            color: Theme.neutral8
        }

        Item {
            id: keys_area
            objectName: "kbKeysArea"
            x: pane.leftPadding * pane.paneScale
            y: pane.topPadding * pane.paneScale
            width: pane.keysWidth * pane.paneScale
            height: pane.keysHeight * pane.paneScale
            z: 1
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Keyboard")

            Repeater {
                model: pane.caps
                delegate: KeyboardKeyControl {
                    id: cap
                    readonly property int capIndex: index
                    readonly property var capValues: model.values
                    // The key's identity, for the page's readers.
                    property string keywords: ""
                    property int keyCode: 0
                    property string name: ""
                    property string alias: ""
                    property int layoutKey: 0
                    // A key showing its own short name ("NumLk") is named in full in its tool tip.
                    fullName: centerText === name && alias !== "" ? alias : centerText

                    x: model.capX
                    y: model.capY
                    width: model.capWidth
                    height: model.capHeight
                    Accessible.name: pane.capName(cap)

                    function show() {
                        for (var i = 0; i < pane.capValueNames.length; ++i) {
                            var name = pane.capValueNames[i]
                            if (capValues[name] !== undefined && cap[name] !== capValues[name])
                                cap[name] = capValues[name]
                        }
                    }
                    function follow(name) {
                        cap[name + "Changed"].connect(function() {
                            if (pane.caps)
                                pane.caps.setValue(cap.capIndex, name, cap[name])
                        })
                    }

                    onCapValuesChanged: show()
                    onM_clicked: if (pane.service) pane.service.pressKey(index)
                    onM_hovered: if (pane.service) pane.service.hoverKey(index)
                    Component.onCompleted: {
                        show()
                        // A page that writes to the cap itself keeps the row in step.
                        for (var i = 0; i < pane.capValueNames.length; ++i)
                            follow(pane.capValueNames[i])
                    }
                }
            }

            RovingFocus {
                objectName: "keyFocus"
                label: keys_area.Accessible.name
                ringRadius: 4 * pane.paneScale
                accepts: function(item) { return item.visible && item.objectName === "keyCap" }
                nameOf: pane.capName
                preferred: function() {
                    for (var i = 0; i < keys_area.children.length; ++i) {
                        if (keys_area.children[i].selected === true)
                            return keys_area.children[i]
                    }
                    return null
                }
                // Where the press-and-drag selection is on, Space or Enter presses the key and lets
                // go as the mouse does; elsewhere the key takes it as a click.
                onActivated: function(item) {
                    if (pane.displayMode !== 1) {
                        item.m_clicked(item)
                        return
                    }
                    pane.topItemDown(true)
                    pane.mouseXYChanged(item.x + item.width / 2, item.y + item.height / 2)
                    pane.topItemDown(false)
                }
            }
        }

        MouseArea {
            objectName: "kbDragArea"
            anchors.fill: keys_area
            z: 2
            enabled: pane.displayMode === 1
            acceptedButtons: Qt.LeftButton
            onPressed: function(mouse) {
                pane.topItemDown(true)
                pane.mouseXYChanged(mouse.x, mouse.y)
            }
            onPositionChanged: function(mouse) {
                if (pressed)
                    pane.mouseXYChanged(mouse.x, mouse.y)
            }
            onReleased: pane.topItemDown(false)
            onCanceled: pane.topItemDown(false)
        }
    }
}
