/*
 * Forwards list operations to a QML object by looking up its functions by name at run time.
 * setModel has to come first, since without a model the calls do nothing and the getters answer
 * null or 0. The model is only watched through a QPointer, never owned.
 */
#include "mqmllistmodel.h"

#include <QAbstractItemModel>

MQmlListModel::MQmlListModel(QObject *parent) : QObject(parent) {}

MQmlListModel *MQmlListModel::setModel(QObject *qmlListModel)
{
    m_model = qmlListModel;
    return this;
}

void MQmlListModel::appendItem(const QVariantMap &item)
{
    // QML functions take and return untyped values, which Qt's meta-object system sees as
    // QVariant. The arguments are therefore wrapped in QVariant, or the lookup by name and
    // argument types would not match.
    if (m_model)
        QMetaObject::invokeMethod(m_model, "appendItem", Q_ARG(QVariant, QVariant(item)));
}

void MQmlListModel::insertItem(int index, const QVariantMap &item)
{
    if (m_model)
        QMetaObject::invokeMethod(m_model, "insertItem", Q_ARG(QVariant, QVariant(index)),
                                  Q_ARG(QVariant, QVariant(item)));
}

void MQmlListModel::setItem(int index, const QVariantMap &item)
{
    if (m_model)
        QMetaObject::invokeMethod(m_model, "setItem", Q_ARG(QVariant, QVariant(index)),
                                  Q_ARG(QVariant, QVariant(item)));
}

QObject *MQmlListModel::getItem(int index)
{
    if (!m_model)
        return nullptr;
    QVariant result;
    // The call fails when the model has no getItem function taking one argument, and that too ends
    // as null.
    if (!QMetaObject::invokeMethod(m_model, "getItem", Q_RETURN_ARG(QVariant, result),
                                   Q_ARG(QVariant, QVariant(index))))
        return nullptr;
    if (QObject *object = result.value<QObject *>())
        return object;
    return result.canConvert<QObject *>() ? qvariant_cast<QObject *>(result) : nullptr;
}

void MQmlListModel::removeItem(int index)
{
    if (m_model)
        QMetaObject::invokeMethod(m_model, "removeItem", Q_ARG(QVariant, QVariant(index)));
}

void MQmlListModel::clear()
{
    if (m_model)
        QMetaObject::invokeMethod(m_model, "clear");
}

int MQmlListModel::count() const
{
    if (!m_model)
        return 0;
    // A C++ or QML list model answers with its row count; another kind of object is asked for its
    // "count" property, and a missing property reads as 0.
    if (auto *model = qobject_cast<QAbstractItemModel *>(m_model))
        return model->rowCount();
    return m_model->property("count").toInt();
}
