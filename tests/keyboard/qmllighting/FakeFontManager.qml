import QtQuick 2.15

// fontManager: the loaded font families the controls name.
QtObject {
    property QtObject item: QtObject {
        property QtObject oppoSansM: QtObject { property string name: "" }
        property QtObject oppoSansB: QtObject { property string name: "" }
        property QtObject oppoSansR: QtObject { property string name: "" }
        property QtObject oppoSansH: QtObject { property string name: "" }
        property QtObject barlowMedium: QtObject { property string name: "" }
        property QtObject barlowBoldItalic: QtObject { property string name: "" }
    }
}
