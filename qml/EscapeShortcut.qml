import QtQuick 2.15
// Unused by name: importing it registers the pop-up types' shortcut rules (a modal pop-up blocks
// the window's shortcuts) before the shortcut below is made. A shortcut keeps the rules it was
// made with.
import QtQuick.Templates 2.15 as T

// Escape, for the whole window.
Shortcut {
    sequence: StandardKey.Cancel
}
