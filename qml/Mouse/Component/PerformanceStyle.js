.pragma library

// The look of a performance control for its theme text: "Office" is the light style, every other
// theme the dark one.
function light(theme) {
    return theme === "Office"
}

function card(theme) {
    return light(theme) ? "#E6FFFFFF" : "#66000000"
}

function text(theme) {
    return light(theme) ? "#1E2024" : "#FFFFFF"
}

function secondary(theme) {
    return light(theme) ? "#6B6E77" : "#BCBFC8"
}

function track(theme) {
    return light(theme) ? "#E8EAED" : "#33FFFFFF"
}

function accent(theme) {
    switch (theme) {
    case "FuryGaming":
        return "#FF5A3C"
    case "GamingHyperCore":
        return "#B468FF"
    case "HyperCore":
        return "#205EFF"
    case "FirePower":
        return "#FF9900"
    case "Balance":
        return "#00D897"
    default:
        return "#97B9FF"
    }
}
