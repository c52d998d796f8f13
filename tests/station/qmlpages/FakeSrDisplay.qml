import QtQuick 2.15
import "../../qml/support/fakes"

// sr_device_manager with three stored pictures (slots 0, 1, 3), all in the play order.
Recorder {
    id: fake

    property bool addMode: false
    property string latestColor: "#FFFFFF"
    property string picUploadName: ""
    property int homeBackground: 0
    property var wallpapers: ["blackParamager_common"]
    property var playOrderList: [{ "imgID": 0, "name": "Data", "path": "" }, { "imgID": 1, "name": "a", "path": "" },
                                 { "imgID": 3, "name": "b", "path": "" }]
    property var savedImage: null
    property ListModel devicePictureModel: ListModel {}
    property ListModel customDisplayTextModel: ListModel {
        Component.onCompleted: {
            append({ "itemId": 0, "name": "Data", "isShow": true, "picPath": "", "time": 5 })
            append({ "itemId": 1, "name": "a", "isShow": true, "picPath": "", "time": 5 })
            append({ "itemId": 3, "name": "b", "isShow": true, "picPath": "", "time": 9 })
        }
    }
    property ListModel picModel: ListModel {
        property int currentIndex: 0
        Component.onCompleted: {
            append({ "id": 0, "name": "Data", "picPath": "" })
            append({ "id": 1, "name": "a", "picPath": "" })
            append({ "id": 3, "name": "b", "picPath": "" })
        }
    }

    signal pictureLimitReached
    signal pictureZero
    signal uploadSuccess

    function loadInfo(page) { record("loadInfo", arguments) }
    function setAddMode(on) { record("setAddMode", arguments); addMode = on }
    function setLatestColor(c) { latestColor = c }
    function setPicUploadName(n) { picUploadName = n }
    // As the manager does: the slot's tile takes the new time.
    function setScreenTime(id, time) {
        record("setScreenTime", arguments)
        for (var i = 0; i < customDisplayTextModel.count; ++i) {
            if (customDisplayTextModel.get(i).itemId === id)
                customDisplayTextModel.setProperty(i, "time", time)
        }
    }
    function addToPlayOrder(row) { record("addToPlayOrder", arguments) }
    function removeFromPlayOrder(row) { record("removeFromPlayOrder", arguments) }
    function swapPlayOrderItems(from, to) { record("swapPlayOrderItems", arguments) }
    function saveQmlRectangleImage(image, name) { savedImage = image; record("saveQmlRectangleImage", [name]) }
    function uploadPictureFromFolder(id, name) { record("uploadPictureFromFolder", arguments) }
    function setHomeBackground(n, flag) { record("setHomeBackground", arguments) }
    function addPictureWithDialog() { record("addPictureWithDialog", arguments) }
    function removeDevicePicture(id) { record("removeDevicePicture", arguments) }
    function deleteDisplayedPic() { record("deleteDisplayedPic", arguments) }
    function renameDisplayedPic(name) { record("renameDisplayedPic", arguments) }
}
