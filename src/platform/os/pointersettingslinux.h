#pragma once
#include "platform/os/pointersettings.h"

#include <QJsonObject>
#include <QMutex>
#include <QString>

// Keeps the values in the application's own file, ~/.config/Tolvo/Orvane/system-pointer.json
// ({"PointerSpeed": 10, "WheelScrollLines": 3} until set); the desktop's own pointer settings are
// neither read nor changed. A file that is no JSON object, is larger than maxBytes or holds a value
// out of its range is kept aside, and the defaults apply.
class PointerSettingsLinux : public PointerSettings
{
public:
    // file: where the values live; empty for the default file. maxBytes: -1 for no limit.
    explicit PointerSettingsLinux(const QString &file = QString(), qint64 maxBytes = -1);

    static QString defaultFile();

    int pointerSpeed() override;
    int wheelScrollLines() override;
    bool setPointerSpeed(int speed) override;
    bool setWheelScrollLines(int lines) override;

private:
    int read(const char *key, int fallback);
    bool write(const char *key, int value);

    QJsonObject readObject() const;

    QMutex m_mutex;
    QString m_file;
    qint64 m_maxBytes;
};
