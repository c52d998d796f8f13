import QtQuick 2.15

// The home page. It stays empty until the device carousel arrives with the device list.
Item {
    id: homePage
}
