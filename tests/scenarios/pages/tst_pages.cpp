#include "owndisplay.h"
#include "pagetour.h"

#include "app/approot.h"
#include "core/promptmanager.h"
#include "device/devicelistmanager.h"
#include "device/devicemodel.h"
#include "testhome.h"
#include "virtualdevicetesting.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

using namespace orvane::test;

// A scenario as a new user meets it: every device it lists is on the home page, and every module
// page and overview of every device opens with no failure toast and no read the device answers
// "unsupported". What a scenario makes fail on purpose it names under "scriptedFailures":
// {"toasts": [texts], "unsupported": ["<device id> <operation>"], "unlisted": [device ids]}.
// A fixture of other tests, whose devices hold only the entries those tests read, says why under
// "partialState": every read of an entry it does not hold fails, so its toasts, notices and
// "unsupported" reads are not checked; its devices must still all be listed, and every page they
// offer must open.
class TestScenarioPages : public QObject
{
    Q_OBJECT

    std::unique_ptr<PageTour> m_tour;
    QJsonObject m_scenario;
    QJsonObject m_scripted;
    bool m_partialState = false;
    QPointer<QObject> m_notice;
    QString m_where;        // the step the window is at, for failure messages
    QStringList m_failures; // "<step>: <what went wrong>"

    bool scripted(const char *kind, const QString &what) const
    {
        return m_scripted.value(QLatin1String(kind)).toArray().contains(what);
    }

    // The scenario's devices the home page shows: never a bare receiver (its mouse has a row of
    // its own) nor an entry without a product id.
    QVector<QJsonObject> showable() const
    {
        QVector<QJsonObject> out;
        for (const QJsonValue &value : m_scenario.value(QStringLiteral("devices")).toArray()) {
            const QJsonObject list = value.toObject().value(QStringLiteral("list")).toObject();
            const QString pid = list.value(QStringLiteral("pid")).toString();
            if (list.value(QStringLiteral("type")).toInt() != 2 && !pid.isEmpty() &&
                pid != QLatin1String("0"))
                out << value.toObject();
        }
        return out;
    }

    // The device calls of the step have stopped: no read waits on the task engine and nothing new
    // reached the library for a while. The window's reads may come after the page is drawn.
    void waitForQuiet() const { m_tour->waitForDevices(400); }

    // The reads of the step that the device answered "unsupported", then a fresh journal.
    void takeUnsupportedReads()
    {
        QStringList seen;
        for (const QJsonObject &line : journalLines()) {
            const QJsonObject result = line.value(QStringLiteral("result")).toObject();
            if (result.value(QStringLiteral("msg")).toString() != QLatin1String("unsupported"))
                continue;
            const QString read = line.value(QStringLiteral("device")).toString() + QLatin1Char(' ') +
                                 line.value("op").toString();
            if (!m_partialState && !scripted("unsupported", read) && !seen.contains(read))
                seen << read;
        }
        for (const QString &read : seen)
            m_failures << m_where + QStringLiteral(": ") + read + QStringLiteral(" answered \"unsupported\"");
        VirtualDevices::clearJournal();
    }

private slots:
    void noticeShown()
    {
        // The notice itself exists only while its holder shows it.
        auto *notice = qvariant_cast<QObject *>(m_notice->property("item"));
        const QString text = notice ? notice->property("m_prompt").toString() : QString();
        if (m_notice->property("visible").toBool() && !m_partialState && !scripted("toasts", text))
            m_failures << m_where + QStringLiteral(": notice \"") + text + QLatin1Char('"');
    }

    void initTestCase()
    {
        const QString file = qEnvironmentVariable("ORVANE_TOUR_SCENARIO");
        QFile f(file.isEmpty() ? builtInScenarioPath() : file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        m_scenario = QJsonDocument::fromJson(f.readAll()).object();
        m_scripted = m_scenario.value(QStringLiteral("scriptedFailures")).toObject();
        m_partialState = m_scripted.contains(QStringLiteral("partialState"));
        m_tour = std::make_unique<PageTour>(file);
        // Toasts are compared as the sources write them.
        m_where = QStringLiteral("start");
        if (showable().isEmpty()) {
            // Nothing for the home page to list: it lists nothing, and there are no pages.
            QVERIFY(!m_tour->start());
            QCOMPARE(m_tour->error(), QStringLiteral("the home page listed no device"));
            QSKIP("the scenario has no device the home page shows");
        }
        QVERIFY2(m_tour->start(), qPrintable(m_tour->error()));
        m_tour->setLanguage(1);
        connect(m_tour->root()->promptManager(), &PromptManager::displayPromptPopup, this,
                [this](const QString &state, const QString &text) {
                    if (state.compare(QLatin1String("error"), Qt::CaseInsensitive) == 0 && !m_partialState &&
                        !scripted("toasts", text))
                        m_failures << m_where + QStringLiteral(": toast \"") + text + QLatin1Char('"');
                });
        // A device that cannot be opened says so in a notice of its own, which the tour closes.
        if (QObject *notice =
                m_tour->window()->contentItem()->findChild<QObject *>(QStringLiteral("initFailedHolder"))) {
            connect(notice, SIGNAL(visibleChanged()), this, SLOT(noticeShown()));
            m_notice = notice;
        }
        waitForQuiet();
        takeUnsupportedReads();
    }

    void everyDeviceIsListed()
    {
        DeviceModel *model = m_tour->root()->deviceListManager()->deviceModel();
        QVERIFY(model);
        QStringList listed;
        for (int row = 0; row < model->rowCount(); ++row)
            listed << model->get(row).value(QStringLiteral("devicePath")).toString();
        QStringList missing;
        for (const QJsonObject &device : showable()) {
            const QString id = device.value(QStringLiteral("id")).toString();
            const QString path = device.value(QStringLiteral("list")).toObject().value("path").toString();
            if (!listed.contains(path) && !scripted("unlisted", id))
                missing << id;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not on the home page: ") + missing.join(", ") +
                                               QStringLiteral(" (listed: ") + listed.join(", ") + ')'));
    }

    void everyPageOpensCleanly()
    {
        m_where = QStringLiteral("opening the devices");
        const QVector<TourStop> stops = m_tour->discover();
        waitForQuiet();
        takeUnsupportedReads();
        int pages = 0;
        for (const TourStop &stop : stops) {
            // The device's own pages; the account and settings overlays belong to no device.
            if (!stop.overlay.isEmpty() && stop.overlay != QLatin1String("overview"))
                continue;
            m_where = stop.name;
            qInfo().noquote() << "page" << stop.name;
            if (!m_tour->visit(stop))
                m_failures << stop.name + QStringLiteral(": ") + m_tour->error();
            waitForQuiet();
            takeUnsupportedReads();
            ++pages;
        }
        QVERIFY(pages > 0);
        // Each once, all of them: the failure message of QtTest would cut a long list short.
        m_failures.removeDuplicates();
        for (const QString &failure : qAsConst(m_failures))
            qCritical().noquote() << failure;
        QVERIFY2(m_failures.isEmpty(),
                 qPrintable(QString::number(m_failures.size()) + QStringLiteral(" failures, listed above")));
    }

    void cleanupTestCase() { m_tour.reset(); }
};

ORVANE_TOUR_MAIN(TestScenarioPages)
#include "tst_pages.moc"
