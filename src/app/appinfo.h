#pragma once
#include <QObject>
#include <QString>

// What the pages show of the running program: its version, build and edition, and the edition's
// icon. Fixed for the program's life.
class AppInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentVersion READ currentVersion CONSTANT)
    Q_PROPERTY(QString versionType READ versionType CONSTANT)
    Q_PROPERTY(QString buildTime READ buildTime CONSTANT)
    Q_PROPERTY(QString productSeries READ productSeries CONSTANT)
    Q_PROPERTY(QString appIcon READ appIcon CONSTANT)

public:
    explicit AppInfo(QObject *parent = nullptr);

    QString currentVersion() const;
    QString versionType() const;
    // The build date as yyyyMMdd.
    QString buildTime() const;
    QString productSeries() const;
    QString appIcon() const { return appIconFor(productSeries()); }

    // The application icon of an edition.
    static QString appIconFor(const QString &edition);
};
