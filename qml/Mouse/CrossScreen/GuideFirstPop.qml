import QtQuick 2.15
import "../../Theme"

// Page 1 of the guide: LAN mode.
GuidePop {
    objectName: "guideFirstPop"
    page: 0
    picture: Theme.dark ? "qrc:Image/Function/mouseCrossScreen/lanDevice_operationGuide_dark.svg"
                        : "qrc:Image/Function/mouseCrossScreen/lanDevice_operationGuide.svg"
    modeIcon: "qrc:Image/Function/mouseCrossScreen/lanPatterm_operationGuide.svg"
    modeName: qsTr("LAN mode")
    modeColor: Theme.accentText
    conditionsHeading: qsTr("The following conditions must be met to use it in LAN mode")
    conditions: [qsTr("Each computer has the driver installed and is in LAN mode."),
                 qsTr("Simultaneously connected to the same local area network."),
                 qsTr("Insert multiple receivers into different computers.")]
    helpHeading: qsTr("Help for use in LAN mode")
    arrowBeforePicture: false
    arrowName: qsTr("Next page")
    arrowSource: Theme.dark ? "qrc:Image/Function/mouseCrossScreen/next_operationGuide_dark.svg"
                            : "qrc:Image/Function/mouseCrossScreen/next_operationGuide.svg"
    onArrowClicked: nextClicked()
}
