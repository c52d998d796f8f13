/*
 * Drives SRDisplayManager against a virtual station, from picking and shrinking a picture to
 * storing it locally, sending it to a slot and naming it there. load() builds the manager from a
 * station state and a map of calls that shall fail, loads it, and then clears the journal and the
 * toasts so that a test sees only what it causes itself. Results are read back from the local
 * folder, the row models, the station calls and the toasts. The local folder is shared by the
 * tests, so init() empties it before each one. Scaling and uploading finish later, which is why
 * several checks wait.
 */
#include "core/configengine.h"
#include "screentesting.h"
#include "testhome.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QRandomGenerator>

#include <sys/inotify.h>
#include <unistd.h>

using namespace orvane::test;

namespace
{
// A PNG of noise, which does not compress: about 3 MB at 1000 x 1000.
void writeNoise(const QString &path, QSize size = QSize(1000, 1000))
{
    QImage image(size, QImage::Format_RGB32);
    // A fixed seed gives the same pixels in each run.
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = random.generate() | 0xff000000u;
    }
    QVERIFY(image.save(path, "PNG"));
    // Confirms that the file is over 2 MB (2 x 1024 x 1024), as the big-picture tests need. A
    // failure here returns from this helper only, so the calling test runs on.
    QVERIFY(QFileInfo(path).size() > 2097152);
}

// One flat colour compresses well, so even 2000 x 1000 pixels make a small file. The format is
// independent of the suffix: a JPEG can be written under a .png name.
void writeSmall(const QString &path, const char *format = "PNG", QSize size = QSize(40, 20))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(path, format));
}

// Ends in a slash, so callers append a file name directly.
QString folder()
{
    return ConfigEngine::appDataPath() + "/screenPicture/";
}

// Sorted by name and without subfolders, so a test can compare with a fixed list. A missing folder
// gives an empty list.
QStringList files(const QString &path)
{
    return QDir(path).entryList(QDir::Files, QDir::Name);
}

// Picture names in row order, with "+" after those marked as uploaded: "b+" is on the station,
// "Logo" is not.
QStringList localRows(const SRDisplayManager *m)
{
    QStringList out;
    for (const ScreenPictureInfo &row : m->devicePictureModel()->rows())
        out << row.pictureName + (row.isUploaded ? "+" : "");
    return out;
}
} // namespace

class TestPictures : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void bigPictureShrunkInPlace();
    void unscalablePictureListedAsItIs();
    void defaultPictureCopied();
    void dialogPick_data();
    void dialogPick();
    void slotChoice_data();
    void slotChoice();
    void refusedNames_data();
    void refusedNames();
    void uploadCompletes_data();
    void uploadCompletes();
    void renameMovesTheLocalFile();
    void snapshotReplacesItsRow();

private:
    SRDisplayManager *load(const QVariantMap &state = screenState(), const QVariantMap &fail = {});

    // Qt Test runs the test functions on one object, so both folders last from test to test. The
    // fixture is declared after them and is therefore destroyed first.
    QTemporaryDir m_dir;
    QTemporaryDir m_install;
    ScreenFixture m_f;
};

// Runs before each test function and also before each data row. The folder itself is gone
// afterwards, so tests that put files there before load() have to create it.
void TestPictures::init()
{
    QDir(folder()).removeRecursively();
    writeSmall(m_install.filePath("Logo.png"));
}

SRDisplayManager *TestPictures::load(const QVariantMap &state, const QVariantMap &fail)
{
    // Can be null, hence the QVERIFY(m) after load() in the tests.
    SRDisplayManager *m = m_f.make(m_dir, state, fail);
    if (!m)
        return nullptr;
    SRDisplayManager::Platform platform;
    platform.defaultPicture = m_install.filePath("Logo.png");
    // Has to come before loadInfo(), which copies the default picture into the local folder.
    m->setPlatform(platform);
    m->loadInfo(25);
    // Cleared after loading, so the calls and toasts of the load itself do not count in a test.
    VirtualDevices::clearJournal();
    m_f.shown.clear();
    return m;
}

