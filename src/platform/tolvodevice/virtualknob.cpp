// Knob actions of keyboards in the simulated library.
//
// State entry of a device with a knob:
//   "RollerKeyInfoList": [{"ID", "KeyType", "KeyInfo", "keyRollerType": true, "KeyName"}]
//                        KeyName "LeftRoller", "RightRoller", "ForwardRoller", "BackRoller",
//                        "ClickRoller" for the actions 1 to 5; answered as "DataList".
// setRollerKeyInfo replaces the element of its action; a device without the entry has no knob.
#include "platform/tolvodevice/virtualdevice.h"

namespace
{
const char *const kKeyNames[] = {"LeftRoller", "RightRoller", "ForwardRoller", "BackRoller", "ClickRoller"};
constexpr int kShortcut = 15;
} // namespace

bool VirtualKeyboardCalls::setRollerKeyInfo(const QVariantMap &record)
{
    return call(QStringLiteral("setRollerKeyInfo"), {record}, BaseDevice::setRollerKeyInfo(record),
                [&record](VirtualDeviceState &d) {
                    const int action = record.value(QStringLiteral("RollerType")).toInt();
                    const QString list = QStringLiteral("RollerKeyInfoList");
                    if (action < 1 || action > 5 || !record.contains(QStringLiteral("KeyType")) ||
                        !d.state.contains(list))
                        return false;
                    const QString keyName = QString::fromLatin1(kKeyNames[action - 1]);
                    QVariantMap info = record.value(QStringLiteral("KeyInfo")).toMap();
                    const int type = record.value(QStringLiteral("KeyType")).toInt();
                    // The device reports a shortcut's wheel step back as "sKeyCode".
                    if (type == kShortcut)
                        info.insert(QStringLiteral("sKeyCode"), info.value(QStringLiteral("verRoller")));
                    QVariantMap element{{QStringLiteral("ID"), action},
                                        {QStringLiteral("KeyType"), type},
                                        {QStringLiteral("KeyInfo"), info},
                                        {QStringLiteral("keyRollerType"), true},
                                        {QStringLiteral("KeyName"), keyName}};
                    QVariantList elements = d.state.value(list).toList();
                    bool replaced = false;
                    for (QVariant &existing : elements) {
                        const QVariantMap old = existing.toMap();
                        if (old.value(QStringLiteral("KeyName")).toString() != keyName)
                            continue;
                        element.insert(QStringLiteral("ID"), old.value(QStringLiteral("ID"), action));
                        existing = element;
                        replaced = true;
                        break;
                    }
                    if (!replaced)
                        elements.append(element);
                    d.put(list, elements);
                    return true;
                });
}
