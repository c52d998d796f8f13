// The one file-writing routine: a full disk, links and non-regular files never cost a user file.
#include "mountnamespace.h"
#include "platform/os/atomicfile.h"
#include "testhome.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>

namespace
{

// A file that can't be opened and an empty file both give an empty array, so comparing with
// non-empty content fails for either.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Sets up files without the routine under test. The flush matters: QFile buffers, and without it a
// full disk would show only at closing, where the result is lost.
bool writePlain(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size() && f.flush();
}

// Fills the file system holding folder until only about leaveBytes are free.
void fillUp(const QString &folder, qint64 leaveBytes)
{
    // Holds leaveBytes back while the filler takes the rest; removing it afterwards frees about
    // that much. A failed QVERIFY in this helper returns only from the helper, so the calling test
    // runs on with the failure recorded.
    const QString reserve = folder + QStringLiteral("/reserve");
    if (leaveBytes > 0)
        QVERIFY(writePlain(reserve, QByteArray(int(leaveBytes), 'r')));
    QFile filler(folder + QStringLiteral("/filler"));
    // Unbuffered, so each write goes straight to the system and a short count means the disk is
    // full.
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
    filler.close();
    if (leaveBytes > 0)
        QVERIFY(QFile::remove(reserve));
}

} // namespace

// Each row gets a new temporary folder from init() and loses it in cleanup(). QVERIFY and QSKIP
// return from a test at once, so what must be undone in any case, such as a mount, is held in
// members and not at the end of the test.
class TestAtomicFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fullDiskKeepsOldFile_data();
    void fullDiskKeepsOldFile();
    void writesOnFreeSpaceAndKeepsMode();
    void linksAndNonRegularFiles_data();
    void linksAndNonRegularFiles();
    void readRefusesNonRegularFiles_data();
    void readRefusesNonRegularFiles();
    void readStopsAtItsLimit();
    void litterIsSweptAtStart();

private:
    QScopedPointer<QTemporaryDir> m_dir;
    // Empty unless the full-disk test has set it, which tells cleanup() whether there is something
    // to unmount.
    QString m_mount;
};

void TestAtomicFile::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // The setting is static and would outlast the row that made it: the "own" row adds a folder
    // that later tests must not inherit.
    AtomicFile::setOwnFolders({});
}

void TestAtomicFile::cleanup()
{
    // Comes before the folder is deleted, because a directory with a file system mounted on it
    // can't be removed.
    if (!m_mount.isEmpty())
        orvane::test::unmountFileSystem(m_mount);
    m_mount.clear();
    m_dir.reset();
}

// The first two rows have no room from the start. In the third, 64 KiB are free for 150 KiB of
// data, so the failure comes after part of it has been written.
void TestAtomicFile::fullDiskKeepsOldFile_data()
{
    QTest::addColumn<qint64>("freeBytes");
    QTest::addColumn<int>("newSize");

    QTest::newRow("full, small write") << qint64(0) << 20;
    QTest::newRow("full, large write") << qint64(0) << 200 * 1024;
    // The first blocks go to disk; the write fails part way.
    QTest::newRow("partly free, write larger than the room") << qint64(64 * 1024) << 150 * 1024;
}

void TestAtomicFile::fullDiskKeepsOldFile()
{
    QFETCH(qint64, freeBytes);
    QFETCH(int, newSize);

    m_mount = m_dir->path() + QStringLiteral("/disk");
    QVERIFY(QDir().mkpath(m_mount));
    if (!orvane::test::mountTinyFileSystem(m_mount, 256))
        QSKIP("no mount namespace here for a tiny file system");

    const QString path = m_mount + QStringLiteral("/config.json");
    const QByteArray old = "{\n    \"SkinMode\": \"1\",\n    \"Language\": \"zh_CN\"\n}\n";
    // Written before the disk is filled, as there would be no room for it later.
    QVERIFY(writePlain(path, old));
    fillUp(m_mount, freeBytes);
    // Taken with hidden names after filling, so that a temporary file left by the failed write
    // shows up as a difference.
    const QStringList before =
        QDir(m_mount).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    AtomicFile::Error error;
    QVERIFY(!AtomicFile::write(path, QByteArray(newSize, 'n'), &error));
    // A full disk is a failure reported by the system, so errno is passed on and refused stays
    // false; refused is for paths and sizes the routine turns down itself.
    QCOMPARE(error.code, ENOSPC);
    QVERIFY(!error.refused);
    QVERIFY(!error.text.isEmpty());
    QCOMPARE(readFile(path), old);
    QCOMPARE(QDir(m_mount).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);

    // Room again: the same write goes through.
    QVERIFY(QFile::remove(m_mount + QStringLiteral("/filler")));
    QVERIFY(AtomicFile::write(path, QByteArray(newSize, 'n'), &error));
    QCOMPARE(readFile(path), QByteArray(newSize, 'n'));
}