void TestPictures::bigPictureShrunkInPlace()
{
    QVERIFY(QDir().mkpath(folder()));
    writeNoise(folder() + "big.png");
    // Non-blocking, so the read loop below ends when no events are left instead of hanging.
    const int watch = inotify_init1(IN_NONBLOCK);
    QVERIFY(watch >= 0);
    // Watches for names that leave the folder, and starts after big.png was written. A temporary
    // file renamed over big.png would show up under its own name, not as big.png.
    QVERIFY(inotify_add_watch(watch, QFile::encodeName(folder()).constData(), IN_DELETE | IN_MOVED_FROM) >=
            0);
    SRDisplayManager *m = load();
    QVERIFY(m);
    // Scaled on a worker, listed once it is stored.
    QTRY_VERIFY(localRows(m).contains("big"));
    char buffer[4096];
    QStringList gone;
    for (ssize_t n = read(watch, buffer, sizeof buffer); n > 0; n = read(watch, buffer, sizeof buffer)) {
        // Events vary in length: a fixed header, then len bytes of zero-padded name. With a
        // 16-byte header and a name padded to 16, the next event starts 32 bytes on.
        for (char *p = buffer; p < buffer + n;) {
            const auto *event = reinterpret_cast<inotify_event *>(p);
            // len is 0 when an event carries no file name.
            if (event->len > 0)
                gone << QString::fromUtf8(event->name);
            p += sizeof(inotify_event) + event->len;
        }
    }
    close(watch);
    QVERIFY2(!gone.contains("big.png"), qPrintable(gone.join(",")));
    QImageReader reader(folder() + "big.png");
    // The name keeps its .png suffix while the content becomes JPEG. The height limits a square
    // picture: 1000 x 1000 is scaled by 0.54.
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    QCOMPARE(reader.size(), QSize(540, 540));
    QVERIFY(localRows(m).contains("big"));
}

// A big picture whose pixels cannot be decoded stays listed as it is, and no load sends it to the
// worker again.
void TestPictures::unscalablePictureListedAsItIs()
{
    QVERIFY(QDir().mkpath(folder()));
    const QString path = folder() + "broken.png";
    writeNoise(path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Cutting off the second half keeps the header but loses pixel data.
    QVERIFY(file.resize(file.size() / 2));
    file.close();
    // The size can still be read, so the failure comes later, when the pixels are decoded.
    QVERIFY(QImageReader(path).size().isValid());
    SRDisplayManager *m = load();
    QVERIFY(m);
    QTRY_VERIFY(!m->preparingPicture());
    QVERIFY(localRows(m).contains("broken"));
    m->loadInfo(25);
    // Checked without waiting: a second attempt would already show as a picture in preparation.
    QVERIFY(!m->preparingPicture());
    QVERIFY(localRows(m).contains("broken"));
    // Half of about 3 MB is left, so a size above 1 MB shows that the file was not replaced by a
    // shrunk one.
    QVERIFY(QFileInfo(path).size() > 1000000);
}

void TestPictures::defaultPictureCopied()
{
    SRDisplayManager *m = load();
    QVERIFY(m);
    // init() removed the folder, so this file can only come from the load.
    QCOMPARE(files(folder()), QStringList{"Logo.png"});
    QCOMPARE(localRows(m), QStringList{"Logo"});
    // A folder without it gets it again at the next load; one that has it keeps its own.
    writeSmall(folder() + "Logo.png", "JPEG");
    m->loadInfo(25);
    // The source in m_install is a PNG, so a JPEG here proves that the local file was not
    // overwritten.
    QCOMPARE(QImageReader(folder() + "Logo.png").format(), QByteArray("jpeg"));
}

void TestPictures::dialogPick_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::newRow("3 MB is shrunk") << "noise" << QByteArray("jpeg") << QSize(540, 540);
    // Small as a file, but more pixels than the station shows.
    QTest::newRow("2000 x 1000 is scaled") << "wide" << QByteArray("jpeg") << QSize(960, 480);
    QTest::newRow("small is copied as it is") << "small" << QByteArray("png") << QSize(40, 20);
}

