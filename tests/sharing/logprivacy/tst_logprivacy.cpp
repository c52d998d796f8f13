// pc-a copies a marked secret text, which arrives on pc-b, and a file with a line break in its name, which
// pc-b does not take. Neither computer's daily log holds the secret, and every line of both is one line of
// the log: the peer's file name is there escaped.
#include "lancomputer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

using sharingtest::Computer;
using sharingtest::isConnectedTo;
using sharingtest::xclipIn;
using sharingtest::xclipOut;

class LogPrivacyTest : public QObject
{
    Q_OBJECT

private slots:
    void noSecretAndNoForeignLineBreakInTheLogs()
    {
        Computer a('a');
        Computer b('b');
        QVERIFY(sharingtest::pair(a, QStringLiteral("pc-a"), b, QStringLiteral("pc-b")));
        QVERIFY(a.start("cross-a.json", 0, {QStringLiteral("--daily-log")}));
        QVERIFY(b.start("cross-b.json", 0, {QStringLiteral("--daily-log")}));
        for (const auto &[computer, peer] :
             {std::pair<Computer *, QString>{&a, QStringLiteral("198.18.0.2")},
              std::pair<Computer *, QString>{&b, QStringLiteral("198.18.0.1")}}) {
            QVERIFY(
                !computer->probe
                     ->waitForEvent(QStringLiteral("sigConnectChanged"), 15000,
                                    [peer = peer](const QJsonObject &e) { return isConnectedTo(e, peer); })
                     .isEmpty());
        }

        const QByteArray secret = "password-" + QByteArray::number(QRandomGenerator::global()->generate64());
        QVERIFY(xclipIn(a.x.display(), secret));
        QTRY_COMPARE_WITH_TIMEOUT(xclipOut(b.x.display(), QStringLiteral("UTF8_STRING")), secret, 5000);

        const QString name = QStringLiteral("first line\nsecond line.txt");
        const QString path = a.home.path() + QStringLiteral("/copy/") + name;
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("the file's own bytes");
        file.close();
        QVERIFY(xclipIn(a.x.display(), QUrl::fromLocalFile(path).toEncoded() + "\n",
                        QStringLiteral("text/uri-list")));
        // A received name with a control character is refused: B skips the entry and names it, escaped.
        const QByteArray escaped = "first line\\u000asecond line.txt";
        QTRY_VERIFY_WITH_TIMEOUT(
            b.dailyLog().contains("[Fetch] entry skipped: ") && b.dailyLog().contains(escaped), 20000);
        a.probe->kill();
        b.probe->kill();

        const QRegularExpression lineStart(
            QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}\\.\\d{3} "));
        for (Computer *computer : {&a, &b}) {
            const QByteArray log = computer->dailyLog();
            QVERIFY2(log.size() > 1000, qPrintable(QString::number(log.size())));
            QVERIFY(!log.contains(secret));
            // Each line begins as the log begins its lines, but for the node list's own heading, which
            // opens with a line break of its own: no line break came from a peer.
            for (const QByteArray &line : log.split('\n')) {
                QVERIFY2(line.isEmpty() || line.startsWith("----- Lan node list start -----") ||
                             lineStart.match(QString::fromUtf8(line)).hasMatch(),
                         line.constData());
            }
        }
        // Nothing under that name was written on B.
        QDirIterator received(b.home.path(), {QStringLiteral("first line*")}, QDir::Files | QDir::Hidden,
                              QDirIterator::Subdirectories);
        QVERIFY2(!received.hasNext(), qPrintable(received.next()));
    }
};

QTEST_MAIN(LogPrivacyTest)
#include "tst_logprivacy.moc"
