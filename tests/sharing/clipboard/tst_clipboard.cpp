// The local clipboard on a real X server: what other programs copy (set with xclip) is reported as
// text, an image or copied files; the selection is not a copy.
#include "lan/sharing/kclipboarddll4qt.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace
{

// Offers data under target on selection through xclip, which keeps serving it in the background.
bool xclipSet(const QString &selection, const QString &target, const QByteArray &data)
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {"-selection", selection, "-t", target, "-i"});
    if (!xclip.waitForStarted(5000)) {
        return false;
    }
    xclip.write(data);
    // Closing standard input marks the end of the data. Without it xclip would keep reading, and
    // the wait below would run out its 5000 ms and return false.
    xclip.closeWriteChannel();
    return xclip.waitForFinished(5000) && xclip.exitCode() == 0;
}

// Returns what xclip printed within 5000 ms. The result is empty when xclip could not start or the
// target is not offered, so callers repeat the call until the bytes they expect arrive.
QByteArray xclipGet(const QString &target)
{
    // This process may own the clipboard: its event loop must run to answer xclip.
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {"-selection", "clipboard", "-t", target, "-o"});
    (void)QTest::qWaitFor([&] { return xclip.state() == QProcess::NotRunning; },
                          5000); // checked by the caller
    return xclip.readAllStandardOutput();
}

} // namespace

// The tests share one X server clipboard and one QGuiApplication, so what a test copies is still
// there when the next one starts. Tests that listen for signals make their own KClipboardDll4Qt
// and connect their spies before the change or check that should fire them.
class TestClipboard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void uriListFromAnotherProgram();
    void selectionIsNotACopy();
    void contentKinds_data();
    void contentKinds();
    void watchStartsAndStopsOnce();
    void writesTextAndImage();
    void percentDecode_data();
    void percentDecode();
};

void TestClipboard::initTestCase()
{
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty(), "xclip is missing");
    // Another platform plugin, such as offscreen, keeps a clipboard of its own that xclip's
    // changes never reach, so the tests would only time out.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

void TestClipboard::uriListFromAnotherProgram()
{
    QTemporaryDir home;
    // The space in the folder name becomes %20 in the URL below, so the path compares equal only
    // if it was decoded.
    QVERIFY(QDir().mkpath(home.path() + "/q r"));
    const QString first = home.path() + "/q r/a.txt";
    QFile file(first);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("abc");
    file.close();

    KClipboardDll4Qt clipboard;
    QSignalSpy files(&clipboard, &KClipboardDll4Qt::sigClipboardFilesChanged);
    QSignalSpy texts(&clipboard, &KClipboardDll4Qt::sigClipboardTextChanged);
    QVERIFY(clipboard.startWatch());
    // Both entries end in CR LF, as text/uri-list asks. Splitting at LF alone would leave a CR on
    // the name, which the last check of this test looks for.
    const QByteArray list = QUrl::fromLocalFile(first).toEncoded() + "\r\n" +
                            QUrl::fromLocalFile("/srv/b.txt").toEncoded() + "\r\n";
    QVERIFY(xclipSet("clipboard", "text/uri-list", list));
    QTRY_COMPARE_WITH_TIMEOUT(files.count(), 1, 5000);
    QCOMPARE(texts.count(), 0);

    const QStringList paths =
        KClipboardDll4QtPrivate::copiedFilePaths(QGuiApplication::clipboard()->mimeData());
    // copiedFilePaths keeps the order of the list and returns /srv/b.txt too, although the set
    // checked next leaves it out: a path is listed here whether or not its file exists.
    QCOMPARE(paths, (QStringList{first, "/srv/b.txt"}));
    // The file that exists is in the set; the one that does not is left out.
    const auto set = files.last().at(0).value<KClipboardFiles>();
    QCOMPARE(set.list.size(), 1);
    QCOMPARE(set.list.first().ownerPath(), first);
    QVERIFY(!set.list.first().fileName.contains('\r'));
}

