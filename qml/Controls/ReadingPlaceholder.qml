import QtQuick 2.15
import "../Theme"

// Stands where a panel's values go until the device has answered: "Reading…" while the read runs,
// the failure's text once it has failed, nothing once the values are there.
Text {
    id: placeholder

    // The values are not there yet.
    property bool waiting: false
    // Why the read failed; empty while it has not.
    property string failure: ""

    objectName: "readingPlaceholder"
    visible: failure !== "" || waiting
    text: failure !== "" ? failure : qsTr("Reading…")
    wrapMode: Text.WordWrap
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    font.pixelSize: 14 * (typeof scaleFactor !== "undefined" ? scaleFactor : 1)
    color: failure !== "" ? Theme.errorText : Theme.color3
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
