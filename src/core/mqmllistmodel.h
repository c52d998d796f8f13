#pragma once
#include <QObject>
#include <QPointer>
#include <QVariantMap>

// Fills a QML list model from C++ by calling the model's own QML functions ("appendItem",
// "insertItem", "setItem", "getItem", "removeItem", "clear"). Once the model is gone every call
// does nothing.
class MQmlListModel : public QObject
{
    Q_OBJECT
public:
    explicit MQmlListModel(QObject *parent = nullptr);

    MQmlListModel *setModel(QObject *qmlListModel);

    void appendItem(const QVariantMap &item);
    void insertItem(int index, const QVariantMap &item);
    void setItem(int index, const QVariantMap &item);
    QObject *getItem(int index);
    void removeItem(int index);
    void clear();
    int count() const;

private:
    QPointer<QObject> m_model;
};
