/*
 * Finds out whether a program is registered for the assistant's URL scheme, opens that scheme, and
 * downloads the assistant's installer. A download runs in steps: the processor's word goes into a
 * query, installerAddress reads the address from the answer, m_download fetches it, and
 * slot_SortFinished either deletes the remains or announces success and checks the registration
 * again. The check and the query answer through callbacks, so their results arrive after the call
 * that started them has returned.
 */
#include "account/aiassistantmanager.h"

#include "account/accountlog.h"
#include "core/httpcall.h"
#include "core/promptmanager.h"
#include "core/serviceurls.h"
#include "platform/os/urlschemehandlers.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QSysInfo>
#include <QUrl>

namespace
{
constexpr int kQueryTimeoutMs = 30000;
constexpr int kPromptMs = 3000;
const char kScheme[] = "tolvo-ai-assistant";
const char kOpenAddress[] = "tolvo-ai-assistant://open";
const char kFolder[] = "aiSortware";
} // namespace

AiAssistantManager::AiAssistantManager(std::shared_ptr<UrlSchemeHandlers> handlers, PromptManager *prompts,
                                       QObject *parent)
    : QObject(parent), m_handlers(std::move(handlers)), m_prompts(prompts)
{
    connect(&m_download, &HttpDownload::sig_SaveProcess, this, &AiAssistantManager::slot_Progress);
    connect(&m_download, &HttpDownload::sig_SortFinished, this, &AiAssistantManager::slot_SortFinished);
    connect(&m_download, &HttpDownload::sig_DownloadError, this, &AiAssistantManager::downloadError);
    // A transfer ended for a reason the user can act on (too large, a full disk) says so.
    connect(&m_download, &HttpDownload::sig_DownloadError, this, [this] {
        // m_prompts is a QPointer and turns null when the prompt manager is deleted, so it is
        // tested at each use.
        if (m_prompts && !m_download.errorText().isEmpty())
            m_prompts->showPrompt(QStringLiteral("error"), m_download.errorText(), kPromptMs);
    });
}

// A query still running is a child object: it goes with the manager.
AiAssistantManager::~AiAssistantManager() = default;

// The first call returns the value from before the check, false unless setInstalled changed it;
// the answer arrives with installedChanged. m_checkStarted keeps the re-read that this signal
// causes from starting another check.
bool AiAssistantManager::installed()
{
    if (!m_checkStarted)
        checkInstalled();
    return m_installed;
}

void AiAssistantManager::setInstalled(bool value)
{
    if (m_installed == value)
        return;
    m_installed = value;
    emit installedChanged();
}

// Unlike setInstalled, this signals even when the value stays the same.
void AiAssistantManager::setProgressValue(int value)
{
    m_progressValue = value;
    emit progressValueChanged();
}

void AiAssistantManager::setProgressMaxValue(int value)
{
    m_progressMaxValue = value;
    emit progressMaxValueChanged();
}

// xdg-mime may take its whole time-out on a busy machine: the window's thread never waits for it.
void AiAssistantManager::checkInstalled()
{
    // Set before the early returns, so that without handlers installed() does not come back here
    // on every read.
    m_checkStarted = true;
    if (!m_handlers) {
        setInstalled(false);
        return;
    }
    // The running query may have looked before the change this call is about, so one more follows
    // it. Three calls during one query still lead to a single repeat.
    if (m_checking) {
        m_checkAgain = true;
        return;
    }
    m_checking = true;
    m_handlers->queryHandlerProgram(QLatin1String(kScheme), this, [this](const QString &program) {
        m_checking = false;
        // A registration whose program file no longer exists counts as not installed.
        setInstalled(!program.isEmpty() && QFileInfo(program).isFile());
        if (m_checkAgain) {
            // Both marks are down before the repeat: with m_checking still set, checkInstalled
            // would only ask for another repeat and start no query.
            m_checkAgain = false;
            checkInstalled();
        }
    });
}

void AiAssistantManager::openAiAssistant()
{
    // True says only that the desktop took the request, not that the assistant came up.
    if (QDesktopServices::openUrl(QUrl(QLatin1String(kOpenAddress))))
        return;
    qCInfo(lcAccount) << "AiAssistantManager: the assistant's URL scheme could not be opened";
    if (m_prompts)
        m_prompts->showPrompt(QStringLiteral("error"), tr("Failed to open AI assistant"), kPromptMs);
}

