/*
 * Fetches the release notes as JSON and turns them into texts for the pages, keeping the newest
 * entry in a local record. A request notes its target and kind; when the download ends,
 * onDownloadFinished uses them either to store the latest entry or to emit one fragment of markup
 * per entry. readMajorUpdateRecord later fills the welcome page from the record and decides
 * whether to show it. The record's Displayed flag links the two halves: a fetch carries it over
 * for an unchanged version, and setDisplayed sets it.
 */
#include "releasenotes.h"

#include "platform/os/atomicfile.h"

#include "app/mquickview.h"
#include "app/softwarefiles.h"
#include "core/applog.h"
#include "core/buildconstants.h"
#include "core/configengine.h"
#include "core/languagemanager.h"
#include "core/setifchanged.h"
#include "core/updatemanager.h"
#include "core/version.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

namespace
{
const QString chineseName = QStringLiteral("中文(简体)");
const QString japaneseName = QStringLiteral("日本語");

// Marks each line: "a\nb" becomes "• a\n• b", while an empty text still yields a lone bullet. The
// text is taken by value because replace changes it in place.
QString bulleted(QString text)
{
    return QStringLiteral("• ") + text.replace(QLatin1Char('\n'), QStringLiteral("\n• "));
}

QString recordPath()
{
    return SoftwareFiles::folder() + QStringLiteral("/major_updates_log.json");
}

// A missing file, key or entry ends as an empty object, since at(0) on an empty array gives an
// undefined value; callers need no check of their own.
QJsonObject firstPackage(const QJsonObject &file)
{
    return file.value(QStringLiteral("Package")).toArray().at(0).toObject();
}
} // namespace

ReleaseNotes::ReleaseNotes(MQuickView *view, LanguageManager *languageManager, QObject *parent)
    : QObject(parent), m_view(view), m_languageManager(languageManager), m_updateManager(new UpdateManager())
{
    connect(m_updateManager, &UpdateManager::downloadFinished, this, &ReleaseNotes::onDownloadFinished);
}

ReleaseNotes::~ReleaseNotes()
{
    delete m_updateManager;
}

ORVANE_PLAIN_SETTER(ReleaseNotes, const QString &, setSoftwareVersion, m_softwareVersion,
                    softwareVersionChanged)
ORVANE_PLAIN_SETTER(ReleaseNotes, const QString &, setLatestUpdateLog, m_latestUpdateLog,
                    latestUpdateLogChanged)
ORVANE_PLAIN_SETTER(ReleaseNotes, bool, setWelcomePageVisible, m_welcomePageVisible,
                    welcomePageVisibleChanged)

QString ReleaseNotes::languageName() const
{
    // Without a language manager the empty name matches neither constant above, so the notes come
    // out in English.
    return m_languageManager ? m_languageManager->optLanguageName() : QString();
}

void ReleaseNotes::getRemoteDriverUpdateLog(bool onlyLatest)
{
    const QString base = SoftwareFiles::serviceBase("ReleaseNotes::getRemoteDriverUpdateLog()");
    if (base.isEmpty())
        return;
    m_downloadTarget = SoftwareFiles::folder() + QStringLiteral("/software_update_log.json");
    if (!SoftwareFiles::prepareTarget(m_downloadTarget))
        return;
    m_downloadKind = onlyLatest ? LatestUpdateLog : UpdateLog;
    // The target and kind are set before this call because onDownloadFinished reads both. The time
    // in the query changes the address every second, so a cache keyed on the full address does not
    // answer with an older copy.
    m_updateManager->downloadFile(base + QStringLiteral("software_update_log.json?key=") +
                                      QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")),
                                  m_downloadTarget, Budget::Input::VersionFile);
}

