#pragma once
#include <QString>

// One mouse button: its place on the device picture and its assignment.
struct MouseKeyInfo {
    int id = -1;
    int x = -1;
    int y = -1;
    int layoutID = -1; // the key id the device knows the button by
    int type = -1;
    int code = -1;
    int stype = -1;
    QString name;
    QString img;
    QString remapName;
    QString remapImg;
    bool alignLeft = true;
};