void TestAtomicFile::writesOnFreeSpaceAndKeepsMode()
{
    const QString path = m_dir->path() + QStringLiteral("/sub/state.json");
    // A missing folder is the caller's to make.
    AtomicFile::Error error;
    QVERIFY(!AtomicFile::write(path, "x", &error));
    QCOMPARE(error.code, ENOENT);

    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(AtomicFile::write(path, "first"));
    // Neither 0600, the mode mkstemp gives, nor 0644, the usual result of a umask of 022, so a
    // replacement file that did not take over the old mode would be noticed.
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
    QVERIFY(AtomicFile::write(path, "second"));
    QCOMPARE(readFile(path), QByteArray("second"));
    struct stat st;
    QVERIFY(::stat(QFile::encodeName(path).constData(), &st) == 0);
    // The mask strips the file type from st_mode: a regular file reads 0100640, and & 07777 leaves
    // 0640.
    QCOMPARE(int(st.st_mode & 07777), 0640);
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"state.json"});
}

// Accepted links lead to a regular file in the same folder, below it, or in a folder named to
// setOwnFolders(). The "outside" and "own" rows use the same kind of target and differ only in
// that call.
void TestAtomicFile::linksAndNonRegularFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("written");

    QTest::newRow("link to /dev/zero") << "zero" << false;
    QTest::newRow("link to a FIFO") << "fifo" << false;
    QTest::newRow("link to a file outside") << "outside" << false;
    QTest::newRow("dangling link") << "dangling" << false;
    QTest::newRow("a FIFO itself") << "plain fifo" << false;
    QTest::newRow("link to a file beside it") << "beside" << true;
    QTest::newRow("link to a file in a folder below") << "below" << true;
    QTest::newRow("link into one of our folders") << "own" << true;
}

void TestAtomicFile::linksAndNonRegularFiles()
{
    QFETCH(QString, kind);
    QFETCH(bool, written);

    const QString folder = m_dir->path() + QStringLiteral("/configs");
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/below")));
    // A separate temporary folder, so its files lie neither in nor below the folder being written
    // to.
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString path = folder + QStringLiteral("/config.json");
    const QByteArray old = "{\"old\": true}";

    QString target;
    if (kind == QLatin1String("zero")) {
        target = QStringLiteral("/dev/zero");
    } else if (kind == QLatin1String("fifo")) {
        target = elsewhere.path() + QStringLiteral("/pipe");
        QVERIFY(::mkfifo(QFile::encodeName(target).constData(), 0600) == 0);
    } else if (kind == QLatin1String("plain fifo")) {
        // The path itself is the FIFO here; target stays empty, so no link is made.
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    } else if (kind == QLatin1String("dangling")) {
        // Inside the permitted folder, so the target's absence is the only thing left to refuse it
        // for.
        target = folder + QStringLiteral("/missing.json");
    } else {
        const QString base = kind == QLatin1String("beside")  ? folder
                             : kind == QLatin1String("below") ? folder + QStringLiteral("/below")
                                                              : elsewhere.path();
        target = base + QStringLiteral("/real.json");
        QVERIFY(writePlain(target, old));
        if (kind == QLatin1String("own"))
            AtomicFile::setOwnFolders({elsewhere.path()});
    }
    if (!target.isEmpty())
        QVERIFY(QFile::link(target, path));

    AtomicFile::Error error;
    QCOMPARE(AtomicFile::write(path, "{\"new\": true}", &error), written);
    // Each row that is not written must be a refusal; an ordinary I/O error in its place would
    // fail the test.
    QCOMPARE(error.refused, !written);
    if (!written)
        QVERIFY(!error.text.isEmpty());

    // The link stays a link; a refused write leaves its target alone.
    const QFileInfo info(path);
    // The target is empty only for the plain FIFO, the one row where the path is not a link.
    QCOMPARE(info.isSymLink(), !target.isEmpty());
    if (info.isSymLink())
        QCOMPARE(info.symLinkTarget(), QFileInfo(target).absoluteFilePath());
    if (kind == QLatin1String("zero")) {
        // Renaming a new file over the device node would leave a regular file there, so the type
        // is checked again.
        struct stat st;
        QVERIFY(::stat("/dev/zero", &st) == 0);
        QVERIFY(S_ISCHR(st.st_mode));
    } else if (QFileInfo(target).isFile()) {
        // Reached only with a regular target. The FIFO rows must stay out, since opening a FIFO
        // that has no writer would block.
        QCOMPARE(readFile(target), written ? QByteArray("{\"new\": true}") : old);
    }
    QCOMPARE(QDir(folder).entryList({QStringLiteral(".*tmp*")}, QDir::Files | QDir::Hidden), QStringList());
}

void TestAtomicFile::readRefusesNonRegularFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("readable");

    QTest::newRow("/dev/zero") << "zero" << false;
    QTest::newRow("FIFO") << "fifo" << false;
    QTest::newRow("link to a FIFO") << "fifo link" << false;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("missing") << "missing" << false;
    QTest::newRow("regular file through a link") << "file link" << true;
}

