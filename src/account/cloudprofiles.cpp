/*
 * Lists, uploads, downloads, renames and deletes the cloud profiles of the current device. The
 * requests pass through cloudTransfer(), which lets one wait at a time and hands the outcome to a
 * continuation. An upload goes from reading the device to a local copy, then to the file service,
 * and last to a registration of the path that service returned. A download goes from the stored
 * address through parsing and a local file to the device. The list model is changed only after the
 * service has accepted a request.
 */
#include "account/cloudprofiles.h"

#include "account/accountclient.h"
#include "account/accountlog.h"
#include "account/profiledevicestate.h"

#include "config/configmanager.h"
#include "core/budget.h"
#include "core/deviceconfigengine.h"
#include "core/loginstate.h"
#include "core/offthread.h"
#include "core/promptmanager.h"
#include "core/serviceurls.h"
#include "core/transferaddress.h"
#include "device/configconverters.h"
#include "platform/os/safepath.h"
#include "tasks/readdatahandler.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QSaveFile>

namespace
{
constexpr int kCloudTimeoutMs = 30000;
constexpr int kPromptMs = 3000;
// Counts the first try as well, so a delete is repeated at most twice.
constexpr int kDeleteAttempts = 3;
// This suffix is part of the name registered with the service as well as of the local copy's name.
// The list strips it again for display, so both uses must stay the same.
const QString kUploadSuffix = QStringLiteral("_upload.json");
const QString kDownloadSuffix = QStringLiteral("_download.json");

void applyConvention(QNetworkRequest &request)
{
    AccountClient::applyConvention(request, "application/json;charset=UTF-8");
    request.setRawHeader("lang", "zh");
    static_assert(kCloudTimeoutMs == AccountClient::kRequestTimeoutMs, "the account requests' timeout");
}

// The reply object when the body is one and its "code" is the number 0. A reply without "code"
// is no success: a service that did not say so may not have stored anything.
bool acceptedReply(const QByteArray &body, QJsonObject *object = nullptr)
{
    // {"code": 0} is accepted; {"code": "0"} is not, because it holds a string, and neither is
    // {"code": 200}. On refusal *object stays untouched, so a caller that passed a fresh object
    // finds it empty.
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return false;
    const QJsonValue code = document.object().value(QStringLiteral("code"));
    if (!code.isDouble() || code.toDouble() != 0)
        return false;
    if (object)
        *object = document.object();
    return true;
}

// "2025-01-01T20:00:00.000Z" as the local calendar date "2025/1/1"; "" when it does not parse.
QString localDate(const QString &uploadTime)
{
    const QDateTime time = QDateTime::fromString(uploadTime, Qt::ISODateWithMs);
    // The day can differ from the one in the text: 20:00 UTC is already 04:00 the next day at
    // UTC+8, so the example above would give "2025/1/2" there.
    return time.isValid() ? time.toLocalTime().toString(QStringLiteral("yyyy/M/d")) : QString();
}
} // namespace

CloudProfiles::CloudProfiles(const LoginState *login, ConfigConverters *converters,
                             ReadDataHandler *readDataHandler, PromptManager *promptManager,
                             const ProfileDeviceState &device, QObject *parent)
    : QObject(parent), m_login(login), m_converters(converters), m_promptManager(promptManager),
      m_device(device), m_cloudProfileModel(new CloudProfileModel(this))
{
    // Without a handler nothing is connected, and device transfers then report neither progress
    // nor errors here.
    if (!readDataHandler)
        return;
    connect(readDataHandler, &ReadDataHandler::readProgressChanged, this,
            [this](int percent, const QString &) { emit progressChanged(percent); });
    connect(readDataHandler, &ReadDataHandler::writeProgressChanged, this,
            [this](int percent, const QString &, int writeType) { onWriteProgress(percent, writeType); });
    // The text is stored before errorOccur(), so whoever answers the signal reads the new message.
    // setError() stays silent when the same text comes twice, while errorOccur() is sent each
    // time, so a repeated error is still noticed.
    connect(readDataHandler, &ReadDataHandler::readDataError, this, [this](const QString &message) {
        setError(message);
        emit errorOccur();
    });
    connect(readDataHandler, &ReadDataHandler::writeDataError, this, [this](const QString &message) {
        setError(message);
        emit errorOccur();
    });
}

void CloudProfiles::showPrompt(const QString &state, const QString &text)
{
    if (m_promptManager)
        m_promptManager->showPrompt(state, text, kPromptMs);
}

