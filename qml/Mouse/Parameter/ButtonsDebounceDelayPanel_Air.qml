import QtQuick 2.15

ButtonsDebounceDelayPanel {
    objectName: "debounceAirPanel"
    air: true
}
