/*
 * Runs a thread that looks at the window in front and signals which game or program it belongs to.
 * Each pass of run takes the active window, skips it if it was the last one examined, tries its
 * title against the known games and otherwise resolves process and file to a name. m_lastReported
 * holds the last title or name sent, whichever came last, so a game is reported again after
 * another program was. The icon functions are static and take no part in the watching.
 */
#include "account/appgamemanager.h"

#include "account/accountlog.h"
#include "core/clock.h"
#include "platform/os/foregroundwindowsource.h"

#include <QFileIconProvider>
#include <QFileInfo>

AppGameManager::AppGameManager(std::shared_ptr<ForegroundWindowSource> source, Clock &clock, QObject *parent)
    : QThread(parent), m_source(std::move(source)), m_clock(clock)
{
    // Settled once for the object's life. run returns at once when it is false, so the loop never
    // meets a null source.
    m_trackingAvailable = m_source && m_source->available();
    if (!m_trackingAvailable)
        qCInfo(lcAccount) << "Foreground application tracking is not available in this session; profiles "
                             "will not switch by application";
}

AppGameManager::~AppGameManager()
{
    // The flag goes down before the wake: a thread woken earlier could find it still up and go
    // back to waiting, and wait() would not return.
    m_running = false;
    if (m_source)
        m_source->wake();
    wait();
}

bool AppGameManager::isTrackedTitle(const QString &title)
{
    const QString t = title.trimmed();
    static const QStringList equal{QStringLiteral("VALORANT"), QStringLiteral("无畏契约登录器"),
                                   QStringLiteral("诛仙世界"), QStringLiteral("诛仙世界启动器 更新"),
                                   QStringLiteral("ZhuxianClient")};
    static const QStringList contained{
        QStringLiteral("逆水寒"),         QStringLiteral("League of Legends"), QStringLiteral("英雄联盟"),
        QStringLiteral("崩坏：星穹铁道"), QStringLiteral("Honkai: Star Rail"), QStringLiteral("星穹铁道")};
    // Whole titles here, parts of titles below: "VALORANT Tracker" is no match, "League of Legends
    // (TM) Client" is one.
    if (equal.contains(t))
        return true;
    for (const QString &part : contained) {
        if (t.contains(part))
            return true;
    }
    return false;
}

void AppGameManager::pause()
{
    // A false answer means the source did not wait for a change, so the interval is slept instead;
    // without it run would spin. m_running is read again to skip that sleep during shutdown.
    if (!m_source->waitForChange() && m_running)
        m_clock.sleepFor(m_passIntervalMs.load());
}

void AppGameManager::run()
{
    if (!m_trackingAvailable)
        return;
    quint64 examined = 0;
    while (m_running) {
        const quint64 window = m_source->activeWindow();
        if (window == 0 || window == examined) {
            pause();
            continue;
        }
        const QString title = m_source->title(window);
        // Product names live in Windows version resources; programs here have none.
        const QString product = QStringLiteral("");
        if (isTrackedTitle(title)) {
            // A browser tab about the game is not the game.
            if (title.contains(QLatin1String("Edge")) || title.contains(QLatin1String("Chrome"))) {
                // Marks the window as seen, so the next pass pauses on it; otherwise this continue
                // would loop without a rest.
                examined = window;
                continue;
            }
            if (title != m_lastReported) {
                m_lastReported = title;
                emit sendTitle(title);
            }
        } else if (const qint64 pid = m_source->pid(window)) {
            const QString path = m_source->imagePath(pid);
            if (path.isEmpty()) {
                // The program cannot be read: report by the title, with no name.
                if (title != m_lastReported) {
                    m_lastReported = title;
                    emit sendPath(QStringLiteral(""), product);
                }
            } else {
                // baseName() stops at the first dot: /opt/game/game.bin.x86_64 is reported as
                // game.
                const QString name = QFileInfo(path).baseName();
                if (name != m_lastReported) {
                    m_lastReported = name;
                    emit sendPath(name, product);
                }
            }
        }
        pause();
        examined = window;
    }
    exit(0);
}

QString AppGameManager::cleanIconPath(const QString &path)
{
    QString cleaned = path;
    // A lone quote both starts and ends the text; the size test leaves it as it is.
    // "/opt/app/icon.png,0" in quotes loses them here and ",0" below.
    if (cleaned.size() >= 2 && cleaned.startsWith(QLatin1Char('"')) && cleaned.endsWith(QLatin1Char('"')))
        cleaned = cleaned.mid(1, cleaned.size() - 2);
    const int comma = cleaned.indexOf(QLatin1Char(','));
    if (comma >= 0)
        cleaned.truncate(comma);
    return cleaned;
}

QIcon AppGameManager::getFileIcon(const QString &path)
{
    const QString cleaned = cleanIconPath(path);
    QIcon icon = QFileIconProvider().icon(QFileInfo(cleaned));
    if (icon.isNull())
        qCInfo(lcAccount) << "Failed to get icon for" << cleaned;
    return icon;
}
