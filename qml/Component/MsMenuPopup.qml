import QtQuick 2.15
import "../KeyBoard/Remap/Macro"

// The event menu of the mouse macro editor.
MenuPopup {
    objectName: "msMenuPopup"
}
