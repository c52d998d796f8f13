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
};
} // namespace

// The real program on an X server of its own: where the window opens and what colour it takes.
class TestWindowDisplay : public QObject
{
    Q_OBJECT
    orvane::test::PrivateXServer m_xserver;
    QString m_display;

    QString run(const QString &program, const QStringList &args)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", m_display);
        p.setProcessEnvironment(env);
        p.start(program, args);
        if (!p.waitForFinished(10000)) {
            p.kill();
            p.waitForFinished();
        }
        return QString::fromLocal8Bit(p.readAllStandardOutput());
    }

    WindowInfo windowInfo()
    {
        const QString out = run("xwininfo", {"-name", WindowTitle});
        auto number = [&](const char *label) {
            const QRegularExpression re(QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(label)));
            return re.match(out).captured(1).toInt();
        };
        WindowInfo info;
        info.geometry = QRect(number("Absolute upper-left X"), number("Absolute upper-left Y"),
                              number("Width"), number("Height"));
        info.viewable = out.contains(QLatin1String("IsViewable"));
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
    std::unique_ptr<QProcess> start(const QTemporaryDir &home, const QJsonObject &settings)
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
        env.insert("DISPLAY", m_display);
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.remove("QT_QUICK_BACKEND");
        // No session bus and no GTK theme: the desktop states no dark preference.
        env.remove("DBUS_SESSION_BUS_ADDRESS");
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
        QTest::addColumn<QColor>("centre");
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
        QFETCH(QColor, centre);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        auto orvane = start(home, settings);
        QVERIFY(orvane->waitForStarted(10000));
        auto stopGuard = qScopeGuard([&] { stop(orvane.get()); });

        WindowInfo info;
        const bool placed = QTest::qWaitFor(
            [&] {
                info = windowInfo();
                return info.viewable && info.geometry == geometry;
            },
            60000);
        QVERIFY2(placed, qPrintable(QStringLiteral("window at %1,%2 %3x%4, viewable %5")
                                        .arg(info.geometry.x())
                                        .arg(info.geometry.y())
                                        .arg(info.geometry.width())
                                        .arg(info.geometry.height())
                                        .arg(info.viewable)));

        QColor seen;
        const bool painted = QTest::qWaitFor(
            [&] {
                seen = screenPixel(geometry.center());
                return seen == centre;
            },
            30000);
        QVERIFY2(painted, qPrintable(QStringLiteral("centre pixel %1").arg(seen.name())));
    }
};

ORVANE_TEST_MAIN(TestWindowDisplay)
#include "tst_windowdisplay.moc"
