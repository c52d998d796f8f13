import QtQuick 2.15
import QtQuick.Controls 2.15

// A scroll bar a screen reader can read and work: "Scroll <what it scrolls>", where it stands as a
// value from 0 (top) to 100 (end), and its increase and decrease actions scroll as its arrows do.
ScrollBar {
    id: bar

    // What the bar scrolls, as the view names it.
    property string target: ""

    readonly property real value: size >= 1 ? 0 : Math.round(position / (1 - size) * 100)
    readonly property real minimumValue: 0
    readonly property real maximumValue: 100

    // Drawn whenever its view holds more than it shows: a bar drawn only while in use leaves a line
    // cut at the edge reading as the end.
    policy: size < 1 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff

    Accessible.name: qsTr("Scroll %1").arg(target)
    Accessible.onIncreaseAction: bar.increase()
    Accessible.onDecreaseAction: bar.decrease()
}
