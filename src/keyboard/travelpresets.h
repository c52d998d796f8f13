#pragma once

#include "keyboard/travelcalibration.h"

#include <QVariantMap>

class Clock;
class ConfigConverters;

// The global rapid-trigger sets of "Zizivivaz" keyboards: three preset sets and the customised one
// (per-key values, which the travel manager reads). Reads and the set change go through the task
// engine, set values straight to the device.
class TravelPresets : public TravelCalibration
{
    Q_OBJECT
    Q_PROPERTY(
        int globalRTConfigID READ globalRTConfigID WRITE setGlobalRTConfigID NOTIFY globalRTConfigIDChanged)
    Q_PROPERTY(int globalRT0 READ globalRT0 WRITE setGlobalRT0 NOTIFY globalRT0Changed)
    Q_PROPERTY(int globalRT1 READ globalRT1 WRITE setGlobalRT1 NOTIFY globalRT1Changed)
    Q_PROPERTY(int globalRT2 READ globalRT2 WRITE setGlobalRT2 NOTIFY globalRT2Changed)

public:
    TravelPresets(KBServiceManager *service, BaseDevice *device, PromptManager *prompt,
                  ConfigConverters *converters, Clock &clock, QObject *parent = nullptr);

    int globalRTConfigID() const { return m_globalRTConfigID; }
    void setGlobalRTConfigID(int id);
    int globalRT0() const { return m_globalRT[0]; }
    void setGlobalRT0(int value) { setGlobalRT(0, value); }
    int globalRT1() const { return m_globalRT[1]; }
    void setGlobalRT1(int value) { setGlobalRT(1, value); }
    int globalRT2() const { return m_globalRT[2]; }
    void setGlobalRT2(int value) { setGlobalRT(2, value); }
    QVariantMap currentGlobalRTInfo() const { return m_currentGlobalRTInfo; }

    Q_INVOKABLE void writeGlobalRTConfigID(int id);

public slots:
    void onGetGlobalRTConfigID(QVariantMap retMap);
    void onSetGlobalRTConfigID();
    // The device refused the chosen set.
    void onSetGlobalRTConfigIDFailed();
    void onEmitRTChange(QVariantMap map);

signals:
    void globalRTConfigIDChanged();
    void globalRT0Changed();
    void globalRT1Changed();
    void globalRT2Changed();
    void emitGetGlobalRTConfigID();
    void emitSetGlobalRTConfigID(int id);
    void emitInDemoMode();

protected:
    bool isZizivivaz() const;
    bool usesPresets() const;
    void writeToPreset(TravelKeys::Setting setting, const QVariantMap &values);
    void saveProfile(const QString &key, const QVariantMap &value) const;
    // The customised set: the page's defaults, then the keys' own values.
    virtual void readCustomSet() = 0;

    bool m_enterDemoAfterRead = false;

private:
    void applyGlobalId(int id);
    bool writeGlobalRTConfigInfo(int id, const QVariantMap &info);
    void setGlobalRT(int index, int value);

    ConfigConverters *m_converters = nullptr;
    Clock &m_clock;
    QString m_productSeries;
    int m_globalRTConfigID = 0;
    int m_globalRT[3] = {0, 0, 0};
    QVariantMap m_currentGlobalRTInfo;
};
