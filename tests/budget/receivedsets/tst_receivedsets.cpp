// File sets from a peer that arrive together: each is fetched only when the room it announces is still
// free after what the fetches under way hold, so together they cannot fill the disk. The cache is a
// tmpfs of the test's own; the sets come from an address where nobody serves them, so every fetch runs
// until its file falls silent.
#include "budgetprobe.h"
#include "mountnamespace.h"
#include "testhome.h"

#include "core/budget.h"
#include "lan/network/lankeyring.h"
#include "lan/sharing/kclipboardsetfolder.h"
#include "lan/sharing/kcloudclipboardrules.h"
#include "lan/sharing/koleclipboarddll4qt.h"

#include <QDir>
#include <QSignalSpy>

#include <memory>

namespace
{
constexpr qint64 MiB = 1024 * 1024;

KClipboardFiles setOf(qint64 bytes, const QString &name)
{
    KFileInfo entry;
    entry.basePath = QStringLiteral("/peer");
    entry.fileName = name;
    entry.findData.nFileSizeHigh = quint32(quint64(bytes) >> 32);
    entry.findData.nFileSizeLow = quint32(quint64(bytes) & 0xffffffffu);
    return {QStringLiteral("/peer"), {entry}};
}

QStringList texts(const QSignalSpy &spy)
{
    QStringList out;
    for (const QList<QVariant> &args : spy)
        out << args.at(0).toString();
    return out;
}
} // namespace

class ReceivedSetsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void receivedSetsTogether_data();
    void receivedSetsTogether();

private:
    QString m_cache;
    // This computer's keys: the fetches' servers and clients run in TLS only.
    std::unique_ptr<LanKeyring> m_keys;
};

void ReceivedSetsTest::initTestCase()
{
    QVERIFY2(orvane::test::hasMountNamespace(), "no mount namespace");
    m_cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    QVERIFY(QDir().mkpath(m_cache));
    // 1.5 GiB: what the cache keeps free (1 GiB) leaves 512 MiB for received sets.
    QVERIFY(orvane::test::mountTinyFileSystem(m_cache, 1536 * 1024));
    m_keys = std::make_unique<LanKeyring>(orvane::test::testHome() + QStringLiteral("/keys"));
}

void ReceivedSetsTest::receivedSetsTogether_data()
{
    QTest::addColumn<QList<qint64>>("setMiB");
    QTest::addColumn<QList<bool>>("fetched");

    QTest::newRow("three 500 MiB sets: only the first fits")
        << QList<qint64>{500, 500, 500} << QList<bool>{true, false, false};
    QTest::newRow("three 150 MiB sets fit together")
        << QList<qint64>{150, 150, 150} << QList<bool>{true, true, true};
    QTest::newRow("a set past the room left by two")
        << QList<qint64>{250, 250, 20} << QList<bool>{true, true, false};
}

void ReceivedSetsTest::receivedSetsTogether()
{
    QFETCH(QList<qint64>, setMiB);
    QFETCH(QList<bool>, fetched);

    KOLEClipboardDll4Qt ole({"127.0.0.2", 33333, 34333, "127.0.0.9", 33333, 34333, m_keys->tlsSettings()});
    ole.ole()->setSilentMs(1500);
    QSignalSpy log(&ole, &KOLEClipboardDll4Qt::sigLog);
    QSignalSpy finished(ole.ole(), &KOLEClipboardDll4QtPrivate::sigFetchFinished);

    orvane::test::KeptLogLines kept;
    orvane::test::BudgetProbe probe;
    int started = 0;
    for (int i = 0; i < setMiB.size(); ++i) {
        const bool accepted = ole.setOleFiles(setOf(setMiB.at(i) * MiB, QStringLiteral("f%1.bin").arg(i)),
                                              QStringLiteral("127.0.0.9"));
        QCOMPARE(accepted, fetched.at(i));
        started += accepted ? 1 : 0;
    }
    const QStringList refusals = texts(log).filter(QStringLiteral("[Fetch] set refused: "));
    QCOMPARE(refusals.size(), int(fetched.count(false)));
    for (const QString &refusal : refusals) {
        QVERIFY2(refusal.contains(QStringLiteral("reserved for transfers under way")), qPrintable(refusal));
        QVERIFY(!kept.find(refusal).isEmpty());
    }

    // What the fetches held is given back when they end.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), started, 30000);
    ORVANE_VERIFY_WITHIN_BUDGET(probe);
    QTRY_COMPARE(Budget::DiskReservation::reservedOn(KClipboardSetFolder::root()), qint64(0));
}

int main(int argc, char *argv[])
{
    // Before any thread exists.
    orvane::test::enterMountNamespace();
    orvane::test::isolateHome();
    QCoreApplication::setOrganizationName(QStringLiteral("Tolvo"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    QApplication app(argc, argv);
    ReceivedSetsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_receivedsets.moc"
