import QtQuick 2.15

// The application's fonts; pages name one by its loader's name (fontManager.item.oppoSansM.name).
QtObject {
    property FontLoader oppoSansB: FontFile { file: "qrc:/Font/oppo/OPPOSans-B.ttf" }
    property FontLoader oppoSansH: FontFile { file: "qrc:/Font/oppo/OPPOSans-H.ttf" }
    property FontLoader oppoSansL: FontFile { file: "qrc:/Font/oppo/OPPOSans-L.ttf" }
    property FontLoader oppoSansM: FontFile { file: "qrc:/Font/oppo/OPPOSans-M.ttf" }
    property FontLoader oppoSansR: FontFile { file: "qrc:/Font/oppo/OPPOSans-R.ttf" }
    property FontLoader barlowBoldItalic: FontFile { file: "qrc:/Font/barlow/Barlow-BoldItalic.otf" }
    property FontLoader barlowBlackItalic: FontFile { file: "qrc:/Font/barlow/Barlow-BlackItalic.otf" }
    property FontLoader barlowMedium: FontFile { file: "qrc:/Font/barlow/Barlow-Medium.otf" }
}
