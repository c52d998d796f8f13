import QtQuick 2.15

Rectangle {
    id: mainView
    width: 1440
    height: 900
    color: "#202020"
}
