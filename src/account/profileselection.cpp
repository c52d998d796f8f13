/*
 * Holds the slot list of one device together with the ids, names and indexes that mark a slot as
 * selected, current or default. replaceModel() has to come before rebuild(), which does nothing
 * without a model. The property setters emit their signal only on a real change, so bindings that
 * write back do not loop.
 */
#include "account/profileselection.h"

#include "core/qmlpublisher.h"

ProfileSelection::ProfileSelection(QmlPublisher *publisher, QObject *parent)
    : QObject(parent), m_publisher(publisher)
{
}

void ProfileSelection::setSelectedIndex(int value)
{
    if (m_selectedIndex == value)
        return;
    m_selectedIndex = value;
    emit selectedIndexChanged();
}

void ProfileSelection::setCurConfigName(const QString &value)
{
    if (m_curConfigName == value)
        return;
    m_curConfigName = value;
    emit curConfigNameChanged();
}

void ProfileSelection::setDefaultConfigID(int id)
{
    // The index is looked up before the equal-id return, because a rebuild can move the same id to
    // another row. An id that is not listed gives -1.
    setDefaultIndex(findConfigIndexById(id));
    if (m_defaultConfigID == id)
        return;
    m_defaultConfigID = id;
    emit defaultConfigIDChanged();
}

void ProfileSelection::setDefaultIndex(int value)
{
    if (m_defaultIndex == value)
        return;
    m_defaultIndex = value;
    emit defaultIndexChanged();
}

int ProfileSelection::findConfigIndexById(int id)
{
    if (!m_model)
        return -1;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->idAt(row) == id)
            return row;
    }
    return -1;
}

QString ProfileSelection::nameOfId(int id)
{
    return m_model ? m_model->nameAt(findConfigIndexById(id)) : QString();
}

int ProfileSelection::lowestOtherSlot(int id) const
{
    // -1 means no candidate yet. With ids {1, 2, 3} and id 1 the answer is 2; with only {1} it
    // stays -1.
    int lowest = -1;
    for (int other : m_ids) {
        if (other != id && (lowest == -1 || other < lowest))
            lowest = other;
    }
    return lowest;
}

void ProfileSelection::replaceModel()
{
    ConfigureModel *previous = m_model.data();
    m_model = new ConfigureModel(this);
    if (m_publisher)
        m_publisher->publish(QStringLiteral("deviceConfigModel"), m_model.data());
    if (previous)
        previous->deleteLater();
}

void ProfileSelection::rebuild(const QVariantList &list, bool addTile)
{
    if (!m_model)
        return;
    m_model->clear();
    m_ids.clear();
    // The add tile's id -1 stays out of m_ids, so lowestOtherSlot() never considers it a slot.
    if (addTile)
        m_model->addItem(-1, QStringLiteral(""), -1);
    for (const QVariant &entry : list) {
        const QVariantMap slot = entry.toMap();
        const int id = slot.value(QStringLiteral("ID")).toInt();
        m_ids.insert(id);
        m_model->addItem(id, slot.value(QStringLiteral("Name")).toString(), 0);
    }
}

void ProfileSelection::clear()
{
    setCurConfigName(QStringLiteral(""));
    m_ids.clear();
    if (m_model)
        m_model->clear();
}
