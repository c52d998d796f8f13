// Macro slots of keyboards and mice in the simulated library.
//
// State entries of a device:
//   "Macro": {"<id>": {"Name", "PlayType", "CycleNumber", "IgnoreDelay", "InfoList"}}
//   "DeviceParameter"."MaxMacroNum": how many slots there are, ids 0 .. MaxMacroNum - 1
// setMacro (virtualdevice.cpp) and setMacroName refuse an id outside the slots; setMacroName and
// deleteMacro refuse a slot that holds no macro.
#include "platform/tolvodevice/virtualdevice.h"

namespace
{
const QString kMacro = QStringLiteral("Macro");
} // namespace

// Without a slot count in the scenario every id from 0 counts as a slot.
bool macroSlotExists(const VirtualDeviceState &d, int id)
{
    const QVariantMap parameters = d.state.value(QStringLiteral("DeviceParameter")).toMap();
    const auto count = parameters.constFind(QStringLiteral("MaxMacroNum"));
    if (id < 0)
        return false;
    return count == parameters.constEnd() || id < count->toInt();
}

bool VirtualInputCalls::setMacroName(int id, const QString &name)
{
    return call(QStringLiteral("setMacroName"), {id, name}, BaseDevice::setMacroName(id, name),
                [id, &name](VirtualDeviceState &d) {
                    QVariantMap macros = d.state.value(kMacro).toMap();
                    const QString slot = QString::number(id);
                    if (!macroSlotExists(d, id) || !macros.contains(slot))
                        return false;
                    QVariantMap macro = macros.value(slot).toMap();
                    macro.insert(QStringLiteral("Name"), name);
                    macros.insert(slot, macro);
                    d.put(kMacro, macros);
                    return true;
                });
}

bool VirtualInputCalls::deleteMacro(int id)
{
    return call(QStringLiteral("deleteMacro"), {id}, BaseDevice::deleteMacro(id),
                [id](VirtualDeviceState &d) {
                    QVariantMap macros = d.state.value(kMacro).toMap();
                    if (macros.remove(QString::number(id)) == 0)
                        return false;
                    d.put(kMacro, macros);
                    return true;
                });
}
