import "../../station/qmlpages"

// st_lighting_manager whose effect write is recorded with the brightness and speed it sends.
FakeStLighting {
    function updateCurrentLightMode() { record("updateCurrentLightMode", [brightness, speed]) }
}
