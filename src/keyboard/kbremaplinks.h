#pragma once
#include "keyboard/kbremapcaps.h"

#include <QPointer>
#include <QQuickView>
#include <QString>
#include <QVariant>

class BaseDevice;
class ConfigConverters;
class KBServiceManager;
class MacroManager;
class PromptManager;
class QmlPublisher;
class ReadDataHandler;

// What the remap page's objects share: the collaborators the manager is handed, and reading and
// writing the keyboard's caps by row. The macro manager is the page's own.
struct KBRemapLinks {
    QPointer<QQuickView> view;
    QmlPublisher *publisher = nullptr;
    QPointer<KBServiceManager> service;
    QPointer<BaseDevice> device;
    QPointer<PromptManager> prompt;
    ConfigConverters *converters = nullptr;
    QPointer<ReadDataHandler> tasks;
    QPointer<MacroManager> macroManager;

    // The device while it is open; null once released.
    BaseDevice *openDevice() const;
    int keyCount() const;
    bool isKey(int cap) const { return cap >= 0 && cap < keyCount(); }
    // A value of the cap's row: invalid for a cap outside the caps.
    QVariant capValue(int cap, const char *name) const;
    void setCapValue(int cap, const char *name, const QVariant &value) const;
    // The cap of row as it stands, and the properties a write or read gives it.
    KBRemapCaps::Cap cap(int row) const;
    void applyToCap(int row, const KBRemapCaps::Properties &properties) const;
    void toast(const QString &state, const QString &text) const;
};
