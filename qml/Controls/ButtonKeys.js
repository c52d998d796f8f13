.pragma library

// What Enter does on a button of QtQuick.Controls, as a click does (Space the control handles
// itself): a checkable one changes its state through the control, so the owner's binding stays,
// and reports toggled and clicked. A checked exclusive one stays checked.
function activate(button) {
    if (!button.enabled)
        return
    if (button.checkable && !(button.checked && button.autoExclusive)) {
        button.toggle()
        button.toggled()
    }
    button.clicked()
}
