import QtQuick 2.15
import "../KeyBoard/Remap"

// The mouse's macro list: a row click loads the macro into the editor bar, a double click renames
// it, its buttons delete and bind it.
MacroDefinitionPanel {
    objectName: "msMacroDefinitionPanel"
    manager: typeof ms_macro_manager !== "undefined" ? ms_macro_manager : null
    mouseDevice: true
}
