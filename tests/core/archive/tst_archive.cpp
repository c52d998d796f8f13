/*
 * Builds small zip files and checks that Archive::extractDir unpacks the good ones and refuses the
 * bad ones as a whole. A test lists its entries as ZipEntry values; makeZip writes them with
 * QuaZip and then lets forgeHeaders patch the finished file where the headers have to lie. The
 * refusal test lists the temporary folder before and after the call, so that anything left behind
 * shows up. It also expects the same reason in the log and in the Refusal handed back.
 */
#include "core/archive.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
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
    // Applied after symlink in makeZip, so a mode other than 0 replaces the link marking.
    quint32 mode = 0; // a Unix mode to store (type and permission bits), 0: none
    // What the archive's headers then claim, as a forged archive would: its unpacked size (-1: the
    // real one) and a checksum that is not its own.
    qint64 recordedSize = -1;
    bool wrongChecksum = false;
};

// Rewrites the unpacked size and the checksum of the entry in its local and central headers.
bool forgeHeaders(const QString &path, const ZipEntry &entry)
{
    // Edits the finished file in memory and in place. The fields have a fixed width, so no offset
    // in the archive moves.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    const QByteArray name = entry.name.toUtf8();
    // signature, the offset of the name, of the checksum and of the unpacked size in the header
    const struct {
        // A zip records these values twice, in the header before the data and in the central
        // directory. Both are patched so that they tell the same story whichever one a reader
        // uses.
        const char *signature;
        int nameAt, crcAt, sizeAt;
    } headers[] = {{"PK\x03\x04", 30, 14, 22}, {"PK\x01\x02", 46, 16, 24}};
    for (const auto &header : headers) {
        int at = -1;
        // Starting from -1 makes the first search begin at byte 0. Going on from at + 1 passes
        // over each hit, including a signature that merely occurs inside packed data.
        while ((at = bytes.indexOf(QByteArray(header.signature, 4), at + 1)) >= 0) {
            // Only as many bytes as the name has are compared, so an entry whose name begins with
            // this one would be patched too. The names used together have to avoid that. A match
            // also shows that the buffer reaches past the fields patched below, which lie before
            // the name.
            if (bytes.mid(at + header.nameAt, name.size()) != name)
                continue;
            // The field is 32 bits wide and little-endian, as the zip format lays down.
            if (entry.recordedSize >= 0)
                qToLittleEndian<quint32>(quint32(entry.recordedSize), bytes.data() + at + header.sizeAt);
            if (entry.wrongChecksum)
                qToLittleEndian<quint32>(0x12345678u, bytes.data() + at + header.crcAt);
        }
    }
    return file.seek(0) && file.write(bytes) == bytes.size();
}

bool makeZip(const QString &path, const QVector<ZipEntry> &entries)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const ZipEntry &entry : entries) {
        QuaZipNewInfo info(entry.name);
        // The upper 16 bits of the external attributes hold the Unix mode; 0120777 is the symbolic
        // link type with all permission bits. The entry's data is then the path the link points
        // to.
        if (entry.symlink)
            info.externalAttr = (0120777u << 16);
        if (entry.mode != 0)
            info.externalAttr = entry.mode << 16;
        QuaZipFile out(&zip);
        if (!out.open(QIODevice::WriteOnly, info))
            return false;
        if (entry.zeros > 0) {
            const QByteArray block(1024 * 1024, '\0');
            // Written in pieces of 1 MiB, the last one cut to what is left, so 65 MiB take 65
            // rounds and never sit in memory at once.
            for (qint64 left = entry.zeros; left > 0; left -= block.size())
                out.write(block.left(int(qMin<qint64>(left, block.size()))));
        } else {
            out.write(entry.data);
        }
        out.close();
        // Asked after close(), which finishes the entry and can fail itself.
        if (out.getZipError() != UNZ_OK)
            return false;
    }
    // Closing writes the central directory, so the headers can be forged only after this.
    zip.close();
    if (zip.getZipError() != UNZ_OK)
        return false;
    for (const ZipEntry &entry : entries) {
        if ((entry.recordedSize >= 0 || entry.wrongChecksum) && !forgeHeaders(path, entry))
            return false;
    }
    return true;
}

