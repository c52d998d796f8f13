#pragma once
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// Reads the device library's answers: {"code": ..., "msg": ..., "DataMap" or "DataList": ...}.
// What "code" says differs by operation, so every test of it names its convention.
namespace DeviceReply
{

enum class Success {
    // "code" reads 1; 0, 2 and a missing code fail. The library's own getters (getCurConfig,
    // getFwVersion, getDgFWVersion, getReturnRate, getMousePid, the information reads).
    CodeOne,
    // "code" reads as a number other than 0; 0 and a missing code fail, 2 passes (getConfigInfo,
    // getScreenInfo, the overview's and the station's reads, the key list of a profile read).
    CodeNonZero,
    // Only a "code" that reads 0 fails; a missing code and 2 pass (the task engine's reads).
    NotExplicitZero,
};

bool ok(const QVariantMap &reply, Success success);

// "code" as a number, 0 when missing: for replies whose code names an event rather than a result.
int code(const QVariantMap &reply);

QVariantMap dataMap(const QVariantMap &reply);
QVariantList dataList(const QVariantMap &reply);
QString text(const QVariantMap &map, const char *key);
int number(const QVariantMap &map, const char *key);

// The answers the task engine makes up itself: a failed read, and a read that gathered a list.
QVariantMap failure();
QVariantMap successWithList(const QVariantList &list);

} // namespace DeviceReply
