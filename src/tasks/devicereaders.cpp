// The readers that do more than pass one device reply on.
#include "tasks/readdatahandler.h"

#include "core/devicereply.h"
#include "platform/tolvodevice/basedevice.h"
#include "tasks/taskslog.h"

#include <QDebug>

namespace
{

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

// The station's RF buffer is only usable once it holds this many values.
constexpr int rfBufferMinimum = 8;
constexpr int rfBufferAttempts = 5;
// More is requested than the minimum, so a reply with 8 to 31 values is still accepted.
constexpr int rfBufferRequestSize = 32;
// Counts the reads after the first one, so the address is read up to six times in all.
constexpr int rfAddressRetries = 5;

} // namespace

// Collects the macros one by one and answers with a single list. The first failure ends the run,
// and the macros already read are dropped. With no ids the answer is a successful empty list.
void ReadDataHandler::readMacros(const QVariantMap &request)
{
    if (!m_runDevice)
        return;
    emit readProgressChanged(0, QString());
    const QVariantList ids = request.value(key("MacroIds")).toList();
    QVariantList replies;
    // Counting from 1 makes k the number of macros done, so three ids report 33, 66 and 100.
    for (int k = 1; k <= ids.size(); ++k) {
        const QVariantMap reply = m_runDevice->getMacro(ids.at(k - 1).toInt());
        // Only an explicit failure code counts; a reply without "code" is taken as read.
        if (!DeviceReply::ok(reply, DeviceReply::Success::NotExplicitZero)) {
            emit emitGetMacros(DeviceReply::failure());
            emit readDataError(tr("Failed to read macros"));
            return;
        }
        replies.append(reply);
        emit readProgressChanged(100 * k / ids.size(), QString());
    }
    emit readProgressChanged(100, QString());
    if (!isAnswerable(request))
        return;
    emit emitGetMacros(DeviceReply::successWithList(replies));
}

// Picks the device call by light type and passes the reply on for
// STLightingManager::onGetDgCurLightModel. An unknown type leaves the result empty; with no code
// in it, that slot treats it as a failure.
void ReadDataHandler::readDgCurLightModel(const QVariantMap &request)
{
    if (!m_runDevice)
        return;
    QVariantMap result;
    switch (request.value(key("LightType")).toInt()) {
    case 0:
        result = m_runDevice->getDgCurLightModel();
        break;
    case 1: {
        // The switch reply lacks the mode and on/off state, which only the light mode reply has right.
        const QVariantMap mode = m_runDevice->getDgCurLightModel().value(key("DataMap")).toMap();
        // This reply stays the base, so its code and other fields are kept and only "Mode" and
        // "ONOFF" are replaced.
        result = m_runDevice->getDgLightSwitch();
        QVariantMap data = result.value(key("DataMap")).toMap();
        data.insert(key("Mode"), mode.value(key("Mode")).toInt());
        data.insert(key("ONOFF"), mode.value(key("ONOFF")).toInt());
        // The map taken out above is a copy, so without putting it back the two corrected values
        // would be lost.
        result.insert(key("DataMap"), data);
        break;
    }
    case 2:
        result = m_runDevice->getDgLightMode();
        break;
    default:
        break;
    }
    if (!isAnswerable(request))
        return;
    emit emitGetDgCurLightModel(result);
}

void ReadDataHandler::readMsCrossInfo(const QVariantMap &request)
{
    // Here a missing device is still answered, with an empty map, so the requester hears back.
    if (!m_runDevice) {
        if (isAnswerable(request))
            emit emitGetMsCrossInfoChanged(QVariantMap());
        return;
    }
    QVector<quint32> buffer;
    // Stops at the first buffer that is long enough. If all five attempts fall short, the last one
    // is sent on as it is.
    for (int attempt = 1; attempt <= rfBufferAttempts; ++attempt) {
        buffer = m_runDevice->getDeviceRFBuffer(rfBufferRequestSize);
        if (buffer.size() >= rfBufferMinimum)
            break;
        qCDebug(lcTasks).noquote() << QStringLiteral("getDeviceRFBuffer fail %1").arg(attempt);
    }
    QVariantList rfBuffer;
    for (quint32 value : buffer)
        rfBuffer.append(value);

    QVariantList deviceArray;
    for (qint32 value : m_runDevice->getDeviceArray())
        deviceArray.append(value);

    const int currentId = m_runDevice->getCurrentDeviceId();
    qCDebug(lcTasks).noquote() << QStringLiteral("当前连接的设备ID %1").arg(currentId);

    // An address of 0 is taken as not read yet. If it is still 0 after the retries, dgRF goes out
    // as 0.
    quint32 rf = m_runDevice->getDeviceRF();
    for (int retry = 0; rf == 0 && retry < rfAddressRetries; ++retry) {
        rf = m_runDevice->getDeviceRF();
        if (rf == 0)
            qCDebug(lcTasks).noquote() << QStringLiteral("getDeviceRF fail %1").arg(retry);
    }
    qCDebug(lcTasks).noquote() << QStringLiteral("当前rf地址%1").arg(rf);

    // Checked after the device calls, so it is the state at the time of answering that decides,
    // not that at the start.
    if (!isAnswerable(request))
        return;
    emit emitGetMsCrossInfoChanged({{key("rfBuffer"), rfBuffer},
                                    {key("deviceArray"), deviceArray},
                                    {key("currentID"), currentId},
                                    {key("dgRF"), rf}});
}

// The outcome is told by one of two signals, and the failure signal carries no id, so the refused
// one appears only in the log. A request without "ID" writes 0.
void ReadDataHandler::writeGlobalRTConfigID(const QVariantMap &request)
{
    if (!m_runDevice)
        return;
    const int id = request.value(key("ID")).toInt();
    if (m_runDevice->setGlobalRTConfigID(id)) {
        emit emitSetGlobalRTConfigID();
        return;
    }
    qCCritical(lcTasks).noquote()
        << QStringLiteral("ReadDataHandler::setGlobalRTConfigID refused %1").arg(id);
    emit emitSetGlobalRTConfigIDFailed();
}