void CloudProfiles::setIsReadyToRead(bool value)
{
    if (m_isReadyToRead == value)
        return;
    m_isReadyToRead = value;
    emit isReadyToReadChanged();
}

void CloudProfiles::setError(const QString &value)
{
    if (m_error == value)
        return;
    m_error = value;
    emit errorChanged();
}

// Asked anew for each request, so a login or logout takes effect with the next one. Without a
// login state the token is empty.
QString CloudProfiles::windowToken() const
{
    return m_login ? m_login->token() : QString();
}

// The device name is reduced to a single path component before it is joined to the temporary
// folder, so separators in it cannot lead elsewhere. Callers treat an empty result as no usable
// folder.
QString CloudProfiles::cloudTempFolder(const QString &deviceName)
{
    return SafePath::childPath(DeviceConfigEngine::tempFolder(),
                               SafePath::toPlainComponent(deviceName, SafePath::Form::Replaced));
}

// Calls send at once, before returning, or not at all. When the address is empty or another
// request waits, done is called during this call with a reply whose sent and ok are false, so
// callers must be ready for an answer before the next line runs. Otherwise done gets the result
// with sent true.
void CloudProfiles::cloudTransfer(const QString &base, const char *variable, const Send &send, CloudDone done)
{
    if (base.isEmpty()) {
        qCInfo(lcAccount).noquote() << QStringLiteral("ConfigureManager: service unavailable (%1 not set)")
                                           .arg(QLatin1String(variable));
        return done(CloudReply());
    }
    // A second request while one waits would act on rows the first one is about to change.
    if (m_cloudBusy) {
        qCDebug(lcAccount) << "ConfigureManager: a cloud request is still waiting; this one is refused";
        return done(CloudReply());
    }
    // Set before send: if the answer came during that call, setting the flag afterwards would
    // leave it on and block later requests.
    m_cloudBusy = true;
    send([this, done = std::move(done)](const HttpCall::Result &result) {
        // Cleared before done, because continuations start requests of their own: the registration
        // after an upload and the repeated delete would otherwise be refused as a second request.
        m_cloudBusy = false;
        CloudReply reply;
        reply.sent = true;
        reply.ok = result.ok;
        reply.body = result.body;
        reply.refusal = result.refusal;
        done(reply);
    });
}

QNetworkRequest CloudProfiles::driverRequest(const QString &base, const QString &path) const
{
    // Base and path are joined as they stand, so a path such as "v1/driver/config3/get" relies on
    // the base ending in "/".
    QNetworkRequest request(QUrl(base + path));
    applyConvention(request);
    request.setRawHeader("Authorization", QStringLiteral("Bearer %1").arg(windowToken()).toUtf8());
    return request;
}

// The inner function captures by reference. That holds because cloudTransfer() calls it before it
// returns, while base, path and body still exist; it must not be stored for later.
void CloudProfiles::driverPost(const QString &path, const QByteArray &body, CloudDone done)
{
    const QString base = ServiceUrls::base(ServiceUrls::Service::DriverApi);
    cloudTransfer(
        base, ServiceUrls::variableName(ServiceUrls::Service::DriverApi),
        [&](HttpCall::Done answered) {
            HttpCall::post(driverRequest(base, path), body, kCloudTimeoutMs, this, std::move(answered));
        },
        std::move(done));
}

void CloudProfiles::driverGet(const QString &path, CloudDone done)
{
    const QString base = ServiceUrls::base(ServiceUrls::Service::DriverApi);
    cloudTransfer(
        base, ServiceUrls::variableName(ServiceUrls::Service::DriverApi),
        [&](HttpCall::Done answered) {
            HttpCall::get(driverRequest(base, path), kCloudTimeoutMs, this, std::move(answered));
        },
        std::move(done));
}

// --- List ----------------------------------------------------------------------------------------

void CloudProfiles::getCloudProfileList()
{
    // The service groups profiles by configType, which carries the device's name here and in the
    // registration after an upload.
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("configType"), m_device.deviceName()}})
                                .toJson(QJsonDocument::Compact);
    driverPost(QStringLiteral("v1/driver/config3/get"), body,
               [this](const CloudReply &reply) { onCloudProfileList(reply); });
}

