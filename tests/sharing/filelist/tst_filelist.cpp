// File sets built from small temporary trees, and their JSON form read back from what a peer may send.
#include "lan/sharing/kclipboardfiles.h"
#include "lan/sharing/kclipboardsentsets.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <utime.h>

namespace
{

// Creates the listed files ("a/b.txt") and folders ("a/c/") under root.
void makeTree(const QString &root, const QStringList &items)
{
    // A failed QVERIFY ends this helper only: the failure is recorded, yet the calling test runs
    // on.
    for (const QString &item : items) {
        const QString path = root + QLatin1Char('/') + item;
        if (item.endsWith(QLatin1Char('/'))) {
            // mkpath makes missing parents too and succeeds when the folder already exists, so
            // items may overlap and come in any order.
            QVERIFY(QDir().mkpath(path));
        } else {
            // Parents come from the file's own path, so "D/A/B/x.txt" alone yields D, D/A and
            // D/A/B.
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Four bytes in each file; findDataReadsTheFileSystem expects exactly this size.
            file.write("data");
        }
    }
}

// "relativePath|fileName|d" per entry, d for a folder.
QStringList describe(const KClipboardFiles &files)
{
    // Rows keep the order of files.list, so a comparison pins down the order of the entries as
    // well as their content. An entry B in folder A of the base gives "/A|B|d", and one directly
    // in the base has nothing before the first bar.
    QStringList rows;
    for (const KFileInfo &entry : files.list) {
        rows << entry.relativePath + QLatin1Char('|') + entry.fileName + (entry.isDir ? "|d" : "");
    }
    return rows;
}

} // namespace

class TestFileList : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in the order they are declared and calls a slot once per row
    // of the _data slot with the same name.
    void buildsSets_data();
    void buildsSets();
    void noPathsGiveAnEmptySet();
    void linkedFolderIsListedNotEntered();
    void findDataReadsTheFileSystem();
    void writtenSetReadsBack();
    void readsHostileJson_data();
    void readsHostileJson();
    void listThatIsNoArrayReadsEmpty();
    void offeredFilesAreTheLastSetsSentToThatPeer();

private:
    // Kept out of the slots, or Qt Test would treat it as a test of its own.
    static void compareReadBack(const KClipboardFiles &back, const KClipboardFiles &files);
};

// The tree, copied and base columns are relative to the temporary folder that buildsSets makes for
// each row.
void TestFileList::buildsSets_data()
{
    QTest::addColumn<QStringList>("tree");
    QTest::addColumn<QStringList>("copied");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QStringList>("entries");

    // D holds both copied items, so it is the base. A comes first with an empty relative path,
    // then everything below it, with B's content directly after B, and z.txt last, in the order in
    // which the items were copied.
    QTest::newRow("worked example") << QStringList{"D/A/y.txt", "D/A/B/x.txt", "D/z.txt"}
                                    << QStringList{"D/A", "D/z.txt"} << "D"
                                    << QStringList{"|A|d", "/A|B|d", "/A/B|x.txt", "/A|y.txt", "|z.txt"};
    QTest::newRow("empty folder") << QStringList{"D/E/"} << QStringList{"D/E"} << "D" << QStringList{"|E|d"};
    // A hidden file is listed when it was copied by name; the next row shows it left out when only
    // its folder was copied.
    QTest::newRow("hidden file copied alone")
        << QStringList{"D/.h"} << QStringList{"D/.h"} << "D" << QStringList{"|.h"};
    QTest::newRow("hidden file inside a folder")
        << QStringList{"D/F/.h", "D/F/v.txt"} << QStringList{"D/F"} << "D" << QStringList{"|F|d", "/F|v.txt"};
    // The items share no direct folder, so the base moves up to P and each relative path names the
    // folder below it. Neither D nor E gets an entry, since neither was copied itself.
    QTest::newRow("two folders meet at their parent")
        << QStringList{"P/D/z.txt", "P/E/w.txt"} << QStringList{"P/D/z.txt", "P/E/w.txt"} << "P"
        << QStringList{"/D|z.txt", "/E|w.txt"};
    // The first item already lies in the common parent, so the base stays P and only the second
    // item needs a relative path.
    QTest::newRow("second item deeper")
        << QStringList{"P/z.txt", "P/E/w.txt"} << QStringList{"P/z.txt", "P/E/w.txt"} << "P"
        << QStringList{"|z.txt", "/E|w.txt"};
    // A path that does not exist gives no entry and leaves the base as it is.
    QTest::newRow("missing path") << QStringList{"D/z.txt"} << QStringList{"D/z.txt", "D/gone"} << "D"
                                  << QStringList{"|z.txt"};
}

