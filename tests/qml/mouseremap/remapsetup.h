#pragma once
#include "qmltestsetup.h"

#include <QObject>
#include <QPointer>
#include <QSharedPointer>

class BaseDevice;
class MSRemapManager;
class PromptManager;
class QQuickItem;

// Opens a mouse of a scenario on the simulated library and makes its remap manager, whose key
// list the device answers on the next turn of the event loop, as the task engine does.
class RemapFactory : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~RemapFactory() override;

    // scenario: a file of tests/support/scenarios, or "" for the built-in one.
    Q_INVOKABLE QObject *open(const QString &scenario, const QString &id);
    Q_INVOKABLE void close();
    Q_INVOKABLE int journalCount(const QString &op) const;
    // Takes the press in item's window from whatever holds it, as Qt Quick does when another
    // application takes the focus; false when nothing held it.
    Q_INVOKABLE bool takePressAway(QQuickItem *item) const;

private:
    QSharedPointer<BaseDevice> m_device;
    QPointer<MSRemapManager> m_manager;
    PromptManager *m_prompt = nullptr;
    QString m_id;
};

// The shell's fakes and remapFactory.
class RemapSetup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine);

private:
    QmlTestSetup m_shell;
};
