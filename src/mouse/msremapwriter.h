#pragma once
#include "device/keyboarddatahandler.h"

#include <QPointer>
#include <QVariantMap>
#include <QVector>

class BaseDevice;
class ConfigConverters;
class MacroManager;
class MsRemapButtons;
class PromptManager;

// Writes one function to one mouse button: refuses what the button may not take (with the
// prompt), writes it to the device, records it in the stored profile and shows it on the button.
class MsRemapWriter
{
public:
    MsRemapWriter(BaseDevice *device, PromptManager *promptManager, ConfigConverters *converters,
                  MacroManager *macros, MsRemapButtons *buttons, const QVector<KeyCodeInfo> &table);

    // keyType with picked onto button row of a mouse of chipType; combination: the combination's
    // text, shown for a type 15 the table does not name. False when refused or the write failed.
    bool write(int row, int keyType, const QVariantMap &picked, int chipType, const QString &combination);

private:
    bool refused(int row, int keyType, const QVariantMap &picked, int chipType) const;
    void prompt(const QString &state, const QString &text) const;

    QPointer<BaseDevice> m_device;
    QPointer<PromptManager> m_promptManager;
    ConfigConverters *m_converters;
    QPointer<MacroManager> m_macros;
    MsRemapButtons *m_buttons;
    const QVector<KeyCodeInfo> &m_table;
};
