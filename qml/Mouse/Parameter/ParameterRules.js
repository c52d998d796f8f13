.pragma library

// Which layout the parameter page shows for a mouse, and the value rules of its controls.

function deviceSeries(capabilities, series, deviceName) {
    if (has(capabilities, "jxParameters"))
        return "JX"
    if (has(capabilities, "zkNewParameters") && series !== "Zizivivaz")
        return "ZK_NEW"
    if (series === "Zizivivaz")
        return (deviceName.length > 0 && deviceName.charAt(deviceName.length - 1) === "S")
                || has(capabilities, "netbarSParameters") ? "NETBAR_S" : "NETBAR"
    if (has(capabilities, "zkOldParameters"))
        return "ZK_OLD"
    if (has(capabilities, "telinkParameters"))
        return "Telink83"
    return ""
}

// Whether the capability flags of the device (device_manager_HL.capabilities) hold `flag`.
function has(capabilities, flag) {
    return !!capabilities && capabilities.indexOf(flag) >= 0
}

// Report-rate labels of the JX panel.
function jxRates(capabilities) {
    var rates = ["125HZ", "250HZ", "500HZ"]
    if (!has(capabilities, "noRate1000"))
        rates.push("1000HZ")
    if (has(capabilities, "rate2000"))
        rates.push("2000HZ")
    return rates
}

// Debounce values: the older sliders 1-15 then 16-30 by 2, the Air ones 0-16 then 18-32 by 2.
function debounceValues(air) {
    var values = []
    var v
    for (v = air ? 0 : 1; v <= (air ? 16 : 15); ++v)
        values.push(v)
    for (v = air ? 18 : 16; v <= (air ? 32 : 30); v += 2)
        values.push(v)
    return values
}

// An odd value above the step change: the older slider lowers it, the Air one rounds it half up.
function snapDebounce(value, air) {
    if (air)
        return value > 16 && value % 2 !== 0 ? Math.min(32, Math.round(value / 2) * 2) : Math.min(32, value)
    return value > 16 && value < 30 && value % 2 !== 0 ? value - 1 : value
}

// The dial angle of a pointer at (dx, dy) from the centre; NaN outside both arcs.
function dialAngle(dx, dy) {
    var a = Math.atan2(dy, dx)
    if (a < 2.17)
        a += 2 * Math.PI
    var v
    if (a >= 0.71 * Math.PI && a <= 1.4 * Math.PI)
        v = -30 * (1.4 * Math.PI - a) / (1.4 * Math.PI - 0.71 * Math.PI)
    else if (a >= 1.6 * Math.PI && a <= 2.23 * Math.PI)
        v = 30 * (a - 1.6 * Math.PI) / (2.23 * Math.PI - 1.6 * Math.PI)
    else
        return NaN
    return Math.round(Math.max(-30, Math.min(30, v)))
}

// The settings page's panels.
function sleepPanelShown(noVisibleJX, capabilities) {
    return noVisibleJX && !has(capabilities, "noSleepPanel")
}

function sleepSwitchShown(capabilities) {
    return has(capabilities, "sleepSwitch")
}

function lowBatteryShown(capabilities, series) {
    return !has(capabilities, "noLowBatteryWarning") && series !== "Zizivivaz"
}

function resetShown(series, permission, connectType, isWired, capabilities) {
    if (has(capabilities, "wirelessReset") && connectType === "wireless")
        return true
    if (series === "Zizivivaz" && !permission)
        return !has(capabilities, "noResetWithoutPermission")
    return !(connectType === "ble" || (!isWired && has(capabilities, "noWirelessReset")))
}
