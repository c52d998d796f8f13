/*
 * Carries reads and writes by cap index to the service's row model and hands its clicks to plain
 * callbacks. The service is held through a QPointer, so once it is destroyed count() gives 0, the
 * range check in isLive() fails, and reads turn invalid while writes do nothing.
 */
#include "keyboard/keycaps.h"

#include "keyboard/kbservicemanager.h"
#include "keyboard/keycapmodel.h"

KeyCaps::KeyCaps(KBServiceManager *service) : m_service(service) {}

bool KeyCaps::isValid() const
{
    return !m_service.isNull();
}

int KeyCaps::count() const
{
    return m_service ? m_service->caps()->rowCount() : 0;
}

bool KeyCaps::isLive(int index) const
{
    return index >= 0 && index < count();
}

QVariant KeyCaps::value(int index, const char *property) const
{
    if (!isLive(index))
        return QVariant();
    return m_service->caps()->value(index, QString::fromLatin1(property));
}

void KeyCaps::setValue(int index, const char *property, const QVariant &value) const
{
    if (isLive(index))
        m_service->caps()->setValue(index, QString::fromLatin1(property), value);
}

void KeyCaps::setAll(const char *property, const QVariant &value) const
{
    for (int i = 0; i < count(); ++i)
        setValue(i, property, value);
}

void KeyCaps::paint(const KeyColours &colours) const
{
    for (auto it = colours.cbegin(); it != colours.cend(); ++it)
        setValue(it.key(), "keyLightingColor", it.value());
}

QVector<KeyCapName> KeyCaps::names() const
{
    QVector<KeyCapName> out;
    for (int i = 0; i < count(); ++i)
        out.append(KeyCapName{value(i, "name").toString(), value(i, "keyCode").toInt()});
    return out;
}

QList<int> KeyCaps::selection() const
{
    return m_service ? m_service->selection() : QList<int>();
}

void KeyCaps::showOnPage(int displayMode, const QString &state) const
{
    if (!m_service)
        return;
    m_service->setDisplayMode(displayMode);
    for (int i = 0; i < count(); ++i) {
        setValue(i, "state", state);
        // The legend is copied from the cap's own rightBottomText, so the loop goes cap by cap
        // where setAll() would write one value everywhere.
        setValue(i, "centerText", value(i, "rightBottomText"));
    }
}

void KeyCaps::takeClicks(QObject *context, const std::function<void(int index)> &onClick) const
{
    if (!m_service)
        return;
    // Without this, a second call would add a handler beside the first and one click would run
    // both.
    dropClicks();
    // The connection ends with context, so context must not outlive what onClick captures.
    QObject::connect(m_service, &KBServiceManager::keyClicked, context,
                     [onClick](int index) { onClick(index); });
}

void KeyCaps::dropClicks() const
{
    if (!m_service)
        return;
    // A null receiver and slot match connections made elsewhere too, not just those from
    // takeClicks().
    QObject::disconnect(m_service, &KBServiceManager::keyClicked, nullptr, nullptr);
    QObject::disconnect(m_service, &KBServiceManager::deviceKeyClicked, nullptr, nullptr);
}