void TestPictures::dialogPick()
{
    QFETCH(QString, kind);
    QTemporaryDir temp;
    const QByteArray oldTemp = qgetenv("TMPDIR");
    // Sends temporary files to an empty folder of this test, so that leftovers can be found below.
    // The old value is put back before that folder is deleted.
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    SRDisplayManager *m = load();
    QVERIFY(m);
    const QString chosen = m_dir.filePath("chosen.png");
    if (kind == "noise")
        writeNoise(chosen);
    else
        writeSmall(chosen, "PNG", kind == "wide" ? QSize(2000, 1000) : QSize(40, 20));
    SRDisplayManager::Platform platform;
    // The path is handed out only for the expected filter. Otherwise the pick stays empty and the
    // wait for a second row fails.
    platform.openFile = [&](const QString &, const QString &, const QString &filter) {
        return filter.endsWith("(*.jpg *.jpeg *.png *.gif)") ? chosen : QString();
    };
    m->setPlatform(platform);
    m->addPictureWithDialog();
    // The default picture and the picked one.
    QTRY_COMPARE(localRows(m).size(), 2);
    qputenv("TMPDIR", oldTemp);
    QCOMPARE(files(temp.path()), QStringList());
    // A picked picture is not stored under its own name but under eight digits, an underscore and
    // six digits. The suffix is .png even when the content is JPEG.
    const QStringList stored = files(folder()).filter(QRegularExpression(R"(^\d{8}_\d{6}\.png$)"));
    QCOMPARE(stored.size(), 1);
    QTEST(QImageReader(folder() + stored.first()).format(), "format");
    QTEST(QImageReader(folder() + stored.first()).size(), "size");
    // A second pick in the same second finds its name taken and adds nothing.
    if (files(folder()).contains(stored.first())) {
        // If the clock has reached the next second, the second pick gets a new name and a third
        // row, so both 2 and 3 rows are right.
        m->addPictureWithDialog();
        QTRY_VERIFY(!m->preparingPicture());
        QVERIFY(localRows(m).size() <= 3);
    }
}

void TestPictures::slotChoice_data()
{
    QTest::addColumn<QVariantList>("names");
    QTest::addColumn<bool>("addMode");
    QTest::addColumn<QVariantMap>("fail");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("toasts");

    const QVariantList eight =
        idNames({{0, "Data"}, {1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}, {5, "e"}, {6, "f"}, {7, "g"}});
    // Slots 0, 1, 2 and 4 are taken, so the picture goes to 3.
    QTest::newRow("add takes the smallest free slot")
        << idNames({{0, "Data"}, {1, "a"}, {2, "b"}, {4, "d"}}) << true << QVariantMap()
        << QStringList{"sendPicture [\"P\",3]"} << 0 << QStringList();
    // The current row has id 4 and the new picture takes the same slot, after a preparePicture
    // call that an addition does not make.
    QTest::newRow("replace keeps the slot")
        << idNames({{0, "Data"}, {1, "a"}, {2, "b"}, {4, "d"}}) << false << QVariantMap()
        << QStringList{"preparePicture []", "sendPicture [\"P\",4]"} << 0 << QStringList();
    // Ids 0 to 7 take up the whole station. The limit is signalled once and nothing is sent, even
    // for a replacement that would need no new slot.
    QTest::newRow("full station refuses an addition")
        << eight << true << QVariantMap() << QStringList() << 1 << QStringList();
    QTest::newRow("full station refuses a replacement")
        << eight << false << QVariantMap() << QStringList() << 1 << QStringList();
    // The call is made with free slot 2 and fails, which gives a toast and no limit signal.
    QTest::newRow("library refuses the file")
        << idNames({{0, "Data"}, {1, "a"}}) << true << QVariantMap{{"sendPicture", false}}
        << QStringList{"sendPicture [\"P\",2]"} << 0 << QStringList{"error: Failed to analyze this picture"};
}

