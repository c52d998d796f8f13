#include "keyboard/keycaps.h"

#include "keyboard/kbservicemanager.h"

#include <QQuickItem>

KeyCaps::KeyCaps(KBServiceManager *service) : m_service(service) {}

bool KeyCaps::isValid() const
{
    return !m_service.isNull();
}

int KeyCaps::count() const
{
    return m_service ? m_service->keyItems().size() : 0;
}

bool KeyCaps::isLive(int index) const
{
    if (!m_service || index < 0)
        return false;
    const auto items = m_service->keyItems();
    return index < items.size() && items.at(index);
}

QVariant KeyCaps::value(int index, const char *property) const
{
    if (!isLive(index))
        return QVariant();
    return m_service->keyItems().at(index)->property(property);
}

void KeyCaps::setValue(int index, const char *property, const QVariant &value) const
{
    if (isLive(index))
        m_service->keyItems().at(index)->setProperty(property, value);
}

void KeyCaps::setAll(const char *property, const QVariant &value) const
{
    if (!m_service)
        return;
    for (const QPointer<QQuickItem> &item : m_service->keyItems()) {
        if (item)
            item->setProperty(property, value);
    }
}

void KeyCaps::paint(const KeyColours &colours) const
{
    if (m_service)
        paint(m_service->keyItems(), colours);
}

void KeyCaps::paint(const QList<QPointer<QQuickItem>> &items, const KeyColours &colours)
{
    for (auto it = colours.cbegin(); it != colours.cend(); ++it) {
        if (it.key() >= 0 && it.key() < items.size() && items.at(it.key()))
            items.at(it.key())->setProperty("keyLightingColor", it.value());
    }
}

QVector<KeyCapName> KeyCaps::names() const
{
    QVector<KeyCapName> out;
    if (!m_service)
        return out;
    for (const QPointer<QQuickItem> &item : m_service->keyItems()) {
        if (item)
            out.append(KeyCapName{item->property("name").toString(), item->property("keyCode").toInt()});
        else
            out.append(KeyCapName());
    }
    return out;
}

QList<int> KeyCaps::selection() const
{
    QList<int> out;
    if (!m_service)
        return out;
    const auto items = m_service->keyItems();
    for (const QPointer<QQuickItem> &item : m_service->selectedKeyItems())
        out.append(item ? items.indexOf(item) : -1);
    return out;
}

void KeyCaps::showOnPage(int displayMode, int pageIndex, QQuickItem *holder, const QString &state) const
{
    if (!m_service)
        return;
    m_service->setDisplayMode(displayMode);
    if (QQuickItem *pane = m_service->topPane()) {
        pane->setParentItem(holder);
        pane->setProperty("pageIndex", pageIndex);
    }
    for (const QPointer<QQuickItem> &item : m_service->keyItems()) {
        if (!item)
            continue;
        item->setProperty("state", state);
        item->setProperty("centerText", item->property("rightBottomText"));
    }
}

void KeyCaps::takeClicks(QObject *context, const std::function<void(int index)> &onClick) const
{
    if (!m_service)
        return;
    dropClicks();
    KBServiceManager *service = m_service;
    QObject::connect(service, &KBServiceManager::deviceKeyClicked, context,
                     [service, onClick](QQuickItem *item) {
                         const int index = item ? service->keyItems().indexOf(item) : -1;
                         if (index >= 0)
                             onClick(index);
                     });
}

void KeyCaps::dropClicks() const
{
    if (m_service)
        QObject::disconnect(m_service, &KBServiceManager::deviceKeyClicked, nullptr, nullptr);
}
