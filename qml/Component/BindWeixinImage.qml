import QtQuick 2.15
import "../Theme"

// The QR code that binds WeChat to the logged-in account. No buttons: the host closes it on a
// click beside it or when the bind succeeded.
Rectangle {
    id: panel

    anchors.centerIn: parent
    width: 340 * scaleFactor
    height: 300 * scaleFactor
    radius: 20 * scaleFactor
    color: Theme.color7

    MouseArea {
        anchors.fill: parent
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        topPadding: 24 * scaleFactor
        spacing: 14 * scaleFactor

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Bind WeChat account")
            font.family: fontManager.item.oppoSansB.name
            font.pixelSize: 18 * scaleFactor
            color: Theme.color1
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8 * scaleFactor
            WeChatMark {
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Scan to log in and bind")
                font.family: fontManager.item.oppoSansM.name
                font.pixelSize: 14 * scaleFactor
                color: Theme.color4
            }
        }
        Image {
            objectName: "qrImage"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: login_manager.wechatQRUrl !== ""
            source: login_manager.wechatQRUrl
            width: 163 * scaleFactor
            height: 163 * scaleFactor
            fillMode: Image.PreserveAspectFit
            sourceSize: Qt.size(width, height)
            cache: false
        }
    }
}
