#include "app/contextpublisher.h"

void ContextPublisher::publish(const QString &name, QObject *object)
{
    if (m_context)
        m_context->setContextProperty(name, QVariant::fromValue(object));
}
