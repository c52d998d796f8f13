#pragma once
#include "core/httpcall.h"
#include "core/httpdownload.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class PromptManager;
class UrlSchemeHandlers;

// The title bar's AI-assistant control: whether the assistant is installed, opening it through
// its URL scheme, and fetching its latest installer. Installers are saved, never run here.
class AiAssistantManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool installed READ installed WRITE setInstalled NOTIFY installedChanged)
    Q_PROPERTY(int progressValue READ progressValue WRITE setProgressValue NOTIFY progressValueChanged)
    Q_PROPERTY(
        int progressMaxValue READ progressMaxValue WRITE setProgressMaxValue NOTIFY progressMaxValueChanged)
public:
    // handlers: who knows the scheme's program, null counts as "none registered"; prompts: where a
    // failure to open it is shown, may be null.
    AiAssistantManager(std::shared_ptr<UrlSchemeHandlers> handlers, PromptManager *prompts,
                       QObject *parent = nullptr);
    ~AiAssistantManager() override;

    // The control's first read starts the check, so nothing runs for it before the control shows.
    bool installed();
    void setInstalled(bool value);
    int progressValue() const { return m_progressValue; }
    void setProgressValue(int value);
    int progressMaxValue() const { return m_progressMaxValue; }
    void setProgressMaxValue(int value);

    Q_INVOKABLE void openAiAssistant();
    Q_INVOKABLE void downloadAiAssistant();
    Q_INVOKABLE void cancelDownloadAiAssistant();

    // The query's word for a processor architecture text; empty when it has none.
    static QString architectureWord(const QString &architecture);
    // Asks again which program the scheme opens; installedChanged follows the answer, which comes
    // later without waiting on the window's thread.
    void checkInstalled();
    // The latest installer's address, once the service answered; empty on any failure. done does
    // not run when this manager goes first.
    void fetchAiAssistantUrl(const QString &architecture, std::function<void(QString address)> done);

public slots:
    void slot_Progress(qlonglong bytesRead, qlonglong totalBytes);
    void slot_SortFinished();

signals:
    void installedChanged();
    void progressValueChanged();
    void progressMaxValueChanged();
    void downloadError();
    void downloadSuccessed();

private:
    static QString installerAddress(const HttpCall::Result &result);

    bool m_installed = false;
    bool m_checkStarted = false;
    bool m_checking = false;
    bool m_checkAgain = false;
    HttpDownload m_download;
    int m_progressValue = 0;
    int m_progressMaxValue = 0;
    QString m_fileName;
    std::shared_ptr<UrlSchemeHandlers> m_handlers;
    QPointer<PromptManager> m_prompts;
};