void TestPictures::slotChoice()
{
    QFETCH(QVariantList, names);
    QFETCH(bool, addMode);
    QFETCH(QVariantMap, fail);
    QVariantMap state = screenState();
    state.insert("ImageName", names);
    state.insert("pictureMs", -1);
    SRDisplayManager *m = load(state, fail);
    QVERIFY(m);
    // Makes the last row current, since the replacement case expects that row's id as its slot.
    m->picModel()->setCurrentIndex(m->picModel()->rowCount() - 1);
    m->setAddMode(addMode);
    QSignalSpy limit(m, &SRDisplayManager::pictureLimitReached);
    const QString path = folder() + "Logo.png";
    m->sendPicture(path, m->picModel()->get(m->picModel()->currentIndex()).value("id").toInt());
    // The real path depends on the data folder, so it is replaced by P to match the expected
    // calls.
    QTEST(stationCalls().replaceInStrings(path, "P"), "calls");
    QTEST(int(limit.size()), "limit");
    QTEST(m_f.toasts(), "toasts");
}

void TestPictures::refusedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("toast");
    const QString home = "error: Name cannot be the same as the home page name.";
    const QString invalid = "error: Invalid picture name";
    QTest::newRow("Data") << "Data" << home;
    // The home page name is compared without regard to case.
    QTest::newRow("DATA") << "DATA" << home;
    QTest::newRow("climbing") << "../x" << invalid;
    QTest::newRow("a path") << "a/b" << invalid;
    QTest::newRow("backslash") << "a\\b" << invalid;
    QTest::newRow("dot") << "." << invalid;
    QTest::newRow("a dot inside") << "v1.2" << invalid;
    QTest::newRow("empty") << "" << invalid;
    QTest::newRow("control character") << "a\nb" << invalid;
}

void TestPictures::refusedNames()
{
    QFETCH(QString, name);
    QFETCH(QString, toast);
    SRDisplayManager *m = load();
    QVERIFY(m);
    m->picModel()->setCurrentIndex(1);
    const QStringList before = files(folder());
    QImage snapshot(8, 8, QImage::Format_RGB32);
    snapshot.fill(Qt::blue);
    // Upload, snapshot and rename each take a name, and each has to refuse it with the same single
    // toast.
    m->uploadPictureFromFolder(1, name);
    m->saveQmlRectangleImage(snapshot, name);
    m->renameDisplayedPic(name);
    QCOMPARE(m_f.toasts(), (QStringList{toast, toast, toast}));
    // A refusal comes before any work: no local file is added or renamed, and no call reaches the
    // station.
    QCOMPARE(files(folder()), before);
    QCOMPARE(stationCalls(), QStringList());
    QCOMPARE(files(m_dir.path()).filter("x"), QStringList());
}

void TestPictures::uploadCompletes_data()
{
    QTest::addColumn<bool>("addMode");
    QTest::addColumn<QVariantMap>("fail");
    QTest::addColumn<QStringList>("pictures");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QStringList>("toasts");

    // The station starts with ids 0, 1 and 3 and the order 3, 0. The new picture takes free slot 2
    // and goes to the end of both lists.
    QTest::newRow("added as sun") << true << QVariantMap() << QStringList{"0:Data", "1:a", "3:b", "2:sun"}
                                  << QStringList{"3:b", "0:Data", "2:sun"}
                                  << QStringList{"success: Image uploaded successfully. "};
    // Slot 3 keeps its row among the pictures but moves to the end of the order: 3, 0 becomes 0,
    // 3.
    QTest::newRow("replacing b") << false << QVariantMap() << QStringList{"0:Data", "1:a", "3:sun"}
                                 << QStringList{"0:Data", "3:sun"}
                                 << QStringList{"success: Image uploaded successfully. "};
    // The station holds the picture under the name it gave it; the lists are read again.
    QTest::newRow("name refused") << true << QVariantMap{{"setImageName", false}}
                                  << QStringList{"0:Data", "1:a", "3:b", "2:sun"}
                                  << QStringList{"3:b", "0:Data"}
                                  << QStringList{"error: Failed to set the name."};
}

