import QtQuick 2.15

// A list model that C++ fills by calling these functions by name.
ListModel {
    function appendItem(data) { append(data) }
    function insertItem(index, data) { insert(index, data) }
    function setItem(index, data) { set(index, data) }
    function removeItem(index) { remove(index) }
    function getItem(index) { return get(index) }
}