// A FIFO with no writer would block an ordinary read for ever: the test's time-out fails the row.
void TestAtomicFile::readRefusesNonRegularFiles()
{
    QFETCH(QString, kind);
    QFETCH(bool, readable);

    // The "missing" row takes none of the branches below, so nothing exists at this path.
    QString path = m_dir->path() + QStringLiteral("/config.json");
    const QString fifo = m_dir->path() + QStringLiteral("/pipe");
    const QString file = m_dir->path() + QStringLiteral("/real.json");
    if (kind == QLatin1String("zero"))
        path = QStringLiteral("/dev/zero");
    else if (kind == QLatin1String("fifo"))
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    else if (kind == QLatin1String("fifo link"))
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0 && QFile::link(fifo, path));
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else if (kind == QLatin1String("file link"))
        QVERIFY(writePlain(file, "{}") && QFile::link(file, path));

    // A marker that shows whether a failed read leaves the caller's buffer as it was.
    QByteArray data = "untouched";
    AtomicFile::Error error;
    QCOMPARE(AtomicFile::read(path, &data, &error), readable);
    if (readable) {
        QCOMPARE(data, QByteArray("{}"));
    } else {
        QCOMPARE(data, QByteArray("untouched"));
        // A missing file is a plain failure, not a refusal, so a caller can tell it from a path
        // that exists but is not a regular file.
        QCOMPARE(error.refused, kind != QLatin1String("missing"));
        QVERIFY(!error.text.isEmpty());
    }
}

// A file past the reader's limit is refused before it is read, and so is one that only grew past it.
void TestAtomicFile::readStopsAtItsLimit()
{
    const QString path = m_dir->path() + QStringLiteral("/config.json");
    QVERIFY(writePlain(path, QByteArray(100, 'x')));
    QByteArray data = "untouched";
    AtomicFile::Error error;
    // The limit is inclusive: 100 bytes pass with a limit of 100 and fail with 99.
    QVERIFY(AtomicFile::read(path, &data, &error, 100));
    QCOMPARE(data.size(), 100);
    // The read above filled the buffer, so the marker is put back before the one that must fail.
    data = "untouched";
    QVERIFY(!AtomicFile::read(path, &data, &error, 99));
    QCOMPARE(error.code, EFBIG);
    QVERIFY(error.refused);
    QCOMPARE(data, QByteArray("untouched"));
}

// What a crash mid-write leaves goes after a minute; of the set-aside copies of a file the newest
// three stay; nothing else is touched.
void TestAtomicFile::litterIsSweptAtStart()
{
    const QDir dir(m_dir->path());
    // The QVERIFY calls return only from the lambda; a failed one is recorded and the test goes
    // on.
    const auto make = [&](const QString &name, const QDateTime &modified) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.write("x") == 1 && f.flush()); // written before the time is set, or closing resets it
        QVERIFY(f.setFileTime(modified, QFileDevice::FileModificationTime));
    };
    const QDateTime now = QDateTime::currentDateTime();
    // Two minutes old against brand new, one on each side of the one-minute limit.
    make(".config.json.tmp-old", now.addSecs(-120));
    make(".config.json.tmp-new", now);
    // All five get the same modification time, so only the stamp in the name can rank them. From
    // the newest: 20250101000000-2, then -1, then the bare stamp; these three stay, and the 2024
    // and 2023 copies go.
    for (const char *stamp :
         {"20240101000000", "20250101000000", "20250101000000-1", "20250101000000-2", "20230101000000"})
        make(QStringLiteral("config.json.corrupt-") + QLatin1String(stamp), now.addDays(-500));
    // Older than the copies that are removed, yet it stays: copies are counted per file, and this
    // is the only one of kb1.json.
    make("kb1.json.corrupt-20200101000000", now.addDays(-2000));
    // This and the hidden file are 1000 days old, to show that age alone does not get a file
    // removed.
    make("config.json", now.addDays(-1000));
    make(".hidden-setting", now.addDays(-1000));

    AtomicFile::sweepLitter(dir.path());
    QCOMPARE(dir.entryList(QDir::Files | QDir::Hidden, QDir::Name),
             QStringList({".config.json.tmp-new", ".hidden-setting", "config.json",
                          "config.json.corrupt-20250101000000", "config.json.corrupt-20250101000000-1",
                          "config.json.corrupt-20250101000000-2", "kb1.json.corrupt-20200101000000"}));
}

// The namespace and the home folder are set up before the application object exists, so everything
// after runs inside them. The tiny file system depends on the first call; where it can't be
// mounted, the full-disk test is skipped.
int main(int argc, char *argv[])
{
    orvane::test::enterMountNamespace();
    orvane::test::isolateHome();
    QCoreApplication app(argc, argv);
    TestAtomicFile tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_atomicfile.moc"
