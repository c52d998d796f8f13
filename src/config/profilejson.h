#pragma once
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <QVector>

// Reading stored profiles never fails: a value of the wrong kind reads as its empty form. Shared by
// the keyboard and mouse converters.
namespace profilejson
{

// A whole number within the signed 32-bit range, else 0 (fractions, texts, booleans, null).
int number(const QJsonValue &value);
// A JSON number, else 0.0.
double real(const QJsonValue &value);
bool flag(const QJsonValue &value);
QString text(const QJsonValue &value);
QJsonObject object(const QJsonValue &value);
QJsonArray array(const QJsonValue &value);
// Every element as a number; none is skipped.
QVariantList numberList(const QJsonValue &value);

// The named members of an object as numbers, under the same names.
using Names = QVector<const char *>;
QVariantMap numbers(const QJsonObject &object, const Names &names);
void copyNumbers(QVariantMap &out, const QJsonObject &object, const Names &names);

// One stored macro as the device takes it: "IgnoreDelay", "PlayType", "CycleNumber", "ID", "Name"
// and its object steps in "InfoList".
QVariantMap macro(const QJsonObject &stored);
// The object elements of an array of macros.
QVariantList macroList(const QJsonValue &stored);

inline QString key(const char *name)
{
    return QString::fromLatin1(name);
}

} // namespace profilejson
