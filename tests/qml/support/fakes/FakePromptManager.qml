import QtQuick 2.15

// promptManager: the toast.
QtObject {
    signal displayPromptPopup(string state, string text)
    signal hidePromptPopup
}