void TestFileList::buildsSets()
{
    QFETCH(QStringList, tree);
    QFETCH(QStringList, copied);
    QFETCH(QString, base);
    QFETCH(QStringList, entries);
    QTemporaryDir dir;
    makeTree(dir.path(), tree);
    QStringList paths;
    for (const QString &item : copied) {
        paths << dir.path() + QLatin1Char('/') + item;
    }
    const KClipboardFiles files = buildClipboardFiles(paths);
    // An exact comparison, so the base must come without a trailing slash.
    QCOMPARE(files.basePath, dir.path() + QLatin1Char('/') + base);
    QCOMPARE(describe(files), entries);
    for (const KFileInfo &entry : files.list) {
        QCOMPARE(entry.basePath, files.basePath);
        // Each entry's owner path names the very file it describes.
        QVERIFY2(QFileInfo::exists(entry.ownerPath()), qPrintable(entry.ownerPath()));
        // Checks the folder flag against the disk and not just against the row's text.
        QCOMPARE(QFileInfo(entry.ownerPath()).isDir(), entry.isDir);
    }
}

// An empty set still writes both keys. QJsonObject keeps its keys sorted, so comparing the compact
// text byte for byte is stable.
void TestFileList::noPathsGiveAnEmptySet()
{
    const QJsonObject json = buildClipboardFiles({}).toJson();
    QCOMPARE(QJsonDocument(json).toJson(QJsonDocument::Compact), QByteArray(R"({"basePath":"","list":[]})"));
}

void TestFileList::linkedFolderIsListedNotEntered()
{
    QTemporaryDir dir;
    makeTree(dir.path(), {"D/A/x.txt"});
    // The link sits in D/A and points back up to D, so a walk that entered it would meet A again
    // and again. The set must show "up" as a folder and hold nothing beneath it.
    QVERIFY(QFile::link(dir.path() + "/D", dir.path() + "/D/A/up"));
    const KClipboardFiles files = buildClipboardFiles({dir.path() + "/D/A"});
    QCOMPARE(describe(files), (QStringList{"|A|d", "/A|up|d", "/A|x.txt"}));
}

void TestFileList::findDataReadsTheFileSystem()
{
    QTemporaryDir dir;
    makeTree(dir.path(), {"f.txt", "sub/", ".dot"});
    const QString file = dir.path() + "/f.txt";
    // Access time first, then modification time, in Unix seconds. FILETIME counts 100 ns steps
    // from 1601, which is 11644473600 s before 1970: (1700000000 + 11644473600) * 10000000 =
    // 133444736000000000.
    struct utimbuf times {
        1700000000, 1700000000
    };
    QCOMPARE(::utime(QFile::encodeName(file).constData(), &times), 0);
    QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0444), 0);

    const auto record = findData(file);
    QVERIFY(record.has_value());
    // Windows attribute bits: 0x20 archive plus 0x01 read-only, the latter from mode 0444. Below,
    // the folder has 0x10 alone and the dot file 0x20 plus 0x02 for hidden.
    QCOMPARE(record->dwFileAttributes, quint32(0x21));
    QCOMPARE(record->ftLastWriteTime.value(), Q_UINT64_C(133444736000000000));
    QCOMPARE(record->ftLastAccessTime.value(), Q_UINT64_C(133444736000000000));
    QCOMPARE(record->nFileSizeLow, quint32(4));
    QCOMPARE(record->nFileSizeHigh, quint32(0));
    // The record holds the bare name without its folder, ended by a zero so that fromUtf16 finds
    // the end.
    QCOMPARE(QString::fromUtf16(record->cFileName), QStringLiteral("f.txt"));
    QCOMPARE(findData(dir.path() + "/sub")->dwFileAttributes, quint32(0x10));
    QCOMPARE(findData(dir.path() + "/.dot")->dwFileAttributes, quint32(0x22));
    // A missing path gives an empty optional, not a record full of zeros.
    QVERIFY(!findData(dir.path() + "/none").has_value());
    QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0644), 0);
}

