import QtQuick 2.15
import "../KeyBoard/Remap/Macro"

// The mouse macro's events; wheel turns over it are recorded too.
RecordedContentPanel {
    objectName: "msRecordedContentPanel"
    manager: typeof ms_macro_manager !== "undefined" ? ms_macro_manager : null
    mouseDevice: true
}