QStringList everythingBelow(const QString &folder)
{
    QStringList out;
    // Hidden and system entries count as well, or a dot file left behind would go unnoticed.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out.append(QDir(folder).relativeFilePath(it.next()));
    // Directory order is not fixed; sorting makes two listings of the same tree equal.
    out.sort();
    return out;
}
} // namespace

// Needed for a test table to hold the entries as a column and for QFETCH to read them back.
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
    // The folder entry "app/" does not appear in the returned list, and the backslash in the last
    // name is expected to act as a folder separator, giving a/b.txt.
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
    // 040755 is a folder and 0100755 a regular file that may be run: an ordinary stored mode must
    // not be a reason to refuse.
    QVERIFY(makeZip(zip, {{"app/", {}, false, 0, 040755}, {"app/run.bin", "RUN", false, 0, 0100755}}));
    const QString target = dir.filePath("out");
    QCOMPARE(Archive::extractDir(zip, target), QStringList{target + "/app/run.bin"});
}

void TestArchive::hostileArchiveIsRefusedWhole_data()
{
    QTest::addColumn<QVector<ZipEntry>>("entries");
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<QString>("why"); // what the log line says of it

    // Put before the offending entry, so that an unpacking which stopped only on reaching the bad
    // one would already have left ok.bin behind.
    const ZipEntry first{"ok.bin", "fine"};
    const QString leaves = "its name leaves the folder";
    QTest::newRow("parent") << QVector<ZipEntry>{first, {"../x", "evil"}} << false << leaves;
    QTest::newRow("absolute") << QVector<ZipEntry>{first, {"/abs/x", "evil"}} << true << leaves;
    QTest::newRow("drive") << QVector<ZipEntry>{first, {"C:/x", "evil"}} << false << leaves;
    // With backslashes read as separators this goes one folder down and two up, so it ends beside
    // the target.
    QTest::newRow("backslash parents")
        << QVector<ZipEntry>{first, {"a\\..\\..\\x", "evil"}} << true << leaves;
    QTest::newRow("inner parent") << QVector<ZipEntry>{first, {"a/../../x", "evil"}} << false << leaves;
    QTest::newRow("symlink") << QVector<ZipEntry>{first, {"link", "/etc/passwd", true}} << true
                             << "a symbolic link";
    const QString twice = "its name is in the archive twice";
    QTest::newRow("the same name twice")
        << QVector<ZipEntry>{first, {"ok.bin", "replaced"}} << false << twice;
    // Empty and "." parts do not count, so both names lead to a/b.bin.
    QTest::newRow("the same path spelt twice")
        << QVector<ZipEntry>{first, {"a/b.bin", "one"}, {"a//./b.bin", "two"}} << true << twice;
    QTest::newRow("a file and a folder of one name")
        << QVector<ZipEntry>{first, {"x", "file"}, {"x/", {}}} << false << twice;
    // 010644 is the FIFO type 010000 with the permissions 0644.
    QTest::newRow("FIFO") << QVector<ZipEntry>{first, {"pipe", {}, false, 0, 010644}} << true
                          << "not a plain file or folder (mode 10644)";
    QTest::newRow("device") << QVector<ZipEntry>{first, {"disk", {}, false, 0, 060660}} << false
                            << "not a plain file or folder (mode 60660)";
    // 0104755 is a regular file, 0100000, with the set-user-id bit 04000 and the permissions 0755.
    QTest::newRow("set-user-id file") << QVector<ZipEntry>{first, {"tool", "x", false, 0, 0104755}} << true
                                      << "a set-id file (mode 104755)";

    QVector<ZipEntry> many;
    // One entry more than the limit of 1024.
    for (int i = 0; i < 1025; ++i)
        many.append({QStringLiteral("f%1").arg(i), "x"});
    QTest::newRow("1025 entries") << many << false << "more than 1024 entries";
    // 65 MiB are 68157440 bytes, above the limit of 67108864, though so many zeros pack into a
    // small file.
    QTest::newRow("65 MiB of zeros") << QVector<ZipEntry>{first,
                                                          {"zeros.bin", {}, false, qint64(65) * 1024 * 1024}}
                                     << true << "more than 67108864 bytes";
    // Forged headers: the unpacking stops at the size recorded, or reads past it, or the bytes are
    // not those the checksum was made of.
    const QByteArray app = QByteArray("firmware").repeated(1000);
    // The data is 8 characters repeated 1000 times, so 8000 bytes; the headers claim 7900.
    QTest::newRow("a size recorded below the entry's")
        << QVector<ZipEntry>{first, {"app.bin", app, false, 0, 0, app.size() - 100}} << false
        << "cannot unpack \"app.bin\": its bytes do not match the checksum the archive records";
    QTest::newRow("a size recorded above the entry's")
        << QVector<ZipEntry>{first, {"app.bin", app, false, 0, 0, app.size() + 100}} << true
        << "cannot unpack \"app.bin\": it holds 8000 bytes where the archive records 8100";
    // The size of -1 keeps the real one, so only the checksum is wrong.
    QTest::newRow("a checksum of other bytes")
        << QVector<ZipEntry>{first, {"app.bin", app, false, 0, 0, -1, true}} << false
        << "cannot unpack \"app.bin\": its bytes do not match the checksum the archive records";
}