void TestFileList::writtenSetReadsBack()
{
    KClipboardFiles files;
    files.basePath = QStringLiteral("/home/u/D");
    KFileInfo entry;
    entry.findData.dwFileAttributes = 0x23;
    // 2^63 + 5, too large for a signed 64-bit number and not exact as a double. The next field
    // takes the largest 64-bit value, 2^64 - 1.
    entry.findData.ftCreationTime = FileTime::fromValue(Q_UINT64_C(9223372036854775813));
    entry.findData.ftLastAccessTime = FileTime::fromValue(Q_UINT64_C(18446744073709551615));
    entry.findData.ftLastWriteTime = FileTime::fromValue(Q_UINT64_C(133444736000000000));
    // High and low halves of one size: 1 * 2^32 + 4294967295 = 8589934591 bytes. Different halves
    // would show up a swap.
    entry.findData.nFileSizeHigh = 1;
    entry.findData.nFileSizeLow = 4294967295u;
    entry.findData.dwReserved0 = 7;
    entry.findData.dwReserved1 = 9;
    // Set here so that compareReadBack can show that this name buffer does not travel; the name
    // that does is fileName.
    entry.findData.cFileName[0] = u'x';
    entry.basePath = files.basePath;
    entry.relativePath = QStringLiteral("/A");
    entry.fileName = QStringLiteral("é.txt");
    // The attributes above lack the folder bit 0x10, so a true value read back can only come from
    // the flag's own field.
    entry.isDir = true;
    files.list << entry;

    const QByteArray text = QJsonDocument(files.toJson()).toJson();
    // The quotes matter: a 64-bit time must travel as text, since a JSON number read as a double
    // would be rounded to 9223372036854775808.
    QVERIFY(text.contains("\"9223372036854775813\""));
    // As the variant map a received message hands over.
    KClipboardFiles back;
    // Two stale entries, so that reading must replace the list; appending would leave three.
    back.list << KFileInfo() << KFileInfo();
    back.fromVariantMap(QJsonDocument::fromJson(text).object().toVariantMap());
    compareReadBack(back, files);
}

// The expected values are literals that repeat those set in writtenSetReadsBack, with only the
// base path taken from files, so change both functions together.
void TestFileList::compareReadBack(const KClipboardFiles &back, const KClipboardFiles &files)
{
    QCOMPARE(back.basePath, files.basePath);
    QCOMPARE(back.list.size(), 1);
    const KFileInfo &read = back.list.first();
    QCOMPARE(read.findData.dwFileAttributes, quint32(0x23));
    QCOMPARE(read.findData.ftCreationTime.value(), Q_UINT64_C(9223372036854775813));
    QCOMPARE(read.findData.ftLastAccessTime.value(), Q_UINT64_C(18446744073709551615));
    QCOMPARE(read.findData.ftLastWriteTime.value(), Q_UINT64_C(133444736000000000));
    QCOMPARE(read.findData.nFileSizeHigh, quint32(1));
    QCOMPARE(read.findData.nFileSizeLow, quint32(4294967295u));
    QCOMPARE(read.findData.dwReserved0, quint32(7));
    QCOMPARE(read.findData.dwReserved1, quint32(9));
    // Both name buffers stay zero after reading, although the sender's cFileName was filled.
    QCOMPARE(read.findData.cFileName[0], char16_t(0));
    QCOMPARE(read.nameCopy[0], char16_t(0));
    QCOMPARE(read.relativePath, QStringLiteral("/A"));
    QCOMPARE(read.fileName, QStringLiteral("é.txt"));
    QVERIFY(read.isDir);
}

// Each row is one element of the list. A field that can't be read takes its default: 0, false or
// an empty string.
void TestFileList::readsHostileJson_data()
{
    QTest::addColumn<QByteArray>("entryJson");
    QTest::addColumn<quint32>("sizeLow");
    QTest::addColumn<quint64>("writeTime");
    QTest::addColumn<bool>("isDir");
    QTest::addColumn<QString>("fileName");

    // Numbers count only when sent as text, so 5 reads as 0, while the valid name beside it is
    // still taken.
    QTest::newRow("size as a number")
        << QByteArray(R"({"nFileSizeLow":5,"fileName":"a"})") << 0u << Q_UINT64_C(0) << false << "a";
    // 2^32, one more than the field can hold. The next row does the same for 64 bits with 2^64.
    QTest::newRow("size too large for 32 bits")
        << QByteArray(R"({"nFileSizeLow":"4294967296"})") << 0u << Q_UINT64_C(0) << false << "";
    QTest::newRow("time too large for 64 bits")
        << QByteArray(R"({"ftLastWriteTime":"18446744073709551616"})") << 0u << Q_UINT64_C(0) << false << "";
    // Only plain digits are accepted: "-1" must not turn into 4294967295, nor " 5" into 5.
    QTest::newRow("signed and spaced numbers")
        << QByteArray(R"({"nFileSizeLow":"-1","ftLastWriteTime":" 5"})") << 0u << Q_UINT64_C(0) << false
        << "";
    // The text "true" is not a boolean and reads as false; the bad field does not spoil the size
    // next to it.
    QTest::newRow("isDir as text") << QByteArray(R"({"isDir":"true","nFileSizeLow":"12"})") << 12u
                                   << Q_UINT64_C(0) << false << "";
    QTest::newRow("name as a number")
        << QByteArray(R"({"fileName":3,"isDir":true})") << 0u << Q_UINT64_C(0) << true << "";
    // An element that is no object still gives one entry, with every checked field at its default.
    QTest::newRow("a string element") << QByteArray(R"("x")") << 0u << Q_UINT64_C(0) << false << "";
    QTest::newRow("a number element") << QByteArray("7") << 0u << Q_UINT64_C(0) << false << "";
}

