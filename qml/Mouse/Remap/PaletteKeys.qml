import QtQuick 2.15
import QtQml 2.15

// The controls of the remap manager's palette model, made into container while shown; a click
// assigns the control's function through the manager.
Instantiator {
    id: keys

    property QtObject manager: null
    property Item container: null
    // The page's drag source for the controls' drags.
    property Item drag: null
    property bool shown: false
    // How much larger than the model places them the controls are drawn: the keyboard palette takes
    // the room its panel has.
    property real zoom: 1

    model: manager && shown ? manager.paletteModel : null
    delegate: PaletteKey {
        parent: keys.container
        // Where the model places it, before the zoom.
        readonly property rect placed: Qt.rect(model.x, model.y, model.w, model.h)
        x: model.x * keys.zoom
        y: model.y * keys.zoom
        width: model.w * keys.zoom
        height: model.h * keys.zoom
        drag: keys.drag
        style: model.style
        keyword: model.keyword
        name: model.name
        alias: model.alias
        img: model.img
        tip: model.tip
        code: model.code
        mCode: model.mCode
        type: model.type
        stype: model.stype
        onChosen: function(fn) { keys.manager.onCharControlClicked(fn) }
    }
}
