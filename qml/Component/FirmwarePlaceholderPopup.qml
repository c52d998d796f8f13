import QtQuick 2.15
import QtQuick.Controls 2.15

// A firmware update pop-up of a device family: the family's own offer document when it has one,
// otherwise a card with the name of the document still to come.
Popup {
    id: popup

    property string name: ""
    // The offer documents by name.
    readonly property var documents: ({
        "FwUpGrade": "qrc:/KeyBoard/FwUpGrade.qml",
        "DongleUpGrade": "qrc:/KeyBoard/DongleUpGrade.qml",
        "MsFwUpGrade": "qrc:/Mouse/MsFwUpGrade.qml",
        "DongleMsUpGrade": "qrc:/Mouse/DongleMsUpGrade.qml"
    })
    readonly property string document: documents[name] !== undefined ? documents[name] : ""

    signal cancelAction
    signal close
    signal startUpGrade

    modal: true
    dim: false
    // Escape closes it as the offer's Cancel and the card's Close do.
    focus: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    width: loader.item ? loader.item.width : 0
    height: loader.item ? loader.item.height : 0
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    background: null

    contentItem: Item {
        focus: true
        Keys.onEscapePressed: popup.close()

        Loader {
            id: loader
            // Built while shown, so the offer reads the manager of the device open now.
            active: popup.visible
            source: popup.document
            sourceComponent: popup.document === "" ? pending : undefined
        }
        Connections {
            target: popup.document !== "" ? loader.item : null
            ignoreUnknownSignals: true
            function onCancelAction() { popup.cancelAction() }
            function onClose() { popup.close() }
            function onStartUpGrade() { popup.startUpGrade() }
        }
        Component {
            id: pending
            PendingCard {
                name: popup.name
                buttonText: "Close"
                onButtonClicked: popup.close()
            }
        }
    }
}
