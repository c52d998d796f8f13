/*
 * Finds out whether a newer version exists and runs the maintenance tool that installs it. There
 * are two sources: a version file downloaded from the service, which sets only the updated flag,
 * and the tool's own check, whose output is parsed and answered by signals. Both the check and the
 * update pass through runTool, which allows one tool at a time and reports a tool that is absent
 * or cannot start. Failures end in reportUpdateFailure, and a successful update starts the program
 * again and quits this one.
 */
#include "softwareupdate.h"

#include "app/releasenotes.h"
#include "app/softwarefiles.h"
#include "core/applog.h"
#include "core/buildconstants.h"
#include "core/configengine.h"
#include "core/setifchanged.h"
#include "core/updatemanager.h"
#include "core/version.h"
#include "platform/os/childprocess.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QXmlStreamReader>

namespace
{
const QString maintenanceToolName = QStringLiteral("ORVANEMaintenanceTool");
}

SoftwareUpdate::SoftwareUpdate(ReleaseNotes *notes, std::function<void(const QString &program)> restart,
                               QObject *parent)
    : QObject(parent), m_notes(notes), m_restart(std::move(restart)), m_updateManager(new UpdateManager())
{
    connect(m_updateManager, &UpdateManager::downloadFinished, this, &SoftwareUpdate::onDownloadVersion);
    // Sets the availability before anyone reads the property; runTool looks again before each run,
    // since the tool may have come or gone meanwhile.
    refreshUpdateTool();
}

SoftwareUpdate::~SoftwareUpdate()
{
    delete m_updateManager;
}

ORVANE_PLAIN_SETTER(SoftwareUpdate, bool, setUpdated, m_updated, updatedChanged)

QString SoftwareUpdate::maintenanceToolPath() const
{
#ifdef Q_OS_WIN
    return ConfigEngine::appDirPath() + QLatin1Char('/') + maintenanceToolName + QStringLiteral(".exe");
#else
    return ConfigEngine::appDirPath() + QLatin1Char('/') + maintenanceToolName;
#endif
}

void SoftwareUpdate::getRemoteSoftwareVersion()
{
    const QString base = SoftwareFiles::serviceBase("SoftwareUpdate::getRemoteSoftwareVersion()");
    if (base.isEmpty())
        return;
    m_downloadTarget = SoftwareFiles::folder() + QStringLiteral("/version.json");
    // The old copy is removed first, so the file read after the download cannot be one left from
    // an earlier check.
    if (!SoftwareFiles::prepareTarget(m_downloadTarget))
        return;
    m_updateManager->downloadFile(base + QStringLiteral("version.json"), m_downloadTarget,
                                  Budget::Input::VersionFile);
}

void SoftwareUpdate::onDownloadVersion(bool state)
{
    if (!state)
        return;
    const QJsonObject file = Engine::readJson(m_downloadTarget).object();
    const QString version = file.value(QStringLiteral("Version")).toString();
    const QString isPush = file.value(QStringLiteral("IsPush")).toString();
    // IsPush has to be the string "1"; a JSON number 1 reads as an empty string and offers
    // nothing. With "1", a remote "1.2.0" against a running "1.1.0" sets the flag, and an equal
    // version clears it.
    setUpdated(isPush == QLatin1String("1") && isNewerVersion(version, QStringLiteral(AppVersion)));
}

bool SoftwareUpdate::isNewerVersion(const QString &remote, const QString &current)
{
    return Version::isNewer(remote, current);
}

bool SoftwareUpdate::refreshUpdateTool()
{
    const QFileInfo tool(maintenanceToolPath());
    const bool available = tool.isFile() && tool.isExecutable();
    if (available != m_updateToolAvailable) {
        m_updateToolAvailable = available;
        emit updateToolAvailableChanged();
    }
    return available;
}

// The reason is stored before failUpdate goes out, so its listeners read the right one. The same
// failure twice in a row emits failUpdate again but no property change.
void SoftwareUpdate::reportUpdateFailure(UpdateFailure failure)
{
    if (m_updateFailure != failure) {
        m_updateFailure = failure;
        emit updateFailureChanged();
    }
    emit failUpdate();
}