void TestFileList::readsHostileJson()
{
    QFETCH(QByteArray, entryJson);
    QFETCH(quint32, sizeLow);
    QFETCH(quint64, writeTime);
    QFETCH(bool, isDir);
    QFETCH(QString, fileName);
    const QByteArray text = R"({"basePath":7,"list":[)" + entryJson + "]}";
    const QJsonDocument document = QJsonDocument::fromJson(text);
    // Guards the row itself: with broken JSON the defaults expected below would come out for the
    // wrong reason.
    QVERIFY(document.isObject());
    KClipboardFiles files;
    // A leftover value, which the numeric basePath in the message must clear rather than leave
    // standing.
    files.basePath = QStringLiteral("old");
    files.fromVariantMap(document.object().toVariantMap());
    QCOMPARE(files.basePath, QString());
    QCOMPARE(files.list.size(), 1);
    QCOMPARE(files.list.first().findData.nFileSizeLow, sizeLow);
    QCOMPARE(files.list.first().findData.ftLastWriteTime.value(), writeTime);
    QCOMPARE(files.list.first().isDir, isDir);
    QCOMPARE(files.list.first().fileName, fileName);
}

void TestFileList::listThatIsNoArrayReadsEmpty()
{
    const QJsonObject object =
        QJsonDocument::fromJson(R"({"basePath":"b","list":{"fileName":"a"}})").object();
    KClipboardFiles files;
    // The entry already there must go, even though the message holds no usable list; basePath is
    // still read.
    files.list << KFileInfo();
    files.fromVariantMap(object.toVariantMap());
    QCOMPARE(files.basePath, QStringLiteral("b"));
    QVERIFY(files.list.isEmpty());
}

// With the folder, kept + 2 sets are recorded, so the two oldest, f0 and f1, drop out and f2 is
// the oldest one left. The name f8 below is a literal that fits kept = 8; change it along with
// that constant.
void TestFileList::offeredFilesAreTheLastSetsSentToThatPeer()
{
    QTemporaryDir dir;
    QStringList files;
    for (int i = 0; i < KClipboardSentSets::kept + 1; ++i) {
        files << QStringLiteral("D/f%1.txt").arg(i);
    }
    makeTree(dir.path(), files + QStringList{"D/sub/"});
    KClipboardSentSets &sets = KClipboardSentSets::instance();
    // The instance is shared by the whole process, so it is emptied before and after the test.
    sets.clear();
    const QHostAddress peer(QStringLiteral("127.0.0.3"));
    for (const QString &file : files) {
        sets.record(buildClipboardFiles({dir.path() + '/' + file}), peer);
    }
    // Recorded last, so the refusal of the folder below can't be put down to its age.
    sets.record(buildClipboardFiles({dir.path() + "/D/sub"}), peer);

    const QString newest = dir.path() + "/D/f8.txt";
    QCOMPARE(sets.offeredFile(newest, peer), newest);
    // Repeated slashes are folded before the lookup, and the answer is the clean path.
    QCOMPARE(sets.offeredFile(dir.path() + "//D///f8.txt", peer), newest);
    // The oldest sets were forgotten; another host, a folder and a missing file are never served.
    QCOMPARE(sets.offeredFile(dir.path() + "/D/f1.txt", peer), QString());
    QCOMPARE(sets.offeredFile(dir.path() + "/D/f2.txt", peer), dir.path() + "/D/f2.txt");
    QCOMPARE(sets.offeredFile(newest, QHostAddress(QStringLiteral("127.0.0.4"))), QString());
    QCOMPARE(sets.offeredFile(dir.path() + "/D/sub", peer), QString());
    // The set is still remembered, so the refusal after this shows that the file is looked for on
    // disk at each request.
    QVERIFY(QFile::remove(newest));
    QCOMPARE(sets.offeredFile(newest, peer), QString());
    sets.clear();
}

// Runs without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TestFileList)
#include "tst_filelist.moc"
