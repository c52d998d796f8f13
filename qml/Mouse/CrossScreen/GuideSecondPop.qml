import QtQuick 2.15
import "../../Theme"

// Page 2 of the guide: offline mode.
GuidePop {
    id: second
    objectName: "guideSecondPop"
    page: 1
    picture: Theme.dark ? "qrc:Image/Function/mouseCrossScreen/offlineDevice_operationGuide_dark.svg"
                        : "qrc:Image/Function/mouseCrossScreen/offlineDevice_operationGuide.svg"
    modeIcon: "qrc:Image/Function/mouseCrossScreen/offlinePatterm_operationGuide.svg"
    modeName: qsTr("Offline mode")
    conditionsHeading: qsTr("The following conditions must be met to use it in offline mode")
    // The receiver's words in the accent colour meant for text (the guide's blue reads too dark on
    // the dark theme).
    conditions: [qsTr("Insert multiple receivers into different computers"),
                 qsTr("Each computer needs to complete the process with")
                 + "<font color=\"" + Theme.accentText + "\">" + qsTr(" corresponding") + "</font>"
                 + "<font color=\"" + Theme.accentText + "\"><u>" + qsTr(" receiver") + "</u></font>" + qsTr("'s")
                 + "<font color=\"" + Theme.accentText + "\"><u>" + qsTr(" pairing process") + "</u></font>"]
    helpHeading: qsTr("Help for Offline Mode Usage")
    arrowBeforePicture: true
    arrowName: qsTr("Previous page")
    arrowSource: Theme.dark ? "qrc:Image/Function/mouseCrossScreen/previous_operationGuide_dark.svg"
                            : "qrc:Image/Function/mouseCrossScreen/previous_operationGuide.svg"
    onArrowClicked: prevClicked()
    onConfirmClicked: close()
}
