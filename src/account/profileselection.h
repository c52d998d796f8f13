#pragma once
#include "account/configuremodel.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariantList>

class QmlPublisher;

// The on-device slots the profile panel lists (configure_Manager.selection): the published
// deviceConfigModel, the slot ids the device holds, and which slot is current and default.
class ProfileSelection : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(QString curConfigName READ curConfigName WRITE setCurConfigName NOTIFY curConfigNameChanged)
    Q_PROPERTY(
        int defaultConfigID READ defaultConfigID WRITE setDefaultConfigID NOTIFY defaultConfigIDChanged)
    Q_PROPERTY(int defaultIndex READ defaultIndex WRITE setDefaultIndex NOTIFY defaultIndexChanged)
public:
    // publisher: where each device's list is shown as "deviceConfigModel".
    explicit ProfileSelection(QmlPublisher *publisher, QObject *parent = nullptr);

    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int value);
    QString curConfigName() const { return m_curConfigName; }
    void setCurConfigName(const QString &value);
    int defaultConfigID() const { return m_defaultConfigID; }
    void setDefaultConfigID(int id);
    int defaultIndex() const { return m_defaultIndex; }
    void setDefaultIndex(int value);

    ConfigureModel *model() const { return m_model.data(); }
    // The slot ids the device reported or this panel created.
    QSet<int> &ids() { return m_ids; }
    int currentId() const { return m_currentId; }
    void setCurrentId(int id) { m_currentId = id; }

    Q_INVOKABLE int findConfigIndexById(int id);
    QString nameOfId(int id);
    int lowestOtherSlot(int id) const;

    // A fresh list for a newly chosen device; the previous one goes once nothing binds to it.
    void replaceModel();
    // The list as the device reports it, after an add tile when addTile.
    void rebuild(const QVariantList &list, bool addTile);
    void clear();

signals:
    void selectedIndexChanged();
    void curConfigNameChanged();
    void defaultConfigIDChanged();
    void defaultIndexChanged();

private:
    QmlPublisher *m_publisher;
    QPointer<ConfigureModel> m_model;
    QSet<int> m_ids;
    int m_currentId = -1;
    int m_selectedIndex = -1;
    QString m_curConfigName;
    int m_defaultConfigID = -1;
    int m_defaultIndex = -1;
};
