// Pictures picked for the station's screen past their budget: the header's size decides before any
// pixel is decoded, so a small file that claims a huge picture costs nothing; the user reads why and
// nothing reaches the picture folder. A large picture within its budget is decoded and scaled off the
// window's thread, kept only scaled, and its thumbnail drawn from what is kept.
#include "budgetprobe.h"
#include "screentesting.h"
#include "testhome.h"

#include "core/configengine.h"

#include <QDir>
#include <QImageReader>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickView>
#include <QSignalSpy>
#include <QtEndian>

#include <zlib.h>

#include <functional>
#include <memory>

using namespace orvane::test;

namespace
{
QByteArray chunk(const char *type, const QByteArray &data)
{
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), out.data());
    const QByteArray body = QByteArray(type) + data;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(
        quint32(::crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()))),
        crc.data());
    return out + body + crc;
}

// A PNG of the given size, its rows deflated as they are made: gigabytes of pixels in a file of a
// megabyte or two. rows < height leaves the picture cut short after its header. Black RGB, or with
// red, opaque red RGBA: each row is one red pixel and the "same as the left one" filter.
bool writePng(const QString &path, int width, int height, int rows, bool red = false)
{
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(width), header.data());
    qToBigEndian<quint32>(quint32(height), header.data() + 4);
    header[8] = 8;           // bits
    header[9] = red ? 6 : 2; // RGBA or RGB
    QByteArray out = "\x89PNG\r\n\x1a\n" + chunk("IHDR", header);
    z_stream stream = {};
    deflateInit(&stream, Z_BEST_SPEED);
    QByteArray row(1 + (red ? 4 : 3) * width, '\0');
    if (red)
        row.replace(0, 5, QByteArray("\x01\xff\x00\x00\xff", 5));
    QByteArray data;
    char buffer[1 << 16];
    for (int y = 0; y < rows; ++y) {
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(row.constData()));
        stream.avail_in = uInt(row.size());
        const int flush = y + 1 == rows ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = reinterpret_cast<Bytef *>(buffer);
            stream.avail_out = sizeof buffer;
            deflate(&stream, flush);
            data.append(buffer, int(sizeof buffer - stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    out += chunk("IDAT", data);
    if (rows == height)
        out += chunk("IEND", {});
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

QString folder()
{
    return ConfigEngine::appDataPath() + "/screenPicture/";
}

using Make = std::function<bool(const QString &path)>;

// Closes the panel as the page does when it is left: its tiles go first, and a frame is drawn so
// that the window releases their textures before it goes (Qt drops jobs still queued at its end).
struct ClosePanel {
    void operator()(QQuickView *view) const
    {
        if (view->rootObject())
            view->rootObject()->setProperty("manager", QVariant());
        QSignalSpy drawn(view, &QQuickWindow::frameSwapped);
        view->update();
        drawn.wait(2000);
        delete view;
    }
};
using Panel = std::unique_ptr<QQuickView, ClosePanel>;

// The picture panel of the screen page, over the manager, as the page shows it.
Panel showPanel(SRDisplayManager *manager)
{
    Panel view(new QQuickView);
    QQmlComponent scale(view->engine());
    scale.setData("import QtQml 2.15; QtObject { property real scale: 1 }", QUrl());
    QObject *window = scale.create();
    window->setParent(view.get());
    view->rootContext()->setContextProperty("window", window);
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->setSource(QUrl("qrc:/Station/Controls/SrPicturePanel.qml"));
    if (!view->rootObject())
        return nullptr;
    view->rootObject()->setProperty("manager", QVariant::fromValue<QObject *>(manager));
    view->resize(1200, 300);
    view->show();
    return view;
}

// The thumbnail below item that shows url, or null. A repeater's rows are items of the scene, not
// children of the repeater.
QQuickItem *thumbnail(QQuickItem *item, const QString &url)
{
    if (item->objectName() == QLatin1String("pictureThumbnail") &&
        item->property("source").toUrl().toString() == url)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = thumbnail(child, url))
            return found;
    }
    return nullptr;
}
} // namespace

Q_DECLARE_METATYPE(Make)

class PictureBudgetTest : public QObject
{
    Q_OBJECT

private slots:
    void picture_data();
    void picture();
    void largePicture_data();
    void largePicture();

private:
    QTemporaryDir m_dir;
    ScreenFixture m_fixture;
};

