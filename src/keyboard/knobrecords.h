#pragma once
#include <QString>
#include <QVariantMap>

#include <functional>

// The knob assignment record and the texts the knob panels show for it. Actions ("RollerType"):
// 1 rotate left, 2 rotate right, 3 scroll forward, 4 scroll backward, 5 press.
namespace knob
{
constexpr int kPress = 5;

// Names a key code of a type, as the key-code table does ("" when it has none).
using CodeName = std::function<QString(int code, int type)>;

// The record written for option row index of an action; type and code come from that row.
QVariantMap record(int index, int rollerType, int type, int code);

struct Text {
    int rollerType = 0; // 0: no text changes
    QString text;
};

// The text an action shows after its record was written.
Text writtenText(int index, int rollerType, int type, int code, const CodeName &name);
// The text a read-back entry of getRollerKeyInfoList gives its action.
Text readText(const QVariantMap &entry, const CodeName &name);
// 1..5 for "LeftRoller" .. "ClickRoller", 0 otherwise.
int actionOfKeyName(const QString &keyName);
} // namespace knob
