#pragma once
#include "core/qmlpublisher.h"

#include <QPointer>
#include <QQmlContext>

// Publishes as context properties of one QML context, the main scene's root context; once that
// context is gone, publishing does nothing.
class ContextPublisher : public QmlPublisher
{
public:
    explicit ContextPublisher(QQmlContext *context) : m_context(context) {}

    void publish(const QString &name, QObject *object) override;
    void withdraw(const QString &name, QObject *object) override;

private:
    QPointer<QQmlContext> m_context;
};
