/*
 * Sets objects as named properties of a QML context and nulls them again.
 */
#include "app/contextpublisher.h"

void ContextPublisher::publish(const QString &name, QObject *object)
{
    if (m_context)
        m_context->setContextProperty(name, QVariant::fromValue(object));
}

void ContextPublisher::withdraw(const QString &name, QObject *object)
{
    // A different object published since under this name stays.
    if (m_context && m_context->contextProperty(name).value<QObject *>() == object)
        m_context->setContextProperty(name, QVariant::fromValue<QObject *>(nullptr));
}
