import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQml 2.15

// A whole number to type. It shows `value` (bound to the manager) whenever it is not being typed into;
// a finished edit reports the typed number clamped to from..to, only when it differs from value, and then
// gives up focus so that the manager's answer shows. A field left as it was reports nothing.
TextField {
    id: field

    property int value: 0
    property int from: 0
    property int to: 99999
    // What the user typed, clamped; an empty field counts as 0.
    readonly property int typedValue: {
        var n = parseInt(text, 10)
        return Math.max(from, Math.min(to, isNaN(n) ? 0 : n))
    }

    signal committed(int number)

    selectByMouse: true

    QtObject {
        id: d
        property bool finishing: false
    }

    // Typing takes over; a text binding of the owner's, if any, comes back meanwhile.
    Binding {
        target: field
        property: "text"
        value: String(field.value)
        when: !field.activeFocus
        restoreMode: Binding.RestoreBinding
    }

    // Giving up focus finishes editing once more; that second report is not passed on.
    onEditingFinished: {
        if (d.finishing)
            return
        d.finishing = true
        if (typedValue !== value)
            committed(typedValue)
        focus = false
        d.finishing = false
    }
}
