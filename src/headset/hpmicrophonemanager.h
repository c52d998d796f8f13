/*
 * Declares int properties over cached microphone values, and the calls that exchange them with a
 * device. Writing a property changes the cache and emits its signal but sends nothing; a change
 * meant for the headset goes through the invokable setters. loadInfo() fetches the device's
 * values, and until it has run the properties show the defaults set below.
 */
#pragma once
#include <QObject>
#include <QPointer>

class BaseDevice;

// The microphone of an open ZW5 or ZW1 headset: its switch, noise reduction, the voice changer, the
// input level and monitoring. The headset keeps its switch inverted (1 = muted); micState is 1 for
// "on". Device results are not examined.
class HpMicrophoneManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int ENCState READ ENCState WRITE setENCState NOTIFY ENCStateChanged)
    Q_PROPERTY(int micState READ micState WRITE setMicState NOTIFY micStateChanged)
    Q_PROPERTY(int magicState READ magicState WRITE setMagicState NOTIFY magicStateChanged)
    Q_PROPERTY(int encVal READ encVal WRITE setEncVal NOTIFY encValChanged)
    Q_PROPERTY(int magicType READ magicType WRITE setMagicType NOTIFY magicTypeChanged)
    Q_PROPERTY(int micInputVal READ micInputVal WRITE setMicInputVal NOTIFY micInputValChanged)
    Q_PROPERTY(int micSenVal READ micSenVal WRITE setMicSenVal NOTIFY micSenValChanged)
    Q_PROPERTY(int micSenState READ micSenState WRITE setMicSenState NOTIFY micSenStateChanged)
public:
    explicit HpMicrophoneManager(BaseDevice *device, QObject *parent = nullptr);

    int ENCState() const { return m_ENCState; }
    void setENCState(int value);
    int micState() const { return m_micState; }
    void setMicState(int value);
    int magicState() const { return m_magicState; }
    void setMagicState(int value);
    int encVal() const { return m_encVal; }
    void setEncVal(int value);
    int magicType() const { return m_magicType; }
    void setMagicType(int value);
    int micInputVal() const { return m_micInputVal; }
    void setMicInputVal(int value);
    int micSenVal() const { return m_micSenVal; }
    void setMicSenVal(int value);
    int micSenState() const { return m_micSenState; }
    void setMicSenState(int value);

    Q_INVOKABLE void loadInfo();
    Q_INVOKABLE void setENCStateValue(int v);
    Q_INVOKABLE void setENCIntensityValue(int v);
    // Takes 1 for on, like micState; the inversion for the headset happens inside.
    Q_INVOKABLE void setMicOnOffValue(int v);
    Q_INVOKABLE void setMagicOnOffValue(int v);
    // setMagicType(int) is already the property's setter, so the call that also writes the device
    // needs another name.
    Q_INVOKABLE void writeMagicType(int v);
    // Accepts 0 to 100 and ignores anything else.
    Q_INVOKABLE void setMicInputValue(int v);
    Q_INVOKABLE void setMicSensitivityValue(int v);
    Q_INVOKABLE void setMicSensitivityOnOffValue(int v);

signals:
    void ENCStateChanged();
    void micStateChanged();
    void magicStateChanged();
    void encValChanged();
    void magicTypeChanged();
    void micInputValChanged();
    void micSenValChanged();
    void micSenStateChanged();

private:
    // Does not keep the device alive. It clears itself when the device object is destroyed, and
    // the setters then work on the cached values alone.
    QPointer<BaseDevice> m_device;
    int m_ENCState = 0;
    int m_micState = 0;
    int m_magicState = 0;
    // The defaults are not all zero: a first setMicSenVal(10) emits no signal, while
    // setMicSenVal(0) does.
    int m_micSenVal = 10;
    int m_micSenState = 1;
    int m_encVal = 1;
    int m_micInputVal = 10;
    int m_magicType = 0;
};
