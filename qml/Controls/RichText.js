.pragma library

// The words of a rich text as a screen reader says them: markup dropped, a line break kept as one,
// entities read.
function plain(rich) {
    var entities = { "amp": "&", "lt": "<", "gt": ">", "quot": "\"", "apos": "'", "nbsp": " " }
    return String(rich).replace(/<br\s*\/?>|<\/(p|div|li|h[1-6])>/gi, "\n")
               .replace(/<[^>]*>/g, "")
               .replace(/&(#x[0-9a-f]+|#[0-9]+|[a-z]+);/gi, function (whole, name) {
                   if (name.charAt(0) === "#")
                       return String.fromCharCode(name.charAt(1) === "x" || name.charAt(1) === "X"
                                                  ? parseInt(name.substr(2), 16) : parseInt(name.substr(1), 10))
                   var known = entities[name.toLowerCase()]
                   return known !== undefined ? known : whole
               })
}
