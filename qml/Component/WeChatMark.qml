import QtQuick 2.15
import "../Theme"

// The WeChat sign of the QR panels: two speech bubbles on green.
Rectangle {
    width: 24 * scaleFactor
    height: 24 * scaleFactor
    radius: 6 * scaleFactor
    color: Theme.funcColor7

    Rectangle {
        x: 4 * scaleFactor
        y: 5 * scaleFactor
        width: 11 * scaleFactor
        height: 9 * scaleFactor
        radius: height / 2
        color: Theme.universalWhite
    }
    Rectangle {
        x: 10 * scaleFactor
        y: 10 * scaleFactor
        width: 10 * scaleFactor
        height: 8 * scaleFactor
        radius: height / 2
        color: Theme.universalWhite
        border.width: 1
        border.color: Theme.funcColor7
    }
}