void CloudProfiles::onCloudProfileList(const CloudReply &reply)
{
    QJsonObject object;
    const bool accepted = reply.ok && acceptedReply(reply.body, &object);
    const QJsonValue data = object.value(QStringLiteral("data"));
    // One entry that is not an object refuses the whole answer, so the list is never half
    // replaced. An empty array is well formed and simply empties the list.
    bool wellFormed = accepted && data.isArray();
    for (const QJsonValue &entry : data.toArray())
        wellFormed = wellFormed && entry.isObject();
    if (!wellFormed) {
        // A request that was never sent has no answer worth logging; cloudTransfer() has already
        // noted why.
        if (reply.sent)
            qCInfo(lcAccount).noquote()
                << "CloudProfiles::getCloudProfileList() refused:" << QString::fromUtf8(reply.body.left(200));
        showPrompt(QStringLiteral("error"),
                   QCoreApplication::translate("ConfigureManager", "Failed to upload the profile"));
        emit errorOccur();
        return;
    }
    // Cleared only after the checks, so a failed request leaves the rows shown before.
    m_cloudProfileModel->clear();
    for (const QJsonValue &value : data.toArray()) {
        const QJsonObject entry = value.toObject();
        // "FPS_upload.json" appears as "FPS"; a name without the suffix passes unchanged. Missing
        // fields become 0 or empty text instead of dropping the row.
        m_cloudProfileModel->addItem(
            entry.value(QStringLiteral("id")).toInt(), entry.value(QStringLiteral("configType")).toString(),
            entry.value(QStringLiteral("name")).toString().remove(kUploadSuffix, Qt::CaseSensitive),
            localDate(entry.value(QStringLiteral("uploadTime")).toString()),
            entry.value(QStringLiteral("filePath")).toString());
    }
}

// --- Upload --------------------------------------------------------------------------------------

void CloudProfiles::readDeviceProfile(QString profileName)
{
    // Without a converter for the current device there is nothing to read, and the call ends
    // before any state changes.
    ConfigManager *converter = currentConverter(m_converters);
    if (!converter)
        return;
    setIsReadyToRead(true);
    emit progressChanged(0);
    // Kept in a member because the name is needed again after the device read and the file upload,
    // when the profile is registered. An empty name falls back to the device's name, while the
    // converter still receives the name as it was given.
    m_uploadName = profileName.isEmpty() ? m_device.deviceName() : profileName;

    const QString folder = cloudTempFolder(m_device.deviceName());
    const QString old =
        folder.isEmpty()
            ? QString()
            : SafePath::childPath(folder, SafePath::toPlainComponent(m_uploadName, SafePath::Form::Replaced) +
                                              kUploadSuffix);
    if (!old.isEmpty() && QFileInfo(old).isFile())
        QFile::remove(old);

    // One save, one upload step, however often an upload was started before.
    disconnect(converter, &ConfigManager::cloudConfigSaved, this, nullptr);
    // Connected before the read is requested, so a save that finishes during that call is not
    // missed.
    connect(converter, &ConfigManager::cloudConfigSaved, this, &CloudProfiles::onCloudConfigSaved);
    converter->requestReadDeviceData(profileName);
}

// The file is created on the heap because its content is read while the request runs, after this
// method has returned. Once the request is sent it belongs to the multipart; until then this
// method has to delete it.
void CloudProfiles::onCloudConfigSaved()
{
    const QString path = m_converters ? m_converters->profiles().uploadConfigPath() : QString();
    auto *file = new QFile(path);
    if (!file->open(QIODevice::ReadOnly)) {
        qCInfo(lcAccount).noquote() << "ConfigureManager: cannot read the upload copy" << path
                                    << file->errorString();
        delete file;
        showPrompt(QStringLiteral("error"),
                   QCoreApplication::translate("ConfigureManager", "Failed to upload the profile"));
        emit errorOccur();
        return;
    }
    const QString base = ServiceUrls::base(ServiceUrls::Service::File);
    // Tells who owns the file afterwards. cloudTransfer() runs the inner function during the call,
    // so the value is final when the call returns: still false means the request was refused and
    // no multipart took the file.
    bool sent = false;
    cloudTransfer(
        base, ServiceUrls::variableName(ServiceUrls::Service::File),
        [&](HttpCall::Done answered) {
            sent = true;
            auto *multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
            QHttpPart part;
            // The file service reads the token from the part, not from the request.
            part.setRawHeader("Authorization", QStringLiteral("Bearer %1").arg(windowToken()).toUtf8());
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                           QStringLiteral("form-data; name=\"file\"; filename=\"profile.json\""));
            // setBodyDevice() does not take ownership. Making the multipart the file's parent ties
            // their lifetimes, so the open file exists for as long as the body may be read from
            // it.
            part.setBodyDevice(file);
            file->setParent(multiPart);
            multiPart->append(part);
            HttpCall::postMultiPart(QNetworkRequest(QUrl(base + QStringLiteral("v1/file/upload"))), multiPart,
                                    kCloudTimeoutMs, this, std::move(answered));
        },
        [this](const CloudReply &upload) { onProfileUploaded(upload); });
    if (!sent)
        delete file;
}

