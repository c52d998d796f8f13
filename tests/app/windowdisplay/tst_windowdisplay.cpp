#include "iconifywitness.h"
#include "privatexserver.h"
#include "testhome.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

#include <memory>

namespace
{
const QString WindowTitle = QStringLiteral("Orvane Audio");

// One pixel of an XWD dump of a TrueColor screen (xwd -root).
QColor xwdPixel(const QByteArray &dump, const QPoint &at)
{
    if (dump.size() < 100)
        return {};
    auto field = [&](int i) { return qFromBigEndian<quint32>(dump.constData() + 4 * i); };
    const quint32 headerSize = field(0), width = field(4), height = field(5), byteOrder = field(7),
                  bitsPerPixel = field(11), bytesPerLine = field(12), redMask = field(14),
                  greenMask = field(15), blueMask = field(16), colours = field(19);
    if (width == 0 || at.x() < 0 || at.y() < 0 || quint32(at.x()) >= width || quint32(at.y()) >= height)
        return {};
    const int bytesPerPixel = int(bitsPerPixel / 8);
    if (bytesPerPixel < 3 || bytesPerPixel > 4)
        return {};
    const qint64 offset =
        qint64(headerSize) + qint64(colours) * 12 + qint64(at.y()) * bytesPerLine + at.x() * bytesPerPixel;
    if (offset + bytesPerPixel > dump.size())
        return {};
    const uchar *p = reinterpret_cast<const uchar *>(dump.constData() + offset);
    quint32 value = 0;
    for (int i = 0; i < bytesPerPixel; ++i) {
        const int shift = byteOrder == 0 ? 8 * i : 8 * (bytesPerPixel - 1 - i);
        value |= quint32(p[i]) << shift;
    }
    auto channel = [value](quint32 mask) {
        int shift = 0;
        while (mask && !(mask & (1u << shift)))
            ++shift;
        return int((value & mask) >> shift);
    };
    return QColor(channel(redMask), channel(greenMask), channel(blueMask));
}

struct WindowInfo {
    QRect geometry;
    bool viewable = false;
    QString id;
};

QJsonObject readJson(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}
} // namespace

// The real program on an X server of its own: where the window opens and what colour it takes.
class TestWindowDisplay : public QObject
{
    Q_OBJECT
    orvane::test::PrivateXServer m_xserver;
    QString m_display;

    std::unique_ptr<orvane::test::PrivateXServer> m_fullHd;

