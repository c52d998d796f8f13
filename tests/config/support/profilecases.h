#pragma once
// Helpers of the converter tests: JSON case tables beside each test, profile files in the test home.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtTest>

namespace profilecases
{

// Adds one row per element of <test folder>/<file>, named by its "row", as the column "fixture".
inline void addRows(const char *file)
{
    QFile f(QStringLiteral(ORVANE_TEST_SOURCE_DIR "/") + QString::fromLatin1(file));
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    QJsonParseError error{};
    const QJsonArray rows = QJsonDocument::fromJson(f.readAll(), &error).array();
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    QTest::addColumn<QJsonObject>("fixture");
    for (const QJsonValue &row : rows)
        QTest::newRow(qPrintable(row.toObject().value("row").toString())) << row.toObject();
}

// Sorted, one line: readable in a failed comparison.
inline QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

inline QByteArray compact(const QVariantMap &map)
{
    return compact(QJsonObject::fromVariantMap(map));
}

inline QString configLocation()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

inline QString profilePath(const QString &device, const QString &profile)
{
    return configLocation() + "/configs/" + device + "/" + profile + ".json";
}

inline QString uploadPath(const QString &device, const QString &file)
{
    return configLocation() + "/temp/" + device + "/" + file + "_upload.json";
}

inline bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size() && f.commit();
}

inline bool writeJson(const QString &path, const QJsonObject &object)
{
    return writeFile(path, QJsonDocument(object).toJson());
}

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QJsonObject readJson(const QString &path)
{
    return QJsonDocument::fromJson(readFile(path)).object();
}

} // namespace profilecases
