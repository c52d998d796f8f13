import "../../station/qmlpages"

// sr_device_manager that keeps what it is sent, as the manager does once the station has taken it:
// the wallpaper, the play order and the shown marks.
FakeSrDisplay {
    wallpapers: ["blackParamager_common", "blackParamager_common1", "blackParamager_common2"]

    function setHomeBackground(n, flag) { record("setHomeBackground", arguments); homeBackground = n }
    function setLatestColor(c) { record("setLatestColor", arguments); latestColor = c }
    function addToPlayOrder(row) { record("addToPlayOrder", arguments); customDisplayTextModel.setProperty(row, "isShow", true) }
    function removeFromPlayOrder(row) {
        record("removeFromPlayOrder", arguments)
        customDisplayTextModel.setProperty(row, "isShow", false)
    }
    function swapPlayOrderItems(from, to) {
        record("swapPlayOrderItems", arguments)
        var order = playOrderList.slice()
        var moved = order[from]
        order[from] = order[to]
        order[to] = moved
        playOrderList = order
    }
}