void SoftwareUpdate::runTool(const char *caller, const QString &argument, UpdateFailure missing,
                             int timeoutMs, std::function<void(const ChildResult &)> done)
{
    // One tool at a time: a second click waits for the answer of the one that runs.
    if (m_toolRunning)
        return;
    if (!refreshUpdateTool()) {
        qCInfo(lcApp).noquote() << caller << "no maintenance tool at" << maintenanceToolPath();
        reportUpdateFailure(missing);
        return;
    }
    m_toolRunning = true;
    runChild(this, maintenanceToolPath(), {argument}, timeoutMs,
             [this, caller, missing, done = std::move(done)](const ChildResult &result) {
                 // Released before any outcome is handled, so that a listener of the signals below
                 // may start the tool again; otherwise runTool would ignore that call.
                 m_toolRunning = false;
                 if (result.outcome == ChildResult::NotStarted) {
                     qCInfo(lcApp).noquote()
                         << caller << "cannot start the maintenance tool:" << result.error;
                     reportUpdateFailure(missing);
                     return;
                 }
                 done(result);
             });
}

void SoftwareUpdate::checkForUpdates()
{
    // The tool asks its repository over the network: the window goes on while it runs.
    runTool("SoftwareUpdate::checkForUpdates()", QStringLiteral("--checkupdates"), UpdateToolMissing,
            m_checkTimeoutMs, [this](const ChildResult &result) {
                // runTool filters out only a tool that did not start, so a timeout arrives here
                // and is told apart from an answer.
                if (result.outcome == ChildResult::TimedOut) {
                    qCInfo(lcApp).noquote()
                        << "SoftwareUpdate::checkForUpdates() the maintenance tool did not"
                        << "answer within" << m_checkTimeoutMs << "ms";
                    reportUpdateFailure(UpdateToolSilent);
                    return;
                }
                readCheckOutput(result.output);
            });
}

// The output text decides, not the exit code. Network errors are looked for first, because output
// without an update element would otherwise pass as "no new version".
void SoftwareUpdate::readCheckOutput(const QByteArray &output)
{
    // A tool that could not reach its repository knows nothing about updates.
    if (output.contains("Network error") || output.contains("Cannot retrieve remote tree")) {
        qCInfo(lcApp).noquote() << "SoftwareUpdate::checkForUpdates() the maintenance tool failed:"
                                << output.trimmed();
        reportUpdateFailure(UpdateServerUnreachable);
        return;
    }
    if (output.contains("no updates available")) {
        emit noVersion();
        return;
    }

    QString version;
    QXmlStreamReader reader(output);
    // Stops at the first update element and takes its version attribute, so further elements are
    // not looked at. Output that cannot be parsed leaves the version empty and counts as no
    // update.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.hasError())
            break;
        if (reader.isStartElement() && reader.name() == QLatin1String("update")) {
            version = reader.attributes().value(QStringLiteral("version")).toString();
            break;
        }
    }
    if (version.isEmpty()) {
        setUpdated(false);
        emit noVersion();
        return;
    }
    // The notes are optional. When present, they are requested before lowVersion tells the pages
    // about the update.
    if (m_notes)
        m_notes->getRemoteDriverUpdateLog(true);
    setUpdated(true);
    emit lowVersion();
}

void SoftwareUpdate::performUpdate()
{
    runTool("SoftwareUpdate::performUpdate()", QStringLiteral("--updater"), UpdateNotStarted, 0,
            [this](const ChildResult &result) {
                // Only a successful end leads to the restart; a crash or an error code leaves this
                // program running and reports UpdateNotFinished.
                if (!result.succeeded()) {
                    qCInfo(lcApp).noquote() << "SoftwareUpdate::performUpdate() the maintenance tool ended"
                                            << (result.outcome == ChildResult::Crashed
                                                    ? QStringLiteral("by a crash: ") + result.error
                                                    : QStringLiteral("with code %1").arg(result.exitCode));
                    reportUpdateFailure(UpdateNotFinished);
                    return;
                }
                // The program's own path is started again, through the given callback or else as a
                // detached process, which can outlive this one. Quitting comes last, once the
                // start has been requested.
                const QString program = QCoreApplication::applicationFilePath();
                if (m_restart)
                    m_restart(program);
                else
                    QProcess::startDetached(program, {});
                QCoreApplication::quit();
            });
}

void SoftwareUpdate::softwareUpdates()
{
    performUpdate();
}
