#pragma once
#include <QObject>

#include <memory>

class PointerSettings;

// The system's pointer speed and wheel lines as the parameter page shows and sets them. Setters
// take (value, flag) like the manager's: QML's one-argument call writes to the system, the
// object's own reads pass false and only update the property.
class SystemPointer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int mouseSpeed READ mouseSpeed NOTIFY mouseSpeedChanged)
    Q_PROPERTY(int wheelScrollType READ wheelScrollType NOTIFY wheelScrollTypeChanged)
    Q_PROPERTY(int wheelScrollLine READ wheelScrollLine NOTIFY wheelScrollLineChanged)

public:
    // pointer: null leaves the panels at their defaults and writes nothing.
    explicit SystemPointer(std::shared_ptr<PointerSettings> pointer, QObject *parent = nullptr);
    ~SystemPointer() override;

    int mouseSpeed() const { return m_mouseSpeed; }
    int wheelScrollType() const { return m_wheelScrollType; }
    int wheelScrollLine() const { return m_wheelScrollLine; }

    Q_INVOKABLE void setMouseSpeed(int value, bool flag = true);
    Q_INVOKABLE void setWheelScrollType(int type, bool flag = true);
    Q_INVOKABLE void setWheelScrollLine(int value, bool flag = true);
    // Shows the system's current values; false without a pointer.
    bool read();

signals:
    void mouseSpeedChanged();
    void wheelScrollTypeChanged();
    void wheelScrollLineChanged();
    // The system refused a value; text is for the user.
    void refused(const QString &text);

private:
    std::shared_ptr<PointerSettings> m_pointer;
    int m_mouseSpeed = 0;
    int m_wheelScrollType = 0;
    int m_wheelScrollLine = 1;
};
