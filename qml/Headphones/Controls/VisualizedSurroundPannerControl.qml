import QtQuick 2.15
import "../../Theme"

// Eight rays around the listener, one per channel gain; for display only.
Item {
    id: view
    width: 300 * scaleFactor
    height: 300 * scaleFactor

    readonly property var rays: [
        { key: "w", angle: 22.5, handle: "qrc:/Image/Function/headPhones/surround_panner_handler_w.png" },
        { key: "r", angle: 67.5, handle: "qrc:/Image/Function/headPhones/surround_panner_handler_r.png" },
        { key: "rs", angle: 112.5, handle: "qrc:/Image/Function/headPhones/surround_panner_handler_rs.png" },
        { key: "rb", angle: 157.5, handle: "qrc:/Image/Function/headPhones/surround_panner_handler_rb.png" },
        { key: "lb", angle: 202.5, handle: "qrc:/Image/Function/headPhones/surround_panner_handler_lb.png" },
        { key: "ls", angle: 247.5, handle: "qrc:/Image/Function/headPhones/surround_panner_handler_ls.png" },
        { key: "l", angle: 292.5, handle: "qrc:/Image/Function/headPhones/surround_panner_handler_l.png" },
        { key: "c", angle: 337.5, handle: "qrc:/Image/Function/headPhones/surround_panner_handler_c.png" }
    ]

    Repeater {
        model: view.rays
        // A picture of a gain, no control: the channel sliders set and say it. Its value starts above
        // the range, so the handle stands at the top until the gain first changes.
        delegate: Item {
            id: ray
            readonly property real from: -30
            readonly property real to: 4
            property real value: 30
            readonly property real position: Math.max(0, Math.min(1, (value - from) / (to - from)))
            x: view.width / 2 - width / 2
            y: view.height / 2 - height
            width: 24 * scaleFactor
            height: view.height / 2 - 10 * scaleFactor
            transform: Rotation { origin.x: ray.width / 2; origin.y: ray.height; angle: modelData.angle }
            Rectangle {
                x: (ray.width - width) / 2
                width: 2 * scaleFactor
                height: ray.height
                color: Theme.color8
            }
            Image {
                x: (ray.width - width) / 2
                y: (1 - ray.position) * (ray.height - height)
                width: 20 * scaleFactor
                height: 20 * scaleFactor
                sourceSize: Qt.size(width, height)
                source: modelData.handle
            }
            Connections {
                target: hp_surround_manager
                function onLChanged() { if (modelData.key === "l") ray.value = hp_surround_manager.l }
                function onRChanged() { if (modelData.key === "r") ray.value = hp_surround_manager.r }
                function onCChanged() { if (modelData.key === "c") ray.value = hp_surround_manager.c }
                function onWChanged() { if (modelData.key === "w") ray.value = hp_surround_manager.w }
                function onLsChanged() { if (modelData.key === "ls") ray.value = hp_surround_manager.ls }
                function onRsChanged() { if (modelData.key === "rs") ray.value = hp_surround_manager.rs }
                function onLbChanged() { if (modelData.key === "lb") ray.value = hp_surround_manager.lb }
                function onRbChanged() { if (modelData.key === "rb") ray.value = hp_surround_manager.rb }
            }
        }
    }
    MouseArea {
        anchors.fill: parent
    }
}