void TestClipboard::selectionIsNotACopy()
{
    KClipboardDll4Qt clipboard;
    QSignalSpy texts(&clipboard, &KClipboardDll4Qt::sigClipboardTextChanged);
    QVERIFY(clipboard.startWatch());
    QVERIFY(xclipSet("primary", "UTF8_STRING", "selected words"));
    // The X server reports the two owner changes in this order: the copy's signal comes alone.
    QVERIFY(xclipSet("clipboard", "UTF8_STRING", "copied words"));
    // Waiting for any signal and then comparing the count catches an extra one: had the selection
    // been reported, its signal would have come first, and the count or the text would differ.
    QTRY_VERIFY_WITH_TIMEOUT(!texts.isEmpty(), 5000);
    QCOMPARE(texts.count(), 1);
    QCOMPARE(texts.last().at(0).toString(), QStringLiteral("copied words"));
}

void TestClipboard::contentKinds_data()
{
    // One column for each format placed on the clipboard, then the kind expected. An empty urls,
    // gnomeFiles or text value leaves that format out altogether.
    QTest::addColumn<QStringList>("urls");
    QTest::addColumn<QByteArray>("gnomeFiles");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("withImage");
    QTest::addColumn<int>("kind");

    QTest::newRow("uri-list with text") << QStringList{"file:///etc/hostname"} << QByteArray() << "some text"
                                        << false << int(KClipboardDll4QtPrivate::Files);
    QTest::newRow("web link is text")
        << QStringList{"https://example.org/a"} << QByteArray() << "https://example.org/a" << false
        << int(KClipboardDll4QtPrivate::Text);
    // One web link among the URLs is enough to lose the Files kind: the row has a local file first
    // and is still expected as text.
    QTest::newRow("file and web link mixed")
        << QStringList{"file:///etc/hostname", "https://example.org/a"} << QByteArray() << "x" << false
        << int(KClipboardDll4QtPrivate::Text);
    QTest::newRow("image with empty text")
        << QStringList{} << QByteArray() << "" << true << int(KClipboardDll4QtPrivate::Image);
    // The first line of this format is the word copy and the URLs follow, one to a line, so that
    // line must not be taken for a file.
    QTest::newRow("file manager's copied files")
        << QStringList{} << QByteArray("copy\nfile:///etc/hostname\n") << "" << false
        << int(KClipboardDll4QtPrivate::Files);
    // Unlike the web link row above, no text is offered here, so there is nothing to fall back on
    // and no signal is expected.
    QTest::newRow("file manager's web link") << QStringList{} << QByteArray("copy\nhttps://example.org/a")
                                             << "" << false << int(KClipboardDll4QtPrivate::Unknown);
    QTest::newRow("nothing usable") << QStringList{} << QByteArray() << "" << false
                                    << int(KClipboardDll4QtPrivate::Unknown);
}

void TestClipboard::contentKinds()
{
    QFETCH(QStringList, urls);
    QFETCH(QByteArray, gnomeFiles);
    QFETCH(QString, text);
    QFETCH(bool, withImage);
    QFETCH(int, kind);

    auto *data = new QMimeData;
    if (!urls.isEmpty()) {
        QList<QUrl> list;
        for (const QString &url : urls) {
            list << QUrl(url);
        }
        data->setUrls(list);
    }
    if (!gnomeFiles.isEmpty()) {
        data->setData(QStringLiteral("x-special/gnome-copied-files"), gnomeFiles);
    }
    if (!text.isEmpty()) {
        data->setText(text);
    }
    if (withImage) {
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::red);
        data->setImageData(image);
    }
    // setMimeData takes ownership of data, so it is neither deleted nor used after this line.
    QGuiApplication::clipboard()->setMimeData(data);

    // Not watching: checkClipboard still reports what is there now.
    KClipboardDll4Qt clipboard;
    QSignalSpy texts(&clipboard, &KClipboardDll4Qt::sigClipboardTextChanged);
    QSignalSpy images(&clipboard, &KClipboardDll4Qt::sigClipboardImageChanged);
    QSignalSpy files(&clipboard, &KClipboardDll4Qt::sigClipboardFilesChanged);
    clipboard.checkClipboard();
    // The signals are expected during checkClipboard itself, hence no waiting. For Unknown all
    // three counts must be 0.
    QCOMPARE(files.count(), kind == KClipboardDll4QtPrivate::Files ? 1 : 0);
    QCOMPARE(texts.count(), kind == KClipboardDll4QtPrivate::Text ? 1 : 0);
    QCOMPARE(images.count(), kind == KClipboardDll4QtPrivate::Image ? 1 : 0);
    if (kind == KClipboardDll4QtPrivate::Image) {
        QCOMPARE(images.first().at(0).value<QImage>().size(), QSize(4, 3));
    }
}

