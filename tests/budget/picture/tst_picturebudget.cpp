// Pictures picked for the station's screen past their budget: the header's size decides before any
// pixel is decoded, so a small file that claims a huge picture costs nothing; the user reads why and
// nothing reaches the picture folder.
#include "budgetprobe.h"
#include "screentesting.h"
#include "testhome.h"

#include "core/configengine.h"

#include <QDir>
#include <QtEndian>

#include <zlib.h>

#include <functional>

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

// A black RGB PNG of the given size, its rows deflated as they are made: gigabytes of pixels in a
// file of a megabyte or two. rows < height leaves the picture cut short after its header.
bool writePng(const QString &path, int width, int height, int rows)
{
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(width), header.data());
    qToBigEndian<quint32>(quint32(height), header.data() + 4);
    header[8] = 8; // bits
    header[9] = 2; // RGB
    QByteArray out = "\x89PNG\r\n\x1a\n" + chunk("IHDR", header);
    z_stream stream = {};
    deflateInit(&stream, Z_BEST_SPEED);
    const QByteArray row(1 + 3 * width, '\0');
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
} // namespace

Q_DECLARE_METATYPE(Make)

class PictureBudgetTest : public QObject
{
    Q_OBJECT

private slots:
    void picture_data();
    void picture();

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

ORVANE_TEST_MAIN(PictureBudgetTest)
#include "tst_picturebudget.moc"
