import QtQuick 2.15

// The device page. It stays empty until the module bar and its pages arrive with the device
// session.
Item {
    id: devicePage
}
