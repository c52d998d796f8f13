import QtQuick 2.15
import "../support/fakes"

// The main window with the module name the device page writes.
FakeWindow {
    property string moduleName: ""
}