void CloudProfiles::onProfileUploaded(const CloudReply &upload)
{
    QJsonObject uploaded;
    // Besides code 0, the reply must hold a string at data.filePath. Without that path there is
    // nothing to register, and the upload counts as failed.
    if (!upload.ok || !acceptedReply(upload.body, &uploaded) ||
        !uploaded.value(QStringLiteral("data")).toObject().value(QStringLiteral("filePath")).isString()) {
        qCInfo(lcAccount).noquote() << "ConfigureManager: profile upload failed:"
                                    << QString::fromUtf8(upload.body.left(200));
        showPrompt(QStringLiteral("error"),
                   QCoreApplication::translate("ConfigureManager", "Failed to upload the profile"));
        emit errorOccur();
        return;
    }
    // Links the stored file to the device. A profile uploaded as "FPS" is registered as
    // "FPS_upload.json", from which onCloudProfileList() makes "FPS" again.
    const QJsonObject registration{
        {QStringLiteral("filePath"),
         uploaded.value(QStringLiteral("data")).toObject().value(QStringLiteral("filePath")).toString()},
        {QStringLiteral("configContent"), QString()},
        {QStringLiteral("configType"), m_device.deviceName()},
        {QStringLiteral("name"), m_uploadName + kUploadSuffix}};
    // The success prompt waits for this second answer, because the profile appears in the
    // service's list only through its registration.
    driverPost(QStringLiteral("v1/driver/config3/save"),
               QJsonDocument(registration).toJson(QJsonDocument::Indented),
               [this](const CloudReply &registered) {
                   if (registered.ok && acceptedReply(registered.body)) {
                       showPrompt(QStringLiteral("normal"),
                                  QCoreApplication::translate("ConfigureManager",
                                                              "Succeed to upload the cloud profile path"));
                       return;
                   }
                   qCInfo(lcAccount).noquote() << "ConfigureManager: registering the uploaded profile failed:"
                                               << QString::fromUtf8(registered.body.left(200));
                   showPrompt(QStringLiteral("error"),
                              QCoreApplication::translate("ConfigureManager",
                                                          "Failed to upload the cloud profile path"));
                   emit errorOccur();
               });
}

// --- Download ------------------------------------------------------------------------------------

void CloudProfiles::downloadConfig(int index)
{
    setIsReadyToRead(false);
    emit progressChanged(0);
    // index() gives an invalid index for a row outside the list, so a stale number from the pages
    // ends here.
    const QModelIndex row = m_cloudProfileModel->index(index, 0);
    if (!row.isValid()) {
        downloadFailed(QStringLiteral("no such row"));
        return;
    }
    const QString name = m_cloudProfileModel->data(row, CloudProfileModel::ProfileRole).toString();
    const QString folder = cloudTempFolder(m_device.deviceName());
    // The profile name comes from the service, so it too is reduced to one path component before
    // the suffix is added. An empty target stops the download before a request is made.
    const QString target =
        folder.isEmpty()
            ? QString()
            : SafePath::childPath(folder, SafePath::toPlainComponent(name, SafePath::Form::Replaced) +
                                              kDownloadSuffix);
    if (target.isEmpty()) {
        downloadFailed(QStringLiteral("no safe local name for ") + name);
        return;
    }
    // An earlier download of the same name is removed first, so after a failure no old profile is
    // left under the target's name.
    if (QFileInfo(target).isFile())
        QFile::remove(target);

    // Only a web address: a "file:" or "qrc:" path would hand local files to the device.
    const QUrl address(m_cloudProfileModel->data(row, CloudProfileModel::PathRole).toString());
    if (!TransferAddress::isAcceptable(address)) {
        downloadFailed(QStringLiteral("refused address ") + address.toString());
        return;
    }
    // The stored address is complete in itself. It is passed as the base only so that the check
    // for an empty address has something to look at, and the request goes to it as it stands.
    cloudTransfer(
        address.toString(), "",
        [&](HttpCall::Done answered) {
            // A plain request: the login token and the driver service's headers are not set, since
            // the address comes from a list entry. The budget bounds how much is accepted.
            HttpCall::get(QNetworkRequest(address), kCloudTimeoutMs, this, std::move(answered),
                          Budget::Input::ProfileDownload);
        },
        [this, folder, target](const CloudReply &reply) { onProfileDownloaded(reply, folder, target); });
}

