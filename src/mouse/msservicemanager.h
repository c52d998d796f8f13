#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

class QQuickView;

// Per-mouse object published as ms_service_manager; it holds the view and the device name for the
// mouse pages that come later and has no behaviour of its own.
class MSServiceManager : public QObject
{
    Q_OBJECT
public:
    MSServiceManager(QQuickView *view, const QString &deviceName, QObject *parent = nullptr);
    ~MSServiceManager() override;

private:
    QPointer<QQuickView> m_view;
    QString m_deviceName;
};
