import QtQuick 2.15

// Base of the fakes: remembers every call as "name(arg, ...)".
QtObject {
    property var calls: []

    function record(name, args) {
        var list = []
        for (var i = 0; i < (args ? args.length : 0); ++i)
            list.push(JSON.stringify(args[i]))
        calls = calls.concat([name + "(" + list.join(", ") + ")"])
    }

    function called(name) {
        return calls.filter(function (c) { return c.indexOf(name + "(") === 0 }).length
    }
}