// The suffix picks the field: an empty one reads DescriptionEn, "_2" reads DescriptionEn_2.
// Chinese has no fallback, so an absent text there comes back empty.
QString ReleaseNotes::describe(const QJsonObject &entry, const QString &suffix) const
{
    const QString language = languageName();
    if (language == chineseName)
        return entry.value(QStringLiteral("DescriptionZh") + suffix).toString();
    // An absent Japanese text falls back to English; an empty one does not.
    if (language == japaneseName && entry.contains(QStringLiteral("DescriptionJa") + suffix))
        return entry.value(QStringLiteral("DescriptionJa") + suffix).toString();
    return entry.value(QStringLiteral("DescriptionEn") + suffix).toString();
}

void ReleaseNotes::onDownloadFinished(bool state)
{
    if (!state)
        return;
    if (m_downloadKind == LatestUpdateLog) {
        takeLatestUpdateLog();
    } else if (m_downloadKind == UpdateLog) {
        const QJsonArray packages =
            Engine::readJson(m_downloadTarget).object().value(QStringLiteral("Package")).toArray();
        for (const QJsonValue &entry : packages)
            emit driverUpdateLogAppended(releaseNoteFragment(entry.toObject()));
    }
}

void ReleaseNotes::takeLatestUpdateLog()
{
    const QJsonArray packages =
        Engine::readJson(m_downloadTarget).object().value(QStringLiteral("Package")).toArray();
    QJsonObject entry;
    if (!packages.isEmpty()) {
        entry = packages.first().toObject();
        setSoftwareVersion(entry.value(QStringLiteral("Version")).toString());
        setLatestUpdateLog(bulleted(describe(entry, QString())));
    }
    // Notes fetched again for the same version keep the welcome page from showing twice.
    const QJsonObject previous = firstPackage(Engine::readJson(recordPath()).object());
    // The old record has to be read before it is overwritten below. With "V1.2.0" recorded as
    // displayed, fetching "V1.2.0" again keeps true, while "V1.3.0" starts at false. The test for
    // an empty list matters because two missing versions would compare equal.
    const bool shown = !packages.isEmpty() &&
                       previous.value(QStringLiteral("Version")) == entry.value(QStringLiteral("Version")) &&
                       previous.value(QStringLiteral("Displayed")).toBool();
    entry.insert(QStringLiteral("Displayed"), shown);
    if (!writeMajorUpdateRecord(QJsonObject{{QStringLiteral("Package"), QJsonArray{entry}}}))
        qCDebug(lcApp) << "[Error]ReleaseNotes::takeLatestUpdateLog(): Failed to open target file.";
}

