import QtQuick 2.15

// Module 44 of the other headsets: nothing to show; it has the sound-effect list filled.
Item {
    id: page
    objectName: "hpSoundEffectsPage"

    property int pageIndex: -1

    function loadInfo() {
        if (device_manager_HL && sound_effects_manager && device_manager_HL.pageIndex === pageIndex)
            sound_effects_manager.loadInfo()
    }

    Component.onCompleted: loadInfo()

    Connections {
        target: device_manager_HL
        function onPageIndexChanged() { page.loadInfo() }
    }
    Connections {
        target: configure_Manager
        ignoreUnknownSignals: true
        function onChangeConfigureTip() { page.loadInfo() }
    }
}
