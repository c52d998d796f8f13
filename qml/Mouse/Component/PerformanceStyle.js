.pragma library

// The look of a performance control for its theme text, in colours of the palette T (the Theme):
// "Office" is the light style, every other theme the dark one.
function light(theme) {
    return theme === "Office"
}

function card(theme, T) {
    return light(theme) ? T.performanceCard : T.universalBlack3
}

function text(theme, T) {
    return light(theme) ? T.performanceText : T.universalWhite
}

function secondary(theme, T) {
    return light(theme) ? T.performanceTextMuted : T.universalWhite1
}

function track(theme, T) {
    return light(theme) ? T.universalBlack2 : T.universalBlack3
}

function accent(theme, T) {
    switch (theme) {
    case "FuryGaming":
        return T.funcColor1
    case "GamingHyperCore":
        return T.funcColor17
    case "FirePower":
        return T.funcColor4
    case "Balance":
        return T.funcColor7
    default:
        return T.auxiliaryColor
    }
}
