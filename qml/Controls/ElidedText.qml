import QtQuick 2.15
import QtQuick.Controls 2.15

// A label that, when its room is too small in some language, ends in "…" and shows its whole text
// in a tool tip while the pointer rests on it.
Text {
    id: label

    elide: Text.ElideRight

    HoverHandler {
        id: hover
        enabled: label.truncated
    }

    ToolTip.visible: label.truncated && hover.hovered
    ToolTip.delay: 500
    ToolTip.text: label.text
}
