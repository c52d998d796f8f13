import QtQuick 2.15
import "Controls"
import "../Controls/Capabilities.js" as Capabilities

// Module 41 of the ZW5 and ZW1 headsets. It reads the headset when the module becomes current.
Item {
    id: page
    objectName: "hpSurroundPage"

    property int pageIndex: -1

    function loadInfo() {
        if (device_manager_HL && hp_surround_manager && device_manager_HL.pages.pageIndex === pageIndex)
            hp_surround_manager.loadInfo()
    }

    // The page is made when its module opens, which may be just after the module became current.
    Component.onCompleted: loadInfo()

    Connections {
        target: device_manager_HL ? device_manager_HL.pages : null
        function onPageIndexChanged() { page.loadInfo() }
    }
    Connections {
        target: configure_Manager
        ignoreUnknownSignals: true
        function onChangeConfigureTip() { page.loadInfo() }
    }

    Loader {
        objectName: "surroundBody"
        anchors.fill: parent
        active: hp_surround_manager !== null && hp_audio_manager !== null
        // Chosen once: the line does not change while the page lives.
        Component.onCompleted: setSource(Capabilities.has(hp_audio_manager, "xearSurround")
                                         ? "Controls/SurroundSoundZW5Page.qml" : "Controls/SurroundSoundStandardPage.qml")
    }
}
