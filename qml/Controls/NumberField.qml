import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQml 2.15

// A whole number to type. It shows `value` (bound to the manager) whenever it is not being typed into;
// a finished edit reports the typed number clamped to from..to, only when it differs from value, and then
// gives up focus so that the manager's answer shows. A field left as it was reports nothing.
// With keepsFocus, Return reports the typed number whatever it is (the user asked for it) and the
// focus stays, the field showing the manager's answer; leaving the field still reports only a change.
TextField {
    id: field

    property int value: 0
    property int from: 0
    property int to: 99999
    property bool keepsFocus: false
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
        // Typed into since the last report (keepsFocus): until then the field shows value.
        property bool typed: false
    }

    // Typing takes over; a text binding of the owner's, if any, comes back meanwhile.
    Binding {
        target: field
        property: "text"
        value: String(field.value)
        when: !field.activeFocus || (field.keepsFocus && !d.typed)
        restoreMode: Binding.RestoreBinding
    }

    onTextEdited: d.typed = true
    onActiveFocusChanged: if (activeFocus) d.typed = false

    function commitTyped() {
        // An empty field sends nothing and shows the value again.
        if (acceptableInput)
            committed(typedValue)
        d.typed = false
        selectAll()
    }
    Keys.onReturnPressed: function(event) {
        event.accepted = keepsFocus
        if (keepsFocus)
            commitTyped()
    }
    Keys.onEnterPressed: function(event) {
        event.accepted = keepsFocus
        if (keepsFocus)
            commitTyped()
    }

    // Giving up focus finishes editing once more; that second report is not passed on.
    onEditingFinished: {
        if (d.finishing)
            return
        d.finishing = true
        if (typedValue !== value && (!keepsFocus || d.typed))
            committed(typedValue)
        d.typed = false
        if (!keepsFocus)
            focus = false
        d.finishing = false
    }
}
