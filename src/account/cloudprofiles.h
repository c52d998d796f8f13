#pragma once
#include "account/cloudprofilemodel.h"
#include "core/httpcall.h"

#include <QJsonDocument>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class ConfigConverters;
class LoginState;
class ProfileDeviceState;
class PromptManager;
class ReadDataHandler;

// The cloud profiles of the device shown (configure_Manager.cloud): the list, the upload of the
// device's configuration, the download written back to it, rename and delete, and the progress
// and errors the transfer pop-up shows; every answer comes later, the window never waits for the
// service. Texts stay in the ConfigureManager catalogue context.
class CloudProfiles : public QObject
{
    Q_OBJECT
    Q_PROPERTY(CloudProfileModel *cloudProfileModel READ cloudProfileModel CONSTANT)
    Q_PROPERTY(bool isReadyToRead READ isReadyToRead WRITE setIsReadyToRead NOTIFY isReadyToReadChanged)
    Q_PROPERTY(QString error READ error WRITE setError NOTIFY errorChanged)
public:
    // readDataHandler: whose read and write progress and errors are shown; device: whose profiles.
    CloudProfiles(const LoginState *login, ConfigConverters *converters, ReadDataHandler *readDataHandler,
                  PromptManager *promptManager, const ProfileDeviceState &device, QObject *parent = nullptr);

    CloudProfileModel *cloudProfileModel() const { return m_cloudProfileModel; }
    bool isReadyToRead() const { return m_isReadyToRead; }
    void setIsReadyToRead(bool value);
    QString error() const { return m_error; }
    void setError(const QString &value);
    int cloudDeleteRetries() const { return m_cloudDeleteRetries; }
    // A cloud request, or the reading of its answer, is under way.
    bool isBusy() const { return m_cloudBusy; }

    Q_INVOKABLE void getCloudProfileList();
    Q_INVOKABLE void readDeviceProfile(QString profileName);
    Q_INVOKABLE void downloadConfig(int index);
    Q_INVOKABLE void renameConfig(int index, QString name);
    Q_INVOKABLE void deleteConfig(int index);

signals:
    void isReadyToReadChanged();
    void errorChanged();
    void progressChanged(int progress);
    void errorOccur();

private:
    struct CloudReply {
        bool sent = false; // a request went out
        bool ok = false;   // delivered without a transport error
        QByteArray body;
        QString refusal; // the answer passed its budget: the user's text
    };
    using CloudDone = std::function<void(const CloudReply &reply)>;
    // Sends one request with the callback it must answer.
    using Send = std::function<void(HttpCall::Done answered)>;
    void onCloudConfigSaved();
    void onProfileUploaded(const CloudReply &upload);
    void onCloudProfileList(const CloudReply &reply);
    void onProfileDownloaded(const CloudReply &reply, const QString &folder, const QString &target);
    void downloadFailed(const QString &why);
    void storeDownloadedProfile(const QJsonDocument &document, const QString &folder, const QString &target);
    void onRenamed(const CloudReply &reply, int id, const QString &name);
    void deleteAttempt(int id);
    void onDeleteAnswered(const CloudReply &reply, int id);
    void onWriteProgress(int percent, int writeType);
    // The cloud requests, one at a time; done gets the answer later, or at once (not sent) when the
    // service is not set or another request is still waiting.
    void driverPost(const QString &path, const QByteArray &body, CloudDone done);
    void driverGet(const QString &path, CloudDone done);
    QNetworkRequest driverRequest(const QString &base, const QString &path) const;
    void cloudTransfer(const QString &base, const char *variable, const Send &send, CloudDone done);
    QString windowToken() const;
    static QString cloudTempFolder(const QString &deviceName);
    void showPrompt(const QString &state, const QString &text);

    const LoginState *m_login;
    ConfigConverters *m_converters;
    QPointer<PromptManager> m_promptManager;
    const ProfileDeviceState &m_device;
    CloudProfileModel *m_cloudProfileModel;
    bool m_isReadyToRead = false;
    QString m_error;
    int m_cloudDeleteRetries = 0;
    bool m_cloudBusy = false;
    QString m_uploadName;
};