    QString run(const QString &program, const QStringList &args, const QString &display = QString())
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display.isEmpty() ? m_display : display);
        p.setProcessEnvironment(env);
        p.start(program, args);
        if (!p.waitForFinished(10000)) {
            p.kill();
            p.waitForFinished();
        }
        return QString::fromLocal8Bit(p.readAllStandardOutput());
    }

    // Waits until the program's window is shown at the given place; otherwise says where it is.
    QString misplacement(const QRect &geometry, const QString &display = QString())
    {
        WindowInfo info;
        if (QTest::qWaitFor(
                [&] {
                    info = windowInfo(display);
                    return info.viewable && info.geometry == geometry;
                },
                60000))
            return QString();
        return QStringLiteral("window at %1,%2 %3x%4, viewable %5")
            .arg(info.geometry.x())
            .arg(info.geometry.y())
            .arg(info.geometry.width())
            .arg(info.geometry.height())
            .arg(info.viewable);
    }

    WindowInfo windowInfo(const QString &display = QString())
    {
        const QString out = run("xwininfo", {"-name", WindowTitle}, display);
        auto number = [&](const char *label) {
            const QRegularExpression re(QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(label)));
            return re.match(out).captured(1).toInt();
        };
        WindowInfo info;
        info.geometry = QRect(number("Absolute upper-left X"), number("Absolute upper-left Y"),
                              number("Width"), number("Height"));
        info.viewable = out.contains(QLatin1String("IsViewable"));
        info.id = QRegularExpression(QStringLiteral("Window id: (0x[0-9a-f]+)")).match(out).captured(1);
        return info;
    }

    QColor screenPixel(const QPoint &at)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", m_display);
        p.setProcessEnvironment(env);
        p.start("xwd", {"-root", "-silent"});
        if (!p.waitForFinished(20000))
            return {};
        return xwdPixel(p.readAllStandardOutput(), at);
    }

    // Starts the program in a fresh home holding the given settings.
    std::unique_ptr<QProcess> start(const QTemporaryDir &home, const QJsonObject &settings,
                                    const QString &display = QString())
    {
        for (const char *dir : {".config/Tolvo/Orvane/configs", ".local/share", ".cache", "runtime"})
            QDir().mkpath(home.path() + '/' + dir);
        QFile::setPermissions(home.path() + "/runtime",
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile file(home.path() + "/.config/Tolvo/Orvane/configs/config.json");
        if (file.open(QIODevice::WriteOnly))
            file.write(QJsonDocument(settings).toJson());
        file.close();

        QProcessEnvironment env = orvane::test::homeEnvironment(home.path());
        env.insert("DISPLAY", display.isEmpty() ? m_display : display);
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.remove("QT_QUICK_BACKEND");
        // No session bus and no GTK theme: the desktop states no dark preference. The bus is named
        // unusable rather than left out: with none named, libdbus would start one from a child forked
        // off the threaded program, which can hang there in the sanitizer build.
        env.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        env.remove("GTK_THEME");
        auto orvane = std::make_unique<QProcess>();
        orvane->setProcessEnvironment(env);
        orvane->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        orvane->start(QStringLiteral(ORVANE_BINARY), {});
        return orvane;
    }

    static void stop(QProcess *orvane)
    {
        orvane->terminate();
        if (!orvane->waitForFinished(10000)) {
            orvane->kill();
            orvane->waitForFinished(5000);
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_xserver.start(), "no Xvfb could be started");
        m_display = m_xserver.display();
    }

    void init() { QVERIFY2(m_xserver.isRunning(), "the X server has ended"); }

    void windowPlacementAndColour_data()
    {
        QTest::addColumn<QJsonObject>("settings");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QColor>("plate");
        QTest::newRow("user zoom 1.25") << QJsonObject{{"IsUserControlSize", "true"}, {"UserScale", 1.25}}
                                        << QRect(376, 234, 1807, 1132) << QColor("#F4F6F7");
        QTest::newRow("first start") << QJsonObject() << QRect(557, 347, 1446, 906) << QColor("#F4F6F7");
        QTest::newRow("dark skin") << QJsonObject{{"SkinMode", "1"}} << QRect(557, 347, 1446, 906)
                                   << QColor("#111111");
        QTest::newRow("follow a desktop without D-Bus")
            << QJsonObject{{"SkinMode", "2"}} << QRect(557, 347, 1446, 906) << QColor("#F4F6F7");
    }
    void windowPlacementAndColour()
    {
        QFETCH(QJsonObject, settings);
        QFETCH(QRect, geometry);
        QFETCH(QColor, plate);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        auto orvane = start(home, settings);
        QVERIFY(orvane->waitForStarted(10000));
        auto stopGuard = qScopeGuard([&] { stop(orvane.get()); });

        const QString misplaced = misplacement(geometry);
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));

        // Read from the empty middle of the title band: the home page's centre shows a device picture
        // once the devices are listed, which may come before the first look.
        const QPoint titleBand(geometry.center().x(), geometry.top() + geometry.height() * 33 / 906);
        QColor seen;
        const bool painted = QTest::qWaitFor(
            [&] {
                seen = screenPixel(titleBand);
                return seen == plate;
            },
            30000);
        QVERIFY2(painted, qPrintable(QStringLiteral("title band pixel %1").arg(seen.name())));
    }

    // A stored zoom on a 1920 x 1080 screen: whatever the file holds, the window opens whole on the
    // screen, and the file keeps what it held.
    void storedZoomOnAFullHdScreen_data()
    {
        QTest::addColumn<QJsonValue>("stored");
        QTest::addColumn<QRect>("geometry");
        // Zooms the screen cannot hold are fitted as the automatic size is: 1080 / 906 - 0.1.
        const QRect fitted(170, 45, 1579, 989);
        const QRect smallest(382, 178, 1156, 724); // 0.8
        const QRect automatic(237, 87, 1446, 906);
        QTest::newRow("1.25") << QJsonValue(1.25) << fitted;
        QTest::newRow("\"1.25\"") << QJsonValue("1.25") << fitted;
        QTest::newRow("0") << QJsonValue(0) << smallest;
        QTest::newRow("-1") << QJsonValue(-1) << smallest;
        QTest::newRow("\"abc\"") << QJsonValue("abc") << automatic;
        QTest::newRow("10") << QJsonValue(10) << fitted;
        QTest::newRow("2.5") << QJsonValue(2.5) << fitted;
        QTest::newRow("0.9") << QJsonValue(0.9) << QRect(309, 132, 1301, 815);
    }
    void storedZoomOnAFullHdScreen()
    {
        QFETCH(QJsonValue, stored);
        QFETCH(QRect, geometry);
        if (!m_fullHd) {
            m_fullHd = std::make_unique<orvane::test::PrivateXServer>();
            QVERIFY2(m_fullHd->start({"-screen", "0", "1920x1080x24", "-dpi", "96"}),
                     "no Xvfb could be started");
        }
        const QString display = m_fullHd->display();
        QTemporaryDir home;
        QVERIFY(home.isValid());
        auto orvane = start(home, {{"IsUserControlSize", "true"}, {"UserScale", stored}}, display);
        QVERIFY(orvane->waitForStarted(10000));
        auto stopGuard = qScopeGuard([&] { stop(orvane.get()); });

        const QString misplaced = misplacement(geometry, display);
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
        QVERIFY(QRect(0, 0, 1920, 1080).contains(geometry));
        stop(orvane.get());
        stopGuard.dismiss();
        const QJsonObject after = readJson(home.path() + "/.config/Tolvo/Orvane/configs/config.json");
        QCOMPARE(after.value("UserScale"), stored);
        QCOMPARE(after.value("IsUserControlSize"), QJsonValue("true"));
    }

    // A window resized from outside (a window manager, a program such as xdotool): the pages are
    // laid out for the window's scale, so the window keeps the scale's size. It tells a window
    // manager so through its size hints (least and most, the same), and a size set anyway is taken
    // back; the page drawn fills the window to its edges.
    void resizedFromOutside_data()
    {
        QTest::addColumn<QSize>("forced");
        QTest::newRow("smaller") << QSize(900, 600);
        QTest::newRow("larger") << QSize(1800, 1100);
        QTest::newRow("another shape") << QSize(1446, 500);
    }
    void resizedFromOutside()
    {
        QFETCH(QSize, forced);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        auto orvane = start(home, {});
        QVERIFY(orvane->waitForStarted(10000));
        auto stopGuard = qScopeGuard([&] { stop(orvane.get()); });
        const QRect geometry(557, 347, 1446, 906);
        QString misplaced = misplacement(geometry);
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
        const WindowInfo info = windowInfo();
        const QString hints = run("xprop", {"-id", info.id, "WM_NORMAL_HINTS"});
        QVERIFY2(hints.contains(QLatin1String("minimum size: 1446 by 906")) &&
                     hints.contains(QLatin1String("maximum size: 1446 by 906")),
                 qPrintable(hints));
        // The plate's bottom right, inside its 3-pixel shadow: painted once the scene is up.
        const QPoint corner = geometry.bottomRight() - QPoint(3 + 30, 3 + 30);
        QVERIFY(QTest::qWaitFor([&] { return screenPixel(corner) == QColor("#F4F6F7"); }, 60000));

        run("xdotool",
            {"windowsize", info.id, QString::number(forced.width()), QString::number(forced.height())});
        misplaced = misplacement(geometry);
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
        // Drawn again at the scale's size: the plate reaches the window's bottom right once more.
        QColor seen;
        const bool whole = QTest::qWaitFor(
            [&] {
                seen = screenPixel(corner);
                return seen == QColor("#F4F6F7");
            },
            30000);
        QVERIFY2(whole, qPrintable(QStringLiteral("the plate's corner reads %1").arg(seen.name())));
    }

    // The title bar's close button with "Minimize to system tray" on (the default): with a tray
    // host the window hides to it; with none it is minimised, never unmapped while the process
    // runs on with no way back.
    void closeButton_data()
    {
        QTest::addColumn<bool>("trayHost");
        QTest::newRow("no tray host") << false;
        QTest::newRow("tray host") << true;
    }
    void closeButton()
    {
        QFETCH(bool, trayHost);
        orvane::test::IconifyWitness witness(m_display.toLocal8Bit());
        QVERIFY(witness.isValid());
        QProcess trayer;
        auto stopTrayer = qScopeGuard([&trayer] {
            if (trayer.state() != QProcess::NotRunning) {
                trayer.kill();
                trayer.waitForFinished(10000);
            }
        });
        if (trayHost) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("DISPLAY", m_display);
            trayer.setProcessEnvironment(env);
            trayer.start("trayer", {"--edge", "bottom", "--align", "right"});
            QVERIFY2(trayer.waitForStarted(10000), "trayer is missing");
            QTRY_VERIFY_WITH_TIMEOUT(witness.selectionOwned("_NET_SYSTEM_TRAY_S0"), 10000);
        }

        QTemporaryDir home;
        QVERIFY(home.isValid());
        auto orvane = start(home, {});
        QVERIFY(orvane->waitForStarted(10000));
        auto stopGuard = qScopeGuard([&] { stop(orvane.get()); });
        const QRect geometry(557, 347, 1446, 906);
        WindowInfo info;
        QVERIFY(QTest::qWaitFor(
            [&] {
                info = windowInfo();
                return info.viewable && info.geometry == geometry;
            },
            60000));
        // The scene is painted before the click: the empty middle of the title band has the plate's colour.
        const QPoint titleBand = geometry.topLeft() + QPoint(3 + 720, 3 + 30);
        QVERIFY(QTest::qWaitFor([&] { return screenPixel(titleBand) == QColor("#F4F6F7"); }, 60000));

        // The close button: the right end of the title band, inside the 3-pixel shadow. A loaded
        // machine may start the scene's handlers late: the click is repeated until it tells.
        const QPoint close = geometry.topLeft() + QPoint(3 + 1440 - 24 - 21, 3 + 47);
        const xcb_window_t window = info.id.toUInt(nullptr, 16);
        auto closed = [&] { return trayHost ? !windowInfo().viewable : witness.iconified(window); };
        bool done = false;
        for (int attempt = 0; attempt < 3 && !done; ++attempt) {
            run("xdotool",
                {"mousemove", QString::number(close.x()), QString::number(close.y()), "click", "1"});
            done = QTest::qWaitFor(closed, 20000);
        }
        QVERIFY2(done, trayHost ? "the window did not hide" : "the window did not ask to be minimised");
        if (trayHost) {
            // A request to be iconified sent before the window went away has reached the witness.
            QVERIFY(!witness.anyIconified());
        } else {
            QVERIFY(run("xprop", {"-id", info.id, "WM_STATE"}).contains(QLatin1String("Iconic")));
        }
        QCOMPARE(orvane->state(), QProcess::Running);
    }
};

ORVANE_TEST_MAIN(TestWindowDisplay)
#include "tst_windowdisplay.moc"
