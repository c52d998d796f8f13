import QtQuick 2.15
import "../Theme"
import "../Controls"
import "Controls"
import "../Controls/Capabilities.js" as Capabilities

// Module 27: the lighting of a station, hub or audio device. Everything comes from and goes to
// st_lighting_manager.
Item {
    id: page
    objectName: "stLightingPage"

    property int pageIndex: 27
    readonly property real ui: window.scale
    readonly property var manager: typeof st_lighting_manager !== "undefined" ? st_lighting_manager : null
    readonly property bool ready: manager !== null
    readonly property string imageName: ready && device_list_HL ? device_list_HL.getDeviceImg(manager.deviceName) : ""
    readonly property bool directionShown: ready && (manager.gradientType === 2 || manager.gradientType === 3)
    readonly property bool speedInsteadOfBrightness: Capabilities.has(manager, "speedInsteadOfBrightness")

    function loadInfo() {
        if (device_manager_HL && device_manager_HL.pages.pageIndex === 27 && ready)
            manager.loadInfo()
    }

    Component.onCompleted: loadInfo()

    Connections {
        target: device_manager_HL ? device_manager_HL.pages : null
        function onPageIndexChanged() { page.loadInfo() }
    }
    Connections {
        target: typeof configure_Manager !== "undefined" ? configure_Manager : null
        ignoreUnknownSignals: true
        function onChangeConfigureTip() { page.loadInfo() }
    }

    // The device's picture with the light behind it, showing through its openings. The plate of the
    // light's colour has the picture's own proportions at any size (a shorter window makes both
    // smaller), and the picture overlaps it by a pixel all round: at a scale that is not whole, the
    // picture's rounded edge would otherwise leave a line of the plate beside it.
    Rectangle {
        id: picture
        objectName: "devicePicture"
        readonly property real naturalWidth: page.ready && page.manager.imgWidth > 0 ? page.manager.imgWidth : 652
        readonly property real naturalHeight: page.ready && page.manager.imgHeight > 0 ? page.manager.imgHeight : 350
        // The picture's scale: the page's, less where the room above the panels is short.
        readonly property real fit: Math.max(0, Math.min(page.ui, (panels.y - 24 * page.ui) / naturalHeight))
        // A rainbow effect shows in a picture of its own in the openings; the plate stays clear
        // under it, so the edges of its lights meet the page and not the last single colour.
        readonly property bool rainbowShown: page.ready && page.manager.lightOff === 0
                                             && !page.manager.lightStripHasChangeableColor
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: panels.top
        anchors.bottomMargin: 12 * page.ui
        width: naturalWidth * fit
        height: naturalHeight * fit
        color: !page.ready || rainbowShown ? Theme.transparent
               : page.manager.lightType === 2 ? page.manager.latestColor
               : page.manager.lightOff !== 0 || page.manager.lightStripHasChangeableColor ? page.manager.lightStripLatestColor
               : Theme.transparent
        gradient: page.directionShown && !rainbowShown ? strip_gradient : null

        Gradient {
            id: strip_gradient
            orientation: page.ready && page.manager.lightStripGradientType === 3 ? Gradient.Horizontal : Gradient.Vertical
            GradientStop { position: 0; color: page.ready ? page.manager.startColor : Theme.transparent }
            GradientStop { position: 1; color: page.ready ? page.manager.endColor : Theme.transparent }
        }

        Image {
            objectName: "rainbowPicture"
            anchors.fill: parent
            anchors.margins: -1
            fillMode: Image.Stretch
            sourceSize.width: width
            visible: picture.rainbowShown
            source: page.imageName === "" ? "" : "qrc:/Image/BackImage/" + page.imageName + "_0_rainbow.png"
        }
        Image {
            objectName: "deviceImage"
            anchors.fill: parent
            anchors.margins: -1
            fillMode: Image.Stretch
            sourceSize.width: width
            source: page.imageName === "" ? ""
                    : "qrc:/Image/BackImage/" + page.imageName + (themeManager.themeFlag === 0 ? "_0.png" : "_1.png")
        }

        Repeater {
            model: page.ready && page.manager.hasNameplate ? [0, 1] : []
            delegate: Rectangle {
                readonly property bool selected: page.manager.lightType === modelData
                objectName: modelData === 0 ? "lightStripButton" : "nameplateButton"
                // Where the two lights are on the picture, as large as the page draws it.
                x: (modelData === 0 ? 64 : 480) * picture.fit
                y: (modelData === 0 ? 315 : 228) * picture.fit
                width: label.width + 28 * page.ui
                height: 26 * page.ui
                radius: height / 2
                color: selected ? Theme.auxiliaryColor : Theme.themeOneColor9
                Row {
                    anchors.centerIn: parent
                    spacing: 2 * page.ui
                    Image {
                        width: 14 * page.ui
                        height: width
                        sourceSize: Qt.size(width, height)
                        anchors.verticalCenter: parent.verticalCenter
                        // The label's ink: white on the chosen plate and on the dark theme's pale one.
                        source: selected || Theme.dark ? "qrc:/Image/Function/Lighting/light_mode_white.svg"
                                                       : "qrc:/Image/Function/Lighting/light_mode_black.svg"
                    }
                    Text {
                        id: label
                        text: modelData === 0 ? qsTr("Light strip") : qsTr("Nameplate light")
                        font.pixelSize: 12 * page.ui
                        color: selected ? Theme.universalWhite : Theme.neutral0
                    }
                }
                // The two lights are one choice: the arrows move between them.
                ClickArea {
                    objectName: "lightTypeArea"
                    anchors.fill: parent
                    accessibleRole: Accessible.RadioButton
                    accessibleName: label.text
                    current: parent.selected
                    ringRadius: parent.radius
                    group: parent.parent
                    onClicked: page.manager.switchLightType(modelData)
                }
            }
        }
    }

    Row {
        id: panels
        anchors.left: parent.left
        anchors.leftMargin: 24 * page.ui
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24 * page.ui
        height: 270 * page.ui
        spacing: 8 * page.ui

        StCustomRGBPanel {
            width: 616 * page.ui
            height: parent.height
            manager: page.manager
        }

        StLightEffectsPanel {
            width: 384 * page.ui
            height: parent.height
            manager: page.manager
        }

        Column {
            width: 376 * page.ui
            spacing: 8 * page.ui

            StLightBrightnessPanel {
                manager: page.manager
                visible: page.ready && page.manager.hasBrightness && !page.speedInsteadOfBrightness
                height: (!visible ? 0 : page.manager.hasSpeed || page.directionShown ? 131 : 270) * page.ui
            }
            StLightSpeedPanel {
                manager: page.manager
                visible: page.ready && (page.manager.hasSpeed || page.speedInsteadOfBrightness)
                height: (page.speedInsteadOfBrightness ? 270 : !visible ? 0 : page.manager.hasBrightness ? 131 : 270) * page.ui
            }
            StGradientDirectionPanel {
                width: parent.width
                height: 131 * page.ui
                manager: page.manager
                visible: page.directionShown
            }
        }
    }
}