void TestPictures::uploadCompletes()
{
    QFETCH(bool, addMode);
    QFETCH(QVariantMap, fail);
    SRDisplayManager *m = load(screenState(), fail);
    QVERIFY(m);
    // Row 2 holds id 3; row numbers and slots differ because slot 2 is free.
    m->picModel()->setCurrentIndex(2);
    m->setAddMode(addMode);
    QSignalSpy done(m, &SRDisplayManager::uploadSuccess);
    m->uploadPictureFromFolder(m->devicePictureModel()->idByName("Logo"), "sun");
    // The copy under the new name exists as soon as the call returns; only the upload has to be
    // waited for.
    QVERIFY(QFileInfo::exists(folder() + "sun.png"));
    QTRY_COMPARE(m_f.toasts().size(), 1);
    // Adding takes the smallest free slot, 2. Replacing keeps the slot of the current row, 3.
    const int slot = addMode ? 2 : 3;
    // The picture has to be sent before it is named, and both calls must use the same slot.
    QCOMPARE(stationCalls({"sendPicture", "setImageName"}),
             (QStringList{QString("sendPicture [\"%1\",%2]").arg(folder() + "sun.png").arg(slot),
                          QString("setImageName [%1,\"sun\"]").arg(slot)}));
    QStringList pictures;
    for (const PicInfo &row : m->picModel()->rows())
        pictures << QString::number(row.id) + ":" + row.name;
    QTEST(pictures, "pictures");
    QTEST(orderOf(m), "order");
    QTEST(m_f.toasts(), "toasts");
    // A refused name means no uploadSuccess, although the picture itself was stored.
    QCOMPARE(done.size(), fail.isEmpty() ? 1 : 0);
    // Success switches add mode off. After a refused name it stays as it was set.
    QCOMPARE(m->addMode(), !fail.isEmpty() && addMode);
    // The station keeps the bytes it was sent.
    QFile stored(VirtualDevices::stateFolder() + QString("/st.screen/%1").arg(slot));
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QFile sent(folder() + "sun.png");
    QVERIFY(sent.open(QIODevice::ReadOnly));
    QCOMPARE(stored.readAll(), sent.readAll());
}

void TestPictures::renameMovesTheLocalFile()
{
    QVERIFY(QDir().mkpath(folder()));
    writeSmall(folder() + "b.jpg", "JPEG");
    // Older than the default picture that loading copies in, by more than a file-time tick:
    // pictures with the same time come in name order.
    QFile older(folder() + "b.jpg");
    QVERIFY(older.open(QIODevice::ReadWrite));
    QVERIFY(
        older.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    older.close();
    SRDisplayManager *m = load();
    QVERIFY(m);
    QCOMPARE(localRows(m), (QStringList{"b+", "Logo"})); // oldest first
    // Row 2 is b on the station, the same name as the local file.
    m->picModel()->setCurrentIndex(2);
    m->renameDisplayedPic("c");
    // The rename changes the base name and keeps the suffix. The capital L sorts before the small
    // c.
    QCOMPARE(files(folder()), (QStringList{"Logo.png", "c.jpg"}));
    // Still the oldest and still marked as uploaded, so the renamed file keeps its place and its
    // flag.
    QCOMPARE(localRows(m), (QStringList{"c+", "Logo"}));
    // The row keeps id 1 and only its path changes.
    QCOMPARE(m->devicePictureModel()->picturePathById(1), QUrl::fromLocalFile(folder() + "c.jpg").toString());
}

void TestPictures::snapshotReplacesItsRow()
{
    SRDisplayManager *m = load();
    QVERIFY(m);
    m->setAddMode(true);
    QImage snapshot(432, 243, QImage::Format_RGB32);
    snapshot.fill(Qt::black);
    // Logo already exists locally, so its file is overwritten and its row reused instead of a
    // second one being added.
    m->saveQmlRectangleImage(snapshot, "Logo");
    QCOMPARE(localRows(m), QStringList{"Logo+"});
    // The default picture was 40 x 20, so this size shows that the snapshot took its place.
    QCOMPARE(QImageReader(folder() + "Logo.png").size(), QSize(432, 243));
    // Add mode is on, so the snapshot goes to the smallest free slot, 2.
    QCOMPARE(stationCalls({"sendPicture"}),
             QStringList{QString("sendPicture [\"%1\",2]").arg(folder() + "Logo.png")});
}

ORVANE_TEST_MAIN(TestPictures)
#include "tst_pictures.moc"
