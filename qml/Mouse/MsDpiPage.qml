import QtQuick 2.15
import "../Theme"
import "../Controls"
import "Component"

// Module 20: the mouse picture with the buttons that carry DPI functions, the level grid and the
// current level's values. Everything goes to ms_dpi_manager; the page keeps no device state.
Item {
    id: page
    objectName: "msDpiPage"

    property int pageIndex: -1
    readonly property bool hasManager: typeof ms_dpi_manager !== "undefined" && ms_dpi_manager !== null
    readonly property string deviceName: hasManager ? ms_dpi_manager.deviceName : ""
    readonly property string pictureFolder: deviceName === "" || !device_list_HL ? ""
                                            : "qrc:/Image/Keys/" + device_list_HL.getDeviceImg(deviceName)
    // The colour the settings manager reports once it changes, else the one stored for the device.
    property int reportedColorType: -1
    readonly property int colorType: reportedColorType >= 0 ? reportedColorType
                                     : deviceName === "" ? 1 : window.getProdColorType(deviceName)

    function loadInfo() {
        if (hasManager && device_manager_HL.pages.pageIndex === pageIndex)
            ms_dpi_manager.loadInfo()
    }

    function labelText(name, remapName) {
        var own = qsTranslate("MSRemapManager", name)
        if (remapName === "" || remapName === name)
            return "<font color='" + Theme.color5 + "'>" + own + "</font>"
        var remap = qsTranslate("MSRemapManager", remapName)
        // Too long for one line, the function starts the second: Japanese would break inside it.
        var gap = labelFont.advanceWidth(own + ":" + remap) > labelWidth ? "<br>" : ""
        return "<font color='" + Theme.color5 + "'>" + own + ":</font>" + gap + "<font color='" + Theme.color1 + "'>"
                + remap + "</font>"
    }

    readonly property real labelWidth: 128 * scaleFactor
    FontMetrics {
        id: labelFont
        font.pixelSize: 16 * scaleFactor
    }

    function scrollTo(index) {
        levels.m_gridView.positionViewAtIndex(index, GridView.Center)
    }

    Component.onCompleted: loadInfo()

    Connections {
        target: device_manager_HL ? device_manager_HL.pages : null
        function onPageIndexChanged() { page.loadInfo() }
    }
    // The profile manager and the settings manager come with later families.
    Connections {
        target: typeof configure_Manager !== "undefined" ? configure_Manager : null
        ignoreUnknownSignals: true
        function onChangeConfigureTip() { page.loadInfo() }
    }
    Connections {
        target: typeof ms_set_manager !== "undefined" ? ms_set_manager : null
        ignoreUnknownSignals: true
        function onProdColorTypeChanged() { page.reportedColorType = ms_set_manager.prodColorType }
    }

    Item {
        id: picture
        objectName: "devicePicture"
        x: 30 * scaleFactor
        y: 10 * scaleFactor
        width: 940 * scaleFactor
        height: 456 * scaleFactor

        Image {
            objectName: "pictureBackground"
            anchors.fill: parent
            sourceSize: Qt.size(width, height)
            source: page.pictureFolder === "" ? "" : page.pictureFolder + "/background_" + page.colorType + (Theme.dark ? "_dark.png" : "_day.png")
        }

        Repeater {
            model: page.hasManager ? ms_dpi_manager.keyModel : null
            delegate: Item {
                anchors.fill: parent
                visible: model.type === 50
                Image {
                    objectName: "buttonOverlay"
                    anchors.fill: parent
                    sourceSize: Qt.size(width, height)
                    source: model.type === 50 && page.pictureFolder !== "" ? page.pictureFolder + "/" + model.img + ".svg" : ""
                }
                Text {
                    objectName: "buttonLabel"
                    x: model.alignLeft ? model.x * scaleFactor : model.x * scaleFactor - width
                    y: model.y * scaleFactor
                    width: page.labelWidth
                    wrapMode: Text.WordWrap
                    textFormat: Text.RichText
                    color: Theme.color5
                    horizontalAlignment: model.alignLeft ? Text.AlignLeft : Text.AlignRight
                    font.pixelSize: 16 * scaleFactor
                    text: page.labelText(model.name, model.remapName)
                }
            }
        }
    }

    DPILevelsPanel {
        id: levels
        objectName: "levelsPanel"
        anchors.left: picture.right
        anchors.leftMargin: 20 * scaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 30 * scaleFactor
        y: picture.y + 20 * scaleFactor
        height: 400 * scaleFactor
        onAddBtnClicked: {
            if (ms_dpi_manager.addDpiInfo()) {
                var index = ms_dpi_manager.dpiModel.rowCount() - 1
                ms_dpi_manager.setCurrentDpiLevel(index)
                page.scrollTo(index)
            }
        }
        onDeleted: {
            mask.visible = true
            confirm.visible = true
        }
    }

    DPISettingsPanel {
        objectName: "settingsPanel"
        anchors.left: parent.left
        anchors.leftMargin: 30 * scaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 30 * scaleFactor
        anchors.top: picture.bottom
        anchors.topMargin: 10 * scaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16 * scaleFactor
    }

    DismissMask {
        id: mask
        objectName: "deleteMask"
        color: Theme.universalBlack3
        onDismissed: {
            confirm.visible = false
            visible = false
        }
    }

    CustomPopup {
        id: confirm
        objectName: "deleteConfirm"
        visible: false
        m_title: qsTr("Delete DPI Level")
        m_prompt: qsTr("Confirm deletion of this DPI level. Once deleted, it must be re-added and cannot be recovered.")
        onLeftBtnClicked: {
            visible = false
            mask.visible = false
        }
        onRightBtnClicked: {
            var index = levels.indexToDelete
            if (index === ms_dpi_manager.gridViewIndex) {
                ms_dpi_manager.setCurrentDpiLevel(1)
                page.scrollTo(1)
            }
            ms_dpi_manager.deleteDpiInfo(index)
            visible = false
            mask.visible = false
        }
    }
}
