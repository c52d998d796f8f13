#pragma once

#include <QFile>
#include <QJsonObject>
#include <QJsonValue>
#include <QMutex>
#include <QString>
#include <QVariant>
#include <QVector>

// The record of every call that reached the library: in memory (the most recent lines) and, when
// ORVANE_DEVICE_JOURNAL names a file, appended to that file as JSON lines.
class DeviceJournal
{
public:
    static DeviceJournal &instance();

    void record(const QString &device, const QString &op, const QVariantList &args, const QVariant &result);
    // For operations whose arguments are named rather than positional.
    void recordNamed(const QString &device, const QString &op, const QVariantMap &args,
                     const QVariant &result);

    QVector<QJsonObject> lines() const;
    void clear();

    // "gui" for the application's main thread, else the thread's object name.
    static QString currentThreadName();

private:
    DeviceJournal();
    void append(const QString &device, const QString &op, const QJsonValue &args, const QVariant &result);

    mutable QMutex m_mutex;
    QVector<QJsonObject> m_lines;
    QFile m_file;
};
