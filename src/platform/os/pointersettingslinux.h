#pragma once
#include "platform/os/pointersettings.h"

#include <QMutex>
#include <QString>

// Keeps the values in the application's own file, ~/.config/Tolvo/Orvane/system-pointer.json
// ({"PointerSpeed": 10, "WheelScrollLines": 3} until set); the desktop's own pointer settings are
// neither read nor changed.
class PointerSettingsLinux : public PointerSettings
{
public:
    // file: where the values live; empty for the default file.
    explicit PointerSettingsLinux(const QString &file = QString());

    static QString defaultFile();

    int pointerSpeed() override;
    int wheelScrollLines() override;
    bool setPointerSpeed(int speed) override;
    bool setWheelScrollLines(int lines) override;

private:
    int read(const char *key, int fallback);
    bool write(const char *key, int value);

    QMutex m_mutex;
    QString m_file;
};
