import QtQuick 2.15

WindowsPointerSpeedSettingPanel {
    objectName: "pointerSpeedZkOldPanel"
    height: 130 * scaleFactor
}
