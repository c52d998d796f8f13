import QtQuick 2.15

// A label that, when its room is too small in some language, ends in "…" and shows its whole text
// in a tool tip while the pointer rests on it.
Text {
    id: label

    // When the tool tip shows; a label inside a larger hover area (a tile's) names that area here.
    property bool toolTipShown: truncated && hover.hovered
    // What the tool tip says.
    readonly property string toolTipText: text
    // The tool tip while it is wanted, else null.
    readonly property QtObject toolTip: tip.item

    elide: Text.ElideRight

    HoverHandler {
        id: hover
        enabled: label.truncated
    }

    // Made only while wanted, from its file: the pop-up controls it needs load with the first tool
    // tip shown, not with every page that has a label.
    Loader {
        id: tip
        active: label.toolTipShown
        source: "TextToolTip.qml"
        onLoaded: {
            item.label = label
            item.open()
        }
    }
}
