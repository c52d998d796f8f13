import QtQuick 2.15

// The page of a module whose family has not landed yet: empty, but it takes part in the page
// switching like every module page.
Item {
    objectName: "modulePlaceholder_" + pageIndex
    property int pageIndex: -1
}
