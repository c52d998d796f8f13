/*
 * Holds a device name and a guarded view pointer, which becomes null once the view is destroyed.
 */
#include "mouse/msservicemanager.h"

#include <QQuickView>

MSServiceManager::MSServiceManager(QQuickView *view, const QString &deviceName, QObject *parent)
    : QObject(parent), m_view(view), m_deviceName(deviceName)
{
}

MSServiceManager::~MSServiceManager() = default;