void TestArchive::hostileArchiveIsRefusedWhole()
{
    QFETCH(QVector<ZipEntry>, entries);
    QFETCH(bool, targetExists);
    QFETCH(QString, why);

    QTemporaryDir dir;
    const QString zip = dir.filePath("in/hostile.zip");
    // The folder is made first, since creating the zip does not create its parent folder.
    QVERIFY(QDir().mkpath(dir.filePath("in")));
    QVERIFY(makeZip(zip, entries));
    // Lies three levels down, so that a name climbing one level, such as "../x", would still land
    // inside the tree that is listed.
    const QString target = dir.filePath("out/deep/target");
    if (targetExists)
        QVERIFY(QDir().mkpath(target));
    // Taken once the zip and, where asked for, the empty target exist, so both belong to the
    // expected state.
    const QStringList before = everythingBelow(dir.path());

    // The reason goes to the log at a level the daily log keeps, and to the caller for the user.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Archive::extractDir\\(\\): .*" +
                                                           QRegularExpression::escape(why)));
    Archive::Refusal refusal;
    QVERIFY(Archive::extractDir(zip, target, Archive::Limits(), &refusal).isEmpty());
    QVERIFY2(refusal.log.contains(why), qPrintable(refusal.log));
    QVERIFY(refusal.user.startsWith("The archive "));
    // Covers both kinds of row: a target that was missing must still be missing, and one that
    // existed must still be empty.
    QCOMPARE(everythingBelow(dir.path()), before);
    // The absolute name would land outside the temporary folder, where the listing cannot see it.
    QVERIFY(!QFileInfo::exists(QDir::rootPath() + "abs/x"));
}

void TestArchive::brokenFileIsAFailure()
{
    QTemporaryDir dir;
    QFile broken(dir.filePath("broken.zip"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a zip at all");
    broken.close();
    // A file that is no zip and a path that does not exist both give an empty list, and neither
    // may create the target folder.
    QVERIFY(Archive::extractDir(broken.fileName(), dir.filePath("out")).isEmpty());
    QVERIFY(Archive::extractDir(dir.filePath("missing.zip"), dir.filePath("out")).isEmpty());
    QVERIFY(!QFileInfo::exists(dir.filePath("out")));
}

QTEST_GUILESS_MAIN(TestArchive)
#include "tst_archive.moc"
