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

    model: manager && shown ? manager.paletteModel : null
    delegate: PaletteKey {
        parent: keys.container
        x: model.x
        y: model.y
        width: model.w
        height: model.h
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
