#pragma once
#include <QJsonObject>
#include <QString>
#include <QVariantMap>

// One key of a stored mouse profile as the device entries that restore it; empty for an empty
// profile or a key the mouse profile does not record. The mouse converter's currentConfig.
QVariantMap mouseCurrentConfig(const QJsonObject &profile, const QString &key);
