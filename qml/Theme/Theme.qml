pragma Singleton
import QtQuick 2.15

// The theme in force; every document reads its colours and pictures as Theme.<name>. The entries
// are those of the two theme tables (LightTheme.qml and DarkTheme.qml declare the same names with
// day and dark values): the day table's until `name` says "DarkTheme.qml". Each window's root
// scene sets `name` from its theme manager; every window has an engine, and so a Theme, of its own.
LightTheme {
    id: theme

    property string name: "LightTheme.qml"
    readonly property bool dark: name === "DarkTheme.qml"

    // A table is made only when the theme changes, and let go once read: each is an object of some
    // 330 entries, and until the first change this object holds the day values itself.
    function take(file) {
        const table = Qt.createComponent(file).createObject(null)
        for (var entry in table) {
            if (entry !== "objectName" && typeof table[entry] !== "function")
                theme[entry] = table[entry]
        }
        table.destroy()
    }

    onDarkChanged: take(dark ? "DarkTheme.qml" : "LightTheme.qml")
}