void TestClipboard::watchStartsAndStopsOnce()
{
    KClipboardDll4Qt clipboard;
    // startWatch and stopWatch return true only when they change the state; stopping before a
    // start and starting twice both give false.
    QVERIFY(!clipboard.stopWatch());
    QVERIFY(clipboard.startWatch());
    QVERIFY(!clipboard.startWatch());
    QVERIFY(clipboard.isWatching());

    QSignalSpy texts(&clipboard, &KClipboardDll4Qt::sigClipboardTextChanged);
    QVERIFY(xclipSet("clipboard", "UTF8_STRING", "once"));
    QTRY_COMPARE_WITH_TIMEOUT(texts.count(), 1, 5000);
    // A second signal for the same copy would come before the next copy's.
    QVERIFY(xclipSet("clipboard", "UTF8_STRING", "twice"));
    QTRY_COMPARE_WITH_TIMEOUT(texts.count(), 2, 5000);
    QCOMPARE(texts.at(0).at(0).toString(), QStringLiteral("once"));
    QCOMPARE(texts.at(1).at(0).toString(), QStringLiteral("twice"));

    QVERIFY(clipboard.stopWatch());
    QVERIFY(!clipboard.stopWatch());
    // Qt's own clipboard marks the moment the change reached this program.
    QSignalSpy changed(QGuiApplication::clipboard(), &QClipboard::dataChanged);
    QVERIFY(xclipSet("clipboard", "UTF8_STRING", "unheard"));
    QTRY_VERIFY_WITH_TIMEOUT(!changed.isEmpty(), 5000);
    QCOMPARE(texts.count(), 2);
}

void TestClipboard::writesTextAndImage()
{
    KClipboardDll4Qt clipboard;
    clipboard.setText(QStringLiteral("héllo"));
    QTRY_COMPARE(QString::fromUtf8(xclipGet("UTF8_STRING")), QStringLiteral("héllo"));

    QImage image(7, 5, QImage::Format_ARGB32);
    image.fill(QColor(10, 200, 30));
    clipboard.setImage(image);
    QByteArray png;
    // The assignment sits inside the macro so that each retry stores a fresh answer; the bytes
    // that end the wait are the ones decoded below.
    QTRY_VERIFY(!(png = xclipGet("image/png")).isEmpty());
    // QImage equality also compares the pixel format, and a PNG may decode to another one, so the
    // result is converted back first.
    QCOMPARE(QImage::fromData(png).convertToFormat(QImage::Format_ARGB32), image);
}

void TestClipboard::percentDecode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decoded");

    QTest::newRow("one byte") << "%41"
                              << "A";
    // The two bytes must be gathered before decoding: C3 A9 together are U+00E9, while either byte
    // alone is not valid UTF-8.
    QTest::newRow("two UTF-8 bytes") << "%C3%A9" << QStringLiteral("é");
    QTest::newRow("short escape at the end") << "ab%4"
                                             << "ab%4";
    QTest::newRow("lone percent") << "100%"
                                  << "100%";
    // Bad digits do not leave the text alone: all three characters are replaced by a single
    // U+0000, so the decoded string has length 1.
    QTest::newRow("not hexadecimal") << "%zz" << QString(QChar(0));
    QTest::newRow("plain non-ASCII") << QStringLiteral("é/%20x") << QStringLiteral("é/ x");
}

void TestClipboard::percentDecode()
{
    QFETCH(QString, text);
    QFETCH(QString, decoded);
    QCOMPARE(KClipboardDll4QtPrivate::percentDecode(text), decoded);
}

QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
