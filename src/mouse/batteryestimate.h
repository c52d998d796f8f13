#pragma once
#include <QObject>
#include <QString>

class BaseDevice;

// The battery life the device library estimates for a set of performance settings, as the
// calculator shows it ("" until one is known).
class BatteryEstimate : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString batteryLife READ batteryLife NOTIFY batteryLifeChanged)

public:
    using QObject::QObject;

    QString batteryLife() const { return m_text; }
    // Asks the device for the estimate of these settings; an empty answer replaces the shown one
    // only with applyEmpty.
    void refresh(BaseDevice *device, int rate, int mode, int rf, int scan, int packet, bool applyEmpty);

signals:
    void batteryLifeChanged();

private:
    QString m_text;
};