// Matches are exact and case-sensitive except for names beginning with arm. A name outside the
// list, such as riscv64, gives an empty word, and fetchAiAssistantUrl then sends nothing.
QString AiAssistantManager::architectureWord(const QString &architecture)
{
    if (architecture == QLatin1String("x86_64") || architecture == QLatin1String("amd64"))
        return QStringLiteral("x64");
    if (architecture == QLatin1String("i386") || architecture == QLatin1String("i686"))
        return QStringLiteral("x86");
    if (architecture == QLatin1String("aarch64") || architecture.startsWith(QLatin1String("arm")))
        return QStringLiteral("arm64");
    return {};
}

// done runs before this returns when there is no word or no service root, and otherwise from the
// reply. A caller has to cope with both.
void AiAssistantManager::fetchAiAssistantUrl(const QString &architecture, std::function<void(QString)> done)
{
    const QString word = architectureWord(architecture);
    if (word.isEmpty())
        return done(QString());
    const QString base = ServiceUrls::base(ServiceUrls::Service::Ai);
    if (base.isEmpty()) {
        qCInfo(lcAccount) << "AiAssistantManager: service unavailable (ORVANE_URL_AI not set)";
        return done(QString());
    }
    // The root has to end with a slash, since the path is joined to it directly. The time in
    // milliseconds makes the address differ from one query to the next, so a cache that goes by
    // address holds no older answer for it.
    const QString url = base + QStringLiteral("v1/update/latestKadrion/win/") + word + QStringLiteral("?t=") +
                        QString::number(QDateTime::currentMSecsSinceEpoch());
    qCDebug(lcAccount).noquote() << "Final verify URL:" << url;
    QNetworkRequest request{QUrl(url)};
    request.setRawHeader("lang", "zh");
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json;charset=UTF-8");
    // this is the call's context: the reply is dropped once the manager is gone.
    HttpCall::get(request, kQueryTimeoutMs, this,
                  [done](const HttpCall::Result &result) { done(installerAddress(result)); });
}

QString AiAssistantManager::installerAddress(const HttpCall::Result &result)
{
    if (!result.ok) {
        qCDebug(lcAccount).noquote() << "Failed to get AiAssistantUrl. Error:"
                                     << QString::fromUtf8(result.body);
        return {};
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(result.body, &error);
    if (error.error != QJsonParseError::NoError) {
        qCDebug(lcAccount).noquote() << "JSON parse error:" << error.errorString();
        return {};
    }
    // A document that is no object gives an empty one here. Its code then reads as 0, as does a
    // missing code or one sent as text, and the answer is refused below.
    const QJsonObject object = document.object();
    const int code = object.value(QStringLiteral("code")).toInt();
    if (code != 200) {
        qCDebug(lcAccount).noquote() << "Failed to get AiAssistantUrl. code: " << code
                                     << " msg: " << object.value(QStringLiteral("msg")).toString();
        return {};
    }
    qCDebug(lcAccount) << "Successed to get AiAssitantUrl.";
    // A missing "data", or one that is not text, gives an empty string, which downloadAiAssistant
    // treats like any other failure.
    return object.value(QStringLiteral("data")).toString();
}

void AiAssistantManager::downloadAiAssistant()
{
    // An empty address ends the attempt without a signal or a prompt; the reason is only in the
    // log. The callback may use this, because fetchAiAssistantUrl drops it with the manager.
    fetchAiAssistantUrl(QSysInfo::currentCpuArchitecture(), [this](const QString &address) {
        if (address.isEmpty())
            return;
        m_fileName = QUrl::fromUserInput(address).fileName();
        m_download.startDownload(address, QLatin1String(kFolder));
    });
}

void AiAssistantManager::cancelDownloadAiAssistant()
{
    m_download.cancelDownload();
}

void AiAssistantManager::slot_Progress(qlonglong bytesRead, qlonglong totalBytes)
{
    setProgressValue(int(bytesRead));
    setProgressMaxValue(int(totalBytes));
    qCDebug(lcAccount).noquote() << "m_progressValue: " << m_progressValue
                                 << " m_progressMaxValue: " << m_progressMaxValue;
}

void AiAssistantManager::slot_SortFinished()
{
    // The download also reports the end of failed and cancelled transfers.
    if (!m_download.isComplete()) {
        // What an unfinished transfer left on the disk is deleted, and neither downloadSuccessed
        // nor a new check follows.
        QFile::remove(m_download.filePath());
        return;
    }
    emit downloadSuccessed();
    checkInstalled();
    // Downloaded programs are never started on this platform.
    qCInfo(lcAccount).noquote()
        << QStringLiteral("AI assistant installer saved to %1; installers are not run on this platform")
               .arg(m_download.filePath());
}
