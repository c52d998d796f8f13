#pragma once
#include "device/devicemodel.h"
#include "qmltestsetup.h"

#include <QObject>
#include <QVariantMap>

// Rows of a real device model that a test fills: rowsUnderTest.
class TestRows : public QObject
{
    Q_OBJECT
    Q_PROPERTY(DeviceModel *model READ model CONSTANT)
public:
    using QObject::QObject;
    DeviceModel *model() { return &m_model; }

    // Keys as DeviceModel::get answers them; missing ones keep the record's defaults.
    Q_INVOKABLE void add(const QVariantMap &row);
    Q_INVOKABLE void clear() { m_model.clear(); }
    Q_INVOKABLE void setBattery(int row, const QString &value, int status);

private:
    DeviceModel m_model;
};

// The shell's fakes, every per-type manager name as null, a session object (sessionUnderTest)
// without devices and the rows.
class PageSetup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine);

private:
    QmlTestSetup m_shell;
};
