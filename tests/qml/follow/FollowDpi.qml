import "../mousedpi"

// ms_dpi_manager that keeps the value and the X/Y mode it is sent for the current level, as the
// manager does once the mouse has taken them.
FakeDpiManager {
    function changeDpiXYOpen(i) { record("changeDpiXYOpen", arguments); axes.curDpiXYOpen = !axes.curDpiXYOpen; return true }
    function inputDpiValue(t, v) {
        record("inputDpiValue", arguments)
        if (t === 2)
            axes.curYValue = v
        else
            axes.curValue = v
        return true
    }
}
