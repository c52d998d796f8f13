#pragma once
// A firmware server for the update machine's tests: the fake web services on 127.0.0.1 serving a
// folder that a test fills with version files, update logs and zips made at run time.

#include "fakeservices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPair>
#include <QTemporaryDir>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace orvane::test
{

using ZipEntries = QList<QPair<QString, QByteArray>>;

// A zip holding the entries as named, without any check of the names.
inline bool makeZip(const QString &path, const ZipEntries &entries)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const auto &entry : entries) {
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(entry.first)))
            return false;
        file.write(entry.second);
        file.close();
    }
    zip.close();
    return zip.getZipError() == 0;
}

class FirmwareServer
{
public:
    FirmwareServer()
    {
        m_services.setRoot(m_root.path());
        m_listening = m_services.listen();
        if (m_listening)
            qputenv("ORVANE_URL_FIRMWARE", m_services.baseUrl().toUtf8());
    }
    ~FirmwareServer() { qunsetenv("ORVANE_URL_FIRMWARE"); }

    bool isListening() const { return m_listening; }
    FakeServices &services() { return m_services; }

    // <root>/TolvoDriver/Firmware/<folder>/<file>
    QString filePath(const QString &folder, const QString &file) const
    {
        return m_root.filePath(QStringLiteral("TolvoDriver/Firmware/") + folder + QLatin1Char('/') + file);
    }

    bool put(const QString &folder, const QString &file, const QByteArray &data)
    {
        const QString path = filePath(folder, file);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
    }

    // A version file with these entries.
    bool publish(const QString &folder, const QJsonArray &entries)
    {
        return put(folder, QStringLiteral("version.json"),
                   QJsonDocument(QJsonObject{{"Device", entries}}).toJson(QJsonDocument::Compact));
    }

    // An archive of one small file, or of the given entries.
    bool archive(const QString &folder, const QString &file,
                 const ZipEntries &entries = {{"part.bin", "firmware"}})
    {
        return makeZip(filePath(folder, file), entries);
    }

    // The paths asked for, in order, each with its query.
    QStringList requested() const
    {
        QStringList out;
        for (const RecordedRequest &r : m_services.requests())
            out.append(r.query.isEmpty() ? r.path : r.path + QLatin1Char('?') + r.query);
        return out;
    }

private:
    QTemporaryDir m_root;
    FakeServices m_services;
    bool m_listening = false;
};

} // namespace orvane::test
