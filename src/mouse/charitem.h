#pragma once
#include <QString>

// One entry of the mouse's character palette.
struct CharItem {
    QString keyword;
    QString name;
    QString alias;
    int type = -1;
    int stype = -1;
    int code = -1;
    int modifierCode = -1;
    QString image;
    QString tip;
};
