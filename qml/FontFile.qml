import QtQuick 2.15

// One of the application's fonts. The program registers the compiled-in file once and shares its
// bytes (appFonts); where no program does, as in a test of one page, the loader reads the file.
FontLoader {
    property url file

    readonly property string registered: typeof appFonts !== "undefined" && appFonts && file.toString() !== ""
                                         ? appFonts.family(file) : ""

    source: registered === "" ? file : ""
    // Only then: a loader that read its file names the family itself.
    Component.onCompleted: if (registered !== "") name = registered
}
