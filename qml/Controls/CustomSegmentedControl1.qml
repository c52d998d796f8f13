import QtQuick 2.15
import "../Theme"

// Three equal segments with a highlight that slides to the selected one. Tab reaches the row, the
// arrows choose the segment beside the selected one, and a screen reader hears a tab bar.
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

    // What the segments choose, as a screen reader names the row.
    property string accessibleName

    activeFocusOnTab: true
    Accessible.role: Accessible.PageTabList
    Accessible.name: accessibleName
    Accessible.focusable: true
    Keys.onLeftPressed: if (shownIndex > 0) choose(shownIndex - 1)
    Keys.onRightPressed: if (shownIndex < 2) choose(shownIndex + 1)

    FocusRing {}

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
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData
                Accessible.checkable: true
                Accessible.checked: index === control.shownIndex
                Accessible.onPressAction: control.choose(index)
                Text {
                    anchors.centerIn: parent
                    text: modelData
                    color: index === control.shownIndex ? Theme.inkOnPrimary : Theme.color1
                    font.family: control.chinese ? fontManager.item.oppoSansM.name : fontManager.item.barlowMedium.name
                    font.pixelSize: 13 * scaleFactor
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: control.choose(index)
                }
            }
        }
    }
}
