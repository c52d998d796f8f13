/*
 * Gives the remap page's objects guarded access to the device, the keyboard's caps and the
 * prompts. The functions test their collaborator first: without it a read answers null, 0 or an
 * invalid value, and a write or toast does nothing. Callers can thus outlive the service, the
 * device or the prompt manager.
 */
#include "keyboard/kbremaplinks.h"

#include "core/promptmanager.h"
#include "keyboard/kbservicemanager.h"
#include "platform/tolvodevice/basedevice.h"

BaseDevice *KBRemapLinks::openDevice() const
{
    return device && !device->isReleased() ? device.data() : nullptr;
}

int KBRemapLinks::keyCount() const
{
    return service ? service->caps()->rowCount() : 0;
}

QVariant KBRemapLinks::capValue(int cap, const char *name) const
{
    return service ? service->caps()->value(cap, QString::fromLatin1(name)) : QVariant();
}

void KBRemapLinks::setCapValue(int cap, const char *name, const QVariant &value) const
{
    if (service)
        service->caps()->setValue(cap, QString::fromLatin1(name), value);
}

KBRemapCaps::Cap KBRemapLinks::cap(int row) const
{
    // Each value is read by its property name, so without a service the texts are empty and the
    // numbers 0.
    const auto text = [&](const char *name) { return capValue(row, name).toString(); };
    KBRemapCaps::Cap cap;
    cap.name = text("name");
    cap.alias = text("alias");
    cap.rightBottomText = text("rightBottomText");
    cap.state = text("state");
    cap.keyCode = capValue(row, "keyCode").toInt();
    cap.type = capValue(row, "type").toInt();
    return cap;
}

void KBRemapLinks::applyToCap(int row, const KBRemapCaps::Properties &properties) const
{
    if (!service)
        return;
    for (const auto &property : properties)
        service->caps()->setValue(row, QString::fromLatin1(property.first), property.second);
}

void KBRemapLinks::toast(const QString &state, const QString &text) const
{
    if (prompt)
        prompt->showPrompt(state, text, 3000);
}
