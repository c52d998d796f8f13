.pragma library

// The capability flags of a name and chip from the app's own table, as DeviceCapabilities reads
// them, so a fake session's flags follow the chip and name a test sets. Model profiles are not read.

var table = null

function load() {
    if (table !== null)
        return table
    var request = new XMLHttpRequest()
    request.open("GET", "qrc:/DeviceProfile/capabilities.json", false)
    request.send()
    table = JSON.parse(request.responseText)
    return table
}

function matches(rule, name) {
    if (rule.equals !== undefined)
        return name === rule.equals
    return rule.contains !== undefined && name.indexOf(rule.contains) >= 0
            && (rule.unlessContains === undefined || name.indexOf(rule.unlessContains) < 0)
}

function of(deviceName, chipType) {
    var t = load()
    var name = deviceName === undefined || deviceName === null ? "" : String(deviceName)
    var flags = (t.chips[String(chipType)] || []).slice()
    t.names.forEach(function(rule) {
        if (matches(rule, name))
            flags = flags.concat(rule.flags)
    })
    return flags
}

// The flags of the name rules and of the model's own profile, as DeviceCapabilities::ofModel reads
// them for a manager that knows no chip.
function ofModel(deviceName) {
    var name = deviceName === undefined || deviceName === null ? "" : String(deviceName)
    var flags = of(name, undefined)
    if (name === "" || name === "." || name === ".." || /[\/\\]/.test(name))
        return flags
    var request = new XMLHttpRequest()
    request.open("GET", "qrc:/DeviceProfile/Device/" + name.replace(/ /g, "-") + ".json", false)
    request.send()
    if (request.responseText === "")
        return flags
    try {
        var profile = JSON.parse(request.responseText)
        return flags.concat(profile.Capabilities || [])
    } catch (e) {
        return flags
    }
}
