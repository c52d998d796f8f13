import QtQuick 2.15
import "../../qml/support/fakes"

// kb_service_manager: the picture's size, the product series and the bulk selections.
Recorder {
    property int width: 400
    property int height: 150
    property string productSeries: ""
    property int selectedCount: 0

    function selectAllKeys() { record("selectAllKeys", arguments) }
    function invertKeys() { record("invertKeys", arguments) }
    function selectWASD() { record("selectWASD", arguments) }
    function selectAToZ() { record("selectAToZ", arguments) }
}
