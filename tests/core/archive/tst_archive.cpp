#include "core/archive.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace
{
// One entry of a zip made for a test: its name as stored, its bytes, and whether it is marked as a
// symbolic link the way Unix zip tools mark them.
struct ZipEntry {
    QString name;
    QByteArray data;
    bool symlink = false;
    qint64 zeros = 0; // written as that many zero bytes instead of data
    quint32 mode = 0; // a Unix mode to store (type and permission bits), 0: none
};

bool makeZip(const QString &path, const QVector<ZipEntry> &entries)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const ZipEntry &entry : entries) {
        QuaZipNewInfo info(entry.name);
        if (entry.symlink)
            info.externalAttr = (0120777u << 16);
        if (entry.mode != 0)
            info.externalAttr = entry.mode << 16;
        QuaZipFile out(&zip);
        if (!out.open(QIODevice::WriteOnly, info))
            return false;
        if (entry.zeros > 0) {
            const QByteArray block(1024 * 1024, '\0');
            for (qint64 left = entry.zeros; left > 0; left -= block.size())
                out.write(block.left(int(qMin<qint64>(left, block.size()))));
        } else {
            out.write(entry.data);
        }
        out.close();
        if (out.getZipError() != UNZ_OK)
            return false;
    }
    zip.close();
    return zip.getZipError() == UNZ_OK;
}

QStringList everythingBelow(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out.append(QDir(folder).relativeFilePath(it.next()));
    out.sort();
    return out;
}
} // namespace

Q_DECLARE_METATYPE(QVector<ZipEntry>)

class TestArchive : public QObject
{
    Q_OBJECT

private slots:
    void goodArchiveUnpacks();
    void plainUnixModesUnpack();
    void hostileArchiveIsRefusedWhole_data();
    void hostileArchiveIsRefusedWhole();
    void brokenFileIsAFailure();
};

void TestArchive::goodArchiveUnpacks()
{
    QTemporaryDir dir;
    const QString zip = dir.filePath("good.zip");
    QVERIFY(
        makeZip(zip, {{"app/", {}}, {"app/main.bin", "MAIN"}, {"stack.bin", "STACK"}, {"a\\b.txt", "B"}}));

    const QString target = dir.filePath("out/firmwareUpgrade");
    QStringList files = Archive::extractDir(zip, target);
    files.sort();
    QCOMPARE(files, QStringList({target + "/a/b.txt", target + "/app/main.bin", target + "/stack.bin"}));
    QFile main(target + "/app/main.bin");
    QVERIFY(main.open(QIODevice::ReadOnly));
    QCOMPARE(main.readAll(), QByteArray("MAIN"));
}

void TestArchive::plainUnixModesUnpack()
{
    QTemporaryDir dir;
    const QString zip = dir.filePath("modes.zip");
    QVERIFY(makeZip(zip, {{"app/", {}, false, 0, 040755}, {"app/run.bin", "RUN", false, 0, 0100755}}));
    const QString target = dir.filePath("out");
    QCOMPARE(Archive::extractDir(zip, target), QStringList{target + "/app/run.bin"});
}

void TestArchive::hostileArchiveIsRefusedWhole_data()
{
    QTest::addColumn<QVector<ZipEntry>>("entries");
    QTest::addColumn<bool>("targetExists");

    const ZipEntry first{"ok.bin", "fine"};
    QTest::newRow("parent") << QVector<ZipEntry>{first, {"../x", "evil"}} << false;
    QTest::newRow("absolute") << QVector<ZipEntry>{first, {"/abs/x", "evil"}} << true;
    QTest::newRow("drive") << QVector<ZipEntry>{first, {"C:/x", "evil"}} << false;
    QTest::newRow("backslash parents") << QVector<ZipEntry>{first, {"a\\..\\..\\x", "evil"}} << true;
    QTest::newRow("inner parent") << QVector<ZipEntry>{first, {"a/../../x", "evil"}} << false;
    QTest::newRow("symlink") << QVector<ZipEntry>{first, {"link", "/etc/passwd", true}} << true;
    QTest::newRow("the same name twice") << QVector<ZipEntry>{first, {"ok.bin", "replaced"}} << false;
    QTest::newRow("the same path spelt twice")
        << QVector<ZipEntry>{first, {"a/b.bin", "one"}, {"a//./b.bin", "two"}} << true;
    QTest::newRow("a file and a folder of one name")
        << QVector<ZipEntry>{first, {"x", "file"}, {"x/", {}}} << false;
    QTest::newRow("FIFO") << QVector<ZipEntry>{first, {"pipe", {}, false, 0, 010644}} << true;
    QTest::newRow("device") << QVector<ZipEntry>{first, {"disk", {}, false, 0, 060660}} << false;
    QTest::newRow("set-user-id file") << QVector<ZipEntry>{first, {"tool", "x", false, 0, 0104755}} << true;

    QVector<ZipEntry> many;
    for (int i = 0; i < 1025; ++i)
        many.append({QStringLiteral("f%1").arg(i), "x"});
    QTest::newRow("1025 entries") << many << false;
    QTest::newRow("65 MiB of zeros") << QVector<ZipEntry>{first,
                                                          {"zeros.bin", {}, false, qint64(65) * 1024 * 1024}}
                                     << true;
}

void TestArchive::hostileArchiveIsRefusedWhole()
{
    QFETCH(QVector<ZipEntry>, entries);
    QFETCH(bool, targetExists);

    QTemporaryDir dir;
    const QString zip = dir.filePath("in/hostile.zip");
    QVERIFY(QDir().mkpath(dir.filePath("in")));
    QVERIFY(makeZip(zip, entries));
    const QString target = dir.filePath("out/deep/target");
    if (targetExists)
        QVERIFY(QDir().mkpath(target));
    const QStringList before = everythingBelow(dir.path());

    QVERIFY(Archive::extractDir(zip, target).isEmpty());
    QCOMPARE(everythingBelow(dir.path()), before);
    QVERIFY(!QFileInfo::exists(QDir::rootPath() + "abs/x"));
}

void TestArchive::brokenFileIsAFailure()
{
    QTemporaryDir dir;
    QFile broken(dir.filePath("broken.zip"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a zip at all");
    broken.close();
    QVERIFY(Archive::extractDir(broken.fileName(), dir.filePath("out")).isEmpty());
    QVERIFY(Archive::extractDir(dir.filePath("missing.zip"), dir.filePath("out")).isEmpty());
    QVERIFY(!QFileInfo::exists(dir.filePath("out")));
}

QTEST_GUILESS_MAIN(TestArchive)
#include "tst_archive.moc"
