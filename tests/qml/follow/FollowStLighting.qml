import QtQuick 2.15
import "../../station/qmlpages"

// st_lighting_manager whose effect write is recorded with the brightness and speed it sends.
// `declining` is the same manager with setters that decline brightness and speed: they keep the old
// value and emit nothing, as a C++ setter can and a QML property cannot. A declined value is
// recorded as "brightness(v)" or "speed(v)".
FakeStLighting {
    id: fake
    readonly property var declining: new Proxy(fake, {
        set: function (target, name, value) {
            if (name === "brightness" || name === "speed")
                target.record(name, [value])
            else
                target[name] = value
            return true
        }
    })

    function updateCurrentLightMode() { record("updateCurrentLightMode", [brightness, speed]) }
}
