#pragma once

#include <QAtomicInt>
#include <QFile>
#include <QJsonObject>
#include <QJsonValue>
#include <QMutex>
#include <QString>
#include <QVariant>
#include <QVector>

// The record of every call that reached the library, kept only when asked for: with
// ORVANE_DEVICE_JOURNAL naming a file, appended to it as JSON lines and the most recent lines held
// in memory; with setKept(true) (tests) in memory alone. Otherwise nothing is kept.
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
    // Holds lines in memory from now on (true) or no more, unless a journal file is open.
    void setKept(bool kept);

    // "gui" for the application's main thread, else the thread's object name.
    static QString currentThreadName();

private:
    DeviceJournal();
    void append(const QString &device, const QString &op, const QJsonValue &args, const QVariant &result);

    mutable QMutex m_mutex;
    QVector<QJsonObject> m_lines;
    QFile m_file;
    QAtomicInt m_kept; // in-memory lines wanted: read on every call, before the lock
};
