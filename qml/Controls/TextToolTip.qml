import QtQuick 2.15
import QtQuick.Controls 2.15

// The tool tip of a cut label (ElidedText): its whole text, over the label.
ToolTip {
    property Item label: null

    parent: label
    text: label ? label.toolTipText : ""
    delay: 500
}
