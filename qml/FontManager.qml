import QtQuick 2.15

// The application's fonts; pages name one by its loader's name (fontManager.item.oppoSansM.name).
QtObject {
    property FontLoader oppoSansB: FontLoader { source: "qrc:/Font/oppo/OPPOSans-B.ttf" }
    property FontLoader oppoSansH: FontLoader { source: "qrc:/Font/oppo/OPPOSans-H.ttf" }
    property FontLoader oppoSansL: FontLoader { source: "qrc:/Font/oppo/OPPOSans-L.ttf" }
    property FontLoader oppoSansM: FontLoader { source: "qrc:/Font/oppo/OPPOSans-M.ttf" }
    property FontLoader oppoSansR: FontLoader { source: "qrc:/Font/oppo/OPPOSans-R.ttf" }
    property FontLoader barlowBoldItalic: FontLoader { source: "qrc:/Font/barlow/Barlow-BoldItalic.otf" }
    property FontLoader barlowBlackItalic: FontLoader { source: "qrc:/Font/barlow/Barlow-BlackItalic.otf" }
    property FontLoader barlowMedium: FontLoader { source: "qrc:/Font/barlow/Barlow-Medium.otf" }
}