void CloudProfiles::onProfileDownloaded(const CloudReply &reply, const QString &folder, const QString &target)
{
    // Looked at before ok, because an answer over its budget has a text of its own for the user,
    // which the general failure message would hide.
    if (!reply.refusal.isEmpty()) {
        qCInfo(lcAccount).noquote() << "CloudProfiles::downloadConfig() answer over its budget";
        showPrompt(QStringLiteral("error"), reply.refusal);
        emit errorOccur();
        return;
    }
    if (!reply.ok) {
        downloadFailed(QStringLiteral("not delivered"));
        return;
    }
    // Within its budget, and parsed off the window's thread; no other cloud request meanwhile.
    struct Parsed {
        QJsonDocument document;
        Budget::Check check;
    };
    // cloudTransfer() cleared the flag before calling here, so it is set again for the time of the
    // parsing.
    m_cloudBusy = true;
    // The worker gets its own copy of the body and touches no member. Folder and target travel
    // with the second function, as the current device or the rows may have changed by then.
    runOffThread(
        this,
        [body = reply.body] {
            Parsed parsed;
            parsed.document =
                Budget::parseJson(body, Budget::of(Budget::Input::ProfileDownload), &parsed.check);
            return parsed;
        },
        [this, folder, target](const Parsed &parsed) {
            // Cleared before the checks, so none of the returns below leaves cloud requests
            // blocked.
            m_cloudBusy = false;
            // Too large and not JSON are kept apart: the first shows the text of the check, the
            // second the general failure message.
            if (parsed.check.overBudget()) {
                qCInfo(lcAccount).noquote() << "CloudProfiles::downloadConfig()" << parsed.check.logText();
                showPrompt(QStringLiteral("error"), parsed.check.userText());
                emit errorOccur();
                return;
            }
            if (parsed.document.isNull()) {
                downloadFailed(QStringLiteral("not JSON"));
                return;
            }
            storeDownloadedProfile(parsed.document, folder, target);
        });
}

// The reason goes to the log only; the user sees one general message for all of them.
void CloudProfiles::downloadFailed(const QString &why)
{
    qCInfo(lcAccount).noquote() << "CloudProfiles::downloadConfig()" << why;
    showPrompt(QStringLiteral("error"),
               QCoreApplication::translate("ConfigureManager", "Failed to download the profile"));
    emit errorOccur();
}

void CloudProfiles::storeDownloadedProfile(const QJsonDocument &document, const QString &folder,
                                           const QString &target)
{
    if (!QDir().mkpath(folder)) {
        qCInfo(lcAccount).noquote() << "CloudProfiles::downloadConfig() cannot create" << folder;
        emit errorOccur();
        return;
    }
    // QSaveFile writes to a temporary file and puts it in place on commit(), so a failed write
    // leaves no half profile under the target's name. The steps are chained, so commit() is
    // reached only after open and write succeeded.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(document.toJson(QJsonDocument::Indented)) < 0 ||
        !file.commit()) {
        qCInfo(lcAccount).noquote() << "CloudProfiles::downloadConfig() cannot write" << target
                                    << file.errorString();
        emit errorOccur();
        return;
    }
    if (ConfigManager *converter = currentConverter(m_converters)) {
        // Reads the file back, so it must follow the commit. Without a converter the file stays on
        // disk and nothing is sent to a device. No success is shown here: that is left to
        // onWriteProgress(), which waits for 100 percent.
        const QVariantMap map = converter->loadConfig(target);
        emit converter->writeDeviceData(map, 0);
    }
}

void CloudProfiles::onWriteProgress(int percent, int writeType)
{
    // Type 1 is the stored profile's sync when a device opens: not the cloud pop-up's business.
    if (writeType == 1)
        return;
    emit progressChanged(percent);
    if (percent == 100)
        showPrompt(QStringLiteral("normal"),
                   QCoreApplication::translate("ConfigureManager", "Succeed to write the profile of device"));
}

// --- Rename and delete ---------------------------------------------------------------------------

