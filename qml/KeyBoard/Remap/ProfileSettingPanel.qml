import QtQuick 2.15
import "../../Theme"
import "../../Controls"

// The Profile sub-module: keys that switch the keyboard's on-device profiles, to the previous or
// next one or to one of four, named as the keyboard reports them.
Item {
    id: panel
    objectName: "profileSettingPanel"

    readonly property real ui: typeof window !== "undefined" && window ? window.scale : 1
    readonly property var remap: typeof kb_remap_manager !== "undefined" ? kb_remap_manager : null
    readonly property var language: typeof lang_HL !== "undefined" ? lang_HL : null
    property var names: ["", "", "", ""]

    function take(list) {
        var four = []
        for (var i = 0; i < 4; ++i)
            four.push(list && i < list.length ? list[i] : "")
        names = four
    }

    // One profile control: what a key it lands on will carry.
    component ProfileControl: Rectangle {
        id: control
        property int code: 0
        // The profile a switch control (code 0x24) goes to.
        property int profileIndex: 0
        property string url: ""
        property string disabledUrl: url
        property string label: ""
        property bool wide: false
        radius: 10 * panel.ui
        color: area.containsMouse && enabled ? Theme.themeOneColor9 : Theme.backgroundColor
        opacity: enabled ? 1 : 0.5
        Column {
            anchors.centerIn: parent
            spacing: 6 * panel.ui
            visible: !control.wide
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 24 * panel.ui
                height: 24 * panel.ui
                sourceSize: Qt.size(width, height)
                source: "qrc:/Image/Function/Remap/Characters/" + (control.enabled ? control.url : control.disabledUrl)
                        + (Theme.dark ? "_dark.svg" : "_day.svg")
            }
            ElidedText {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 130 * panel.ui
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                font.pixelSize: 13 * panel.ui
                color: Theme.color2
                text: control.label
            }
        }
        Row {
            anchors.centerIn: parent
            spacing: 6 * panel.ui
            visible: control.wide
            Image {
                width: 24 * panel.ui
                height: 24 * panel.ui
                sourceSize: Qt.size(width, height)
                source: "qrc:/Image/Function/Remap/Characters/" + control.url + (Theme.dark ? "_dark.svg" : "_day.svg")
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 12 * panel.ui
                color: Theme.color2
                text: control.label
            }
        }
        // Tab stops on it and Space or Enter lands it, as a click does.
        ClickArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            accessibleRole: Accessible.Button
            // A profile the keyboard names none for is told by its place.
            accessibleName: control.label !== "" ? control.label : qsTr("Profile %1").arg(control.profileIndex + 1)
            ringRadius: control.radius
            onClicked: {
                if (panel.remap)
                    panel.remap.bindings.onProfileControlClicked(control.code, control.profileIndex, control.url)
            }
        }
    }

    Component.onCompleted: take(remap ? remap.keyboard.profileNameList : [])

    Connections {
        target: panel.remap ? panel.remap.keyboard : null
        ignoreUnknownSignals: true
        function onProfileNameListChanged() { panel.take(panel.remap.keyboard.profileNameList) }
    }

    Connections {
        target: panel.language
        ignoreUnknownSignals: true
        function onOptLanguageNameChanged() {
            if (panel.remap)
                panel.remap.bindings.retranslateProfileNames()
        }
    }

    Rectangle {
        id: left
        width: 333 * panel.ui
        height: 270 * panel.ui
        radius: 30 * panel.ui
        color: Theme.color7
        Image {
            // An illustration of the text under it, which says it all: no control, nothing to read.
            property bool decorative: true
            x: 110 * panel.ui
            y: 80 * panel.ui
            width: 112 * panel.ui
            height: 77 * panel.ui
            sourceSize: Qt.size(width, height)
            source: Theme.dark ? "qrc:/Image/Function/Remap/profileSetting_background_dark.svg"
                               : "qrc:/Image/Function/Remap/profileSetting_background_day.svg"
        }
        Text {
            x: 20 * panel.ui
            y: 180 * panel.ui
            width: 293 * panel.ui
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 12 * panel.ui
            color: Theme.color2
            text: qsTr("You can complete the standard key remapping by either clicking the virtual key above then selecting a configuration from the right, or by dragging a character from the right to the virtual key above")
        }
    }

    Rectangle {
        anchors.left: left.right
        anchors.leftMargin: 5 * panel.ui
        width: 1050 * panel.ui
        height: 270 * panel.ui
        radius: 30 * panel.ui
        color: Theme.color7

        Row {
            x: 30 * panel.ui
            y: 20 * panel.ui
            spacing: 8 * panel.ui
            ProfileControl {
                objectName: "previousProfile"
                width: 144 * panel.ui
                height: 36 * panel.ui
                wide: true
                code: 0x28
                url: "previousProfile"
                label: qsTr("Previous profile")
            }
            ProfileControl {
                objectName: "nextProfile"
                width: 144 * panel.ui
                height: 36 * panel.ui
                wide: true
                code: 0x27
                url: "nextProfile"
                label: qsTr("Next profile")
            }
        }

        Grid {
            x: 30 * panel.ui
            y: 72 * panel.ui
            columns: 4
            spacing: 6 * panel.ui
            Repeater {
                model: 4
                delegate: ProfileControl {
                    objectName: "profile" + (index + 1)
                    profileIndex: index
                    width: 144 * panel.ui
                    height: 144 * panel.ui
                    enabled: panel.names[index] !== ""
                    code: 0x24
                    url: "profile" + (index + 1)
                    disabledUrl: "profile" + (index + 1) + "_disabled"
                    label: panel.names[index]
                }
            }
        }

        Rectangle {
            x: parent.width - width - 16 * panel.ui
            y: 8 * panel.ui
            width: 403 * panel.ui
            height: 254 * panel.ui
            radius: 20 * panel.ui
            color: Theme.backgroundColor
            Row {
                x: 16 * panel.ui
                y: 16 * panel.ui
                spacing: 6 * panel.ui
                Image {
                    width: 16 * panel.ui
                    height: 16 * panel.ui
                    sourceSize: Qt.size(width, height)
                    source: "qrc:/Image/Function/Remap/prompt.svg"
                }
                Text {
                    width: 350 * panel.ui
                    wrapMode: Text.WordWrap
                    font.pixelSize: 11 * panel.ui
                    color: Theme.color2
                    text: qsTr("It is recommended to set shortcut keys with the same function in multiple configurations at the same time to avoid using shortcut keys to switch from configuration A to configuration B and being unable to use shortcut keys to switch back.")
                }
            }
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 14 * panel.ui
                width: 278 * panel.ui
                height: 127 * panel.ui
                sourceSize: Qt.size(width, height)
                source: panel.language && panel.language.optLanguageName === "中文(简体)"
                        ? "qrc:/Image/Function/Remap/remapProfile_image.svg"
                        : "qrc:/Image/Function/Remap/remapProfile_dark_image.svg"
            }
        }
    }
}