void PictureBudgetTest::picture_data()
{
    QTest::addColumn<Make>("make");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<QString>("logged");

    QTest::newRow("20000 x 20000 in a small PNG")
        << Make([](const QString &path) { return writePng(path, 20000, 20000, 20000); })
        << "error: The picture has more than 100 megapixels."
        << "picture over budget: 400000000 pixels, limit 100000000 pixels";
    QTest::newRow("50000 x 50000 claimed by a cut file")
        << Make([](const QString &path) { return writePng(path, 50000, 50000, 10); })
        << "error: The picture has more than 100 megapixels."
        << "picture over budget: 2500000000 pixels, limit 100000000 pixels";
    QTest::newRow("a 65 MiB file") << Make([](const QString &path) {
        QFile file(path);
        return writePng(path, 40, 20, 20) && file.resize(65LL * 1024 * 1024);
    }) << "error: The picture is larger than its limit of 64 MiB."
                                   << "picture over budget: 68157440 bytes, limit 67108864 bytes";
    QTest::newRow("no picture at all") << Make([](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("not a picture, only its name") > 0;
    }) << "error: This picture cannot be read."
                                       << "picture: cannot be read";
}

void PictureBudgetTest::picture()
{
    QFETCH(Make, make);
    QFETCH(QString, toast);
    QFETCH(QString, logged);
    const QString chosen = m_dir.filePath("chosen.png");
    QVERIFY(make(chosen));
    SRDisplayManager *manager = m_fixture.load(m_dir);
    QVERIFY(manager);
    SRDisplayManager::Platform platform;
    platform.openFile = [&](const QString &, const QString &, const QString &) { return chosen; };
    manager->setPlatform(platform);
    const QStringList before = QDir(folder()).entryList(QDir::Files);
    m_fixture.shown.clear();

    KeptLogLines log;
    BudgetProbe probe;
    manager->addPictureWithDialog();
    ORVANE_VERIFY_WITHIN_BUDGET(probe);

    QCOMPARE(m_fixture.toasts(), QStringList{toast});
    QVERIFY2(!log.find(logged).isEmpty(), qPrintable(log.all().join('\n')));
    QCOMPARE(QDir(folder()).entryList(QDir::Files), before);
    QFile::remove(chosen);
}

void PictureBudgetTest::largePicture_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("kept");
    // Some 315 KB, under every limit, 324 MB once decoded.
    QTest::newRow("9000 x 9000 RGBA PNG") << QSize(9000, 9000) << QSize(540, 540);
    QTest::newRow("12000 x 3000 RGBA PNG") << QSize(12000, 3000) << QSize(960, 240);
}

void PictureBudgetTest::largePicture()
{
    QFETCH(QSize, size);
    const QString chosen = m_dir.filePath("large.png");
    QVERIFY(writePng(chosen, size.width(), size.height(), size.height(), true));
    QVERIFY(QFileInfo(chosen).size() < 2 * 1024 * 1024);
    SRDisplayManager *manager = m_fixture.load(m_dir);
    QVERIFY(manager);
    SRDisplayManager::Platform platform;
    platform.openFile = [&](const QString &, const QString &, const QString &) { return chosen; };
    manager->setPlatform(platform);
    const Panel view = showPanel(manager);
    QVERIFY(view);
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    ScreenPictureModel *rows = manager->devicePictureModel();
    const int before = rows->rowCount();
    m_fixture.shown.clear();

    BudgetProbe probe;
    manager->addPictureWithDialog();
    QTRY_COMPARE_WITH_TIMEOUT(rows->rowCount(), before + 1, 30000);
    const QString url = rows->rows().last().picturePath;
    QTRY_VERIFY_WITH_TIMEOUT(thumbnail(view->rootObject(), url) &&
                                 thumbnail(view->rootObject(), url)->property("status").toInt() == 1,
                             30000);
    probe.stop();
    QVERIFY2(probe.longestStallMs() < 100, qPrintable(probe.report()));
    ORVANE_VERIFY_WITHIN_BUDGET(probe);

    // Kept at the station's size, in place of the picture itself.
    QCOMPARE(m_fixture.toasts(), QStringList());
    const QString keptPath = QUrl(url).toLocalFile();
    QImageReader kept(keptPath);
    QTEST(kept.size(), "kept");
    QCOMPARE(kept.format(), QByteArray("jpeg"));
    // Drawn: the middle of the thumbnail is the picture's red.
    const QSharedPointer<QQuickItemGrabResult> drawn = thumbnail(view->rootObject(), url)->grabToImage();
    QVERIFY(drawn);
    QSignalSpy grabbed(drawn.data(), &QQuickItemGrabResult::ready);
    QVERIFY(grabbed.wait());
    const QImage shown = drawn->image();
    const QColor colour = shown.pixelColor(shown.width() / 2, shown.height() / 2);
    QVERIFY2(colour.red() > 200 && colour.green() < 60 && colour.blue() < 60, qPrintable(colour.name()));
    QFile::remove(keptPath);
    QFile::remove(chosen);
}

ORVANE_TEST_MAIN(PictureBudgetTest)
#include "tst_picturebudget.moc"
