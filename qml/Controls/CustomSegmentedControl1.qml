import QtQuick 2.15
import "../Theme"

// Three equal segments with a highlight that slides to the selected one. The segments are radio
// buttons of one group named accessibleName: a screen reader hears each with whether it is the one
// chosen; Tab reaches them, the arrows take the one beside (round at the ends) and choose it, Space
// or Enter chooses the focused one, the chosen one too.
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

    function choose(index) {
        if (index === 0)
            btn1Clicked()
        else if (index === 1)
            btn2Clicked()
        else if (index === 2)
            btn3Clicked()
    }

    width: 330 * scaleFactor
    height: 36 * scaleFactor
    radius: height / 2
    color: Theme.color6

    // What the segments choose, as a screen reader names the group.
    property string accessibleName

    Accessible.role: Accessible.Grouping
    Accessible.name: accessibleName

    Rectangle {
        x: control.shownIndex * control.width / 3
        width: control.width / 3
        height: control.height
        radius: control.radius
        color: Theme.themeOneColor
        Behavior on x { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
    }

    Row {
        id: segments
        anchors.fill: parent
        Repeater {
            model: [control.title1_, control.title2_, control.title3_]
            delegate: ClickArea {
                objectName: "segment_" + index
                width: control.width / 3
                height: control.height
                accessibleRole: Accessible.RadioButton
                accessibleName: modelData
                current: index === control.shownIndex
                ringRadius: control.radius
                group: segments
                onClicked: control.choose(index)
                Text {
                    anchors.centerIn: parent
                    text: modelData
                    color: index === control.shownIndex ? Theme.inkOnPrimary : Theme.color1
                    font.family: control.chinese ? fontManager.item.oppoSansM.name : fontManager.item.barlowMedium.name
                    font.pixelSize: 13 * scaleFactor
                }
            }
        }
    }
}
