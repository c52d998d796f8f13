#pragma once
#include <QMap>
#include <QObject>
#include <QString>

// Turns a model name reported by a device into the name the user interface shows.
class NameMapping : public QObject
{
    Q_OBJECT
public:
    // market: "0" mainland China, "1" global.
    explicit NameMapping(const QString &market, QObject *parent = nullptr);

    QString mapProductName(const QString &name) const;

private:
    const QString m_market;
    QMap<QString, QString> m_globalNames;
};