// Builds one log entry as rich text: version and bracketed date in a scaled span, then the
// bulleted description. Line breaks become br tags only at the very end, which covers those in the
// server texts as well as those added here.
QString ReleaseNotes::releaseNoteFragment(const QJsonObject &entry) const
{
    // Server texts are escaped before they meet the markup.
    const auto text = [&entry](const QString &key) { return entry.value(key).toString().toHtmlEscaped(); };
    const QString language = languageName();
    // Translated in the context the catalogues keep these brackets under.
    const QString head = QCoreApplication::translate("ConfigSetManager", "（") +
                         text(QStringLiteral("Date")) +
                         QCoreApplication::translate("ConfigSetManager", "）") + QStringLiteral("\n\n");

    QString body;
    if (language == chineseName ||
        (language == japaneseName && entry.contains(QStringLiteral("DescriptionJa")))) {
        body = QStringLiteral("<span style='color: #9A9EA6 ;'>") +
               bulleted(describe(entry, QString()).toHtmlEscaped()) + QStringLiteral("\n\n </span>");
    } else {
        body = bulleted(text(QStringLiteral("DescriptionEn"))) + QStringLiteral("\n\n");
    }

    bool ok = false;
    // When there is no view, or its property is not a number, ok stays false and the scale is 1. A
    // scale of 1.25 gives 14 * 1.25 = 17.5, written as "17.5px".
    double scale = m_view ? m_view->property("scale").toDouble(&ok) : 1.0;
    if (!ok)
        scale = 1.0;
    const QString size = QString::number(14.0 * scale, 'g', 6);
    QString fragment = QStringLiteral("<span style=\"font-size: ") + size + QStringLiteral("px;\">") +
                       text(QStringLiteral("Version")) + head + QStringLiteral("</span>") + body;
    return fragment.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

// The list is cleared before the request, so entries of an earlier opening do not pile up and new
// ones are not wiped.
void ReleaseNotes::openDriverUpdateLogPopup()
{
    emit driverUpdateLogCleared();
    getRemoteDriverUpdateLog(false);
    emit driverUpdateLogPopupOpened();
}

void ReleaseNotes::readMajorUpdateRecord()
{
    const QJsonArray packages =
        Engine::readJson(recordPath()).object().value(QStringLiteral("Package")).toArray();
    // The list was read before this fetch, so an empty one still returns just below; the fetched
    // notes count only when the record is read again.
    if (QStringLiteral(AppVersion) == QLatin1String("1.1.0") && packages.isEmpty())
        getRemoteDriverUpdateLog(true);
    if (packages.isEmpty())
        return;
    const QJsonObject entry = packages.first().toObject();
    setSoftwareVersion(entry.value(QStringLiteral("Version")).toString().remove(QLatin1Char('V')));
    WelcomeTexts welcome;
    welcome.date = entry.value(QStringLiteral("Date")).toString().replace(QLatin1Char('-'), QLatin1Char('/'));
    for (int i = 0; i < 3; ++i)
        welcome.content[i] = bulleted(describe(entry, QStringLiteral("_%1").arg(i + 1)));
    // The three texts and the date share one change signal, so it is emitted once, and only if at
    // least one of them differs.
    if (welcome.date != m_welcome.date || welcome.content[0] != m_welcome.content[0] ||
        welcome.content[1] != m_welcome.content[1] || welcome.content[2] != m_welcome.content[2]) {
        m_welcome = welcome;
        emit welcomeTextsChanged();
    }
    if (welcomePageOwed(entry))
        setWelcomePageVisible(true);
}

// Displayed must be present and false: a record without the flag owes nothing, which a plain
// toBool() would not tell apart. Neither version being newer than the other means they are equal,
// so "V1.2.0" matches a running "1.2.0". The empty check is needed because a comparison with an
// empty version also answers "not newer".
bool ReleaseNotes::welcomePageOwed(const QJsonObject &entry) const
{
    if (!entry.value(QStringLiteral("MajorUpdatesIncluded")).toBool() ||
        entry.value(QStringLiteral("Displayed")) != QJsonValue(false))
        return false;
    // The notes of a version not yet installed (fetched by an update check) welcome nobody yet.
    const QString version = entry.value(QStringLiteral("Version")).toString().remove(QLatin1Char('V'));
    const QString running = QStringLiteral(AppVersion);
    return !version.isEmpty() && !Version::isNewer(version, running) && !Version::isNewer(running, version);
}

void ReleaseNotes::setDisplayed()
{
    QJsonObject record = Engine::readJson(recordPath()).object();
    QJsonArray packages = record.value(QStringLiteral("Package")).toArray();
    if (!packages.isEmpty()) {
        // JSON values are copies, so the changed entry has to be put back into the array and the
        // array into the record. Further entries and keys stay as they were.
        QJsonObject entry = packages.first().toObject();
        entry.insert(QStringLiteral("Displayed"), true);
        packages.replace(0, entry);
        record.insert(QStringLiteral("Package"), packages);
    }
    if (!writeMajorUpdateRecord(record))
        qCDebug(lcApp) << "[Error]ReleaseNotes::setDisplayed(): Failed to open target file.";
}

bool ReleaseNotes::writeMajorUpdateRecord(const QJsonObject &record)
{
    QDir().mkpath(SoftwareFiles::folder());
    AtomicFile::Error error;
    if (AtomicFile::write(recordPath(), QJsonDocument(record).toJson(QJsonDocument::Indented), &error))
        return true;
    qCCritical(lcApp).noquote() << "ReleaseNotes: cannot write" << recordPath() << "-" << error.text;
    return false;
}
