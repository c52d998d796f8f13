import QtQuick 2.15
import "../Theme"

// Three equal segments with a highlight that slides to the selected one.
Rectangle {
    id: control

    property int selectedIndex_: 0
    property string title1_: ""
    property string title2_: ""
    property string title3_: ""
    readonly property int shownIndex: selectedIndex_ === 0 || selectedIndex_ === 1 ? selectedIndex_ : 2
    readonly property bool chinese: lang_HL.optLanguageName === "中文(简体)"

    signal btn1Clicked
    signal btn2Clicked
    signal btn3Clicked

    width: 330 * scaleFactor
    height: 36 * scaleFactor
    radius: height / 2
    color: Theme.color6

    Rectangle {
        x: control.shownIndex * control.width / 3
        width: control.width / 3
        height: control.height
        radius: control.radius
        color: Theme.themeOneColor
        Behavior on x { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
    }

    Row {
        anchors.fill: parent
        Repeater {
            model: [control.title1_, control.title2_, control.title3_]
            delegate: Item {
                objectName: "segment_" + index
                width: control.width / 3
                height: control.height
                Text {
                    anchors.centerIn: parent
                    text: modelData
                    color: index === control.shownIndex ? Theme.inkOnPrimary : Theme.color1
                    font.family: control.chinese ? fontManager.item.oppoSansM.name : fontManager.item.barlowMedium.name
                    font.pixelSize: 13 * scaleFactor
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        if (index === 0)
                            control.btn1Clicked()
                        else if (index === 1)
                            control.btn2Clicked()
                        else
                            control.btn3Clicked()
                    }
                }
            }
        }
    }
}