void CloudProfiles::renameConfig(int index, QString name)
{
    const QModelIndex row = m_cloudProfileModel->index(index, 0);
    // An unchanged name sends nothing.
    if (!row.isValid() || m_cloudProfileModel->data(row, CloudProfileModel::ProfileRole).toString() == name)
        return;
    // The id goes with the request instead of the row, because rows can move before the answer
    // arrives.
    const int id = m_cloudProfileModel->data(row, CloudProfileModel::IdRole).toInt();
    const QByteArray body =
        QJsonDocument(QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("name"), name}})
            .toJson(QJsonDocument::Compact);
    // The leading "/" is the service's own path form: the address holds "//v1".
    driverPost(QStringLiteral("/v1/driver/config3/update"), body,
               [this, id, name](const CloudReply &reply) { onRenamed(reply, id, name); });
}

void CloudProfiles::onRenamed(const CloudReply &reply, int id, const QString &name)
{
    if (!reply.ok || !acceptedReply(reply.body)) {
        qCInfo(lcAccount).noquote() << "CloudProfiles::renameConfig() failed:"
                                    << QString::fromUtf8(reply.body.left(200));
        showPrompt(QStringLiteral("error"),
                   QCoreApplication::translate("ConfigureManager", "Failed to rename the profile"));
        return;
    }
    // The list may have been read again while the request waited.
    const int current = m_cloudProfileModel->rowOfId(id);
    // The row may be gone by now. The rename still succeeded at the service, so the prompt is
    // shown either way.
    if (current >= 0)
        m_cloudProfileModel->setData(m_cloudProfileModel->index(current, 0), name,
                                     CloudProfileModel::ProfileRole);
    showPrompt(QStringLiteral("normal"),
               QCoreApplication::translate("ConfigureManager", "Succeed to rename the profile"));
}

void CloudProfiles::deleteConfig(int index)
{
    const QModelIndex row = m_cloudProfileModel->index(index, 0);
    if (!row.isValid())
        return;
    const int id = m_cloudProfileModel->data(row, CloudProfileModel::IdRole).toInt();
    // Starts the count anew for this delete; deleteAttempt() itself must not do so, since the
    // repeats call it too.
    m_cloudDeleteRetries = 0;
    deleteAttempt(id);
}

// One attempt; a request that got no answer is sent again, up to kDeleteAttempts in all.
void CloudProfiles::deleteAttempt(int id)
{
    // The id is part of the path, so id 42 asks for "v1/driver/config3/delete/42".
    driverGet(QStringLiteral("v1/driver/config3/delete/") + QString::number(id),
              [this, id](const CloudReply &reply) { onDeleteAnswered(reply, id); });
}

// Tells three outcomes apart: an accepted answer removes the row, a refusal ends the delete, and
// no answer leads to another attempt until the limit is reached.
void CloudProfiles::onDeleteAnswered(const CloudReply &reply, int id)
{
    if (reply.ok) {
        m_cloudDeleteRetries = 0;
        // A refusal is an answer: asking again would only be refused again.
        if (!acceptedReply(reply.body)) {
            qCInfo(lcAccount).noquote()
                << "CloudProfiles::deleteConfig() refused:" << QString::fromUtf8(reply.body.left(200));
            showPrompt(QStringLiteral("error"),
                       QCoreApplication::translate("ConfigureManager", "Failed to delete the profile"));
            return;
        }
        // Looked up by id at the last moment, since the row number from deleteConfig() may now
        // belong to another profile.
        const int current = m_cloudProfileModel->rowOfId(id);
        if (current >= 0)
            m_cloudProfileModel->removeAtIndex(current);
        showPrompt(QStringLiteral("normal"),
                   QCoreApplication::translate("ConfigureManager", "Succeed to delete the profile"));
        return;
    }
    // A request that was never sent is not repeated: the missing address or the waiting request
    // would refuse it again at once. Otherwise, with three attempts allowed, failures at counts 0
    // and 1 are followed by another try, and the third failure finds the count at 2 and gives up.
    if (!reply.sent || m_cloudDeleteRetries == kDeleteAttempts - 1) {
        m_cloudDeleteRetries = 0;
        qCInfo(lcAccount) << "CloudProfiles::deleteConfig() failed for id" << id;
        showPrompt(QStringLiteral("error"),
                   QCoreApplication::translate("ConfigureManager", "Failed to delete the profile"));
        return;
    }
    // Counted before the new attempt, because that one may be answered during the call and must
    // see the raised number.
    ++m_cloudDeleteRetries;
    deleteAttempt(id);
}
