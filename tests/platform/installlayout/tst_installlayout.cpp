#include "platform/os/installlayout.h"
#include "testhome.h"

#include <QApplication>
#include <QTemporaryDir>

class TestInstallLayout : public QObject
{
    Q_OBJECT

private slots:
    // The data folder is found from the binary's own folder, so an installed tree works under any prefix
    // (a package's DESTDIR included) and a build tree keeps its data beside the binary.
    void dataFolder_data()
    {
        QTest::addColumn<QString>("binary");
        QTest::addColumn<QString>("share");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("installed");
        QTest::newRow("installed") << "usr/bin"
                                   << "usr/share/orvane"
                                   << "usr/share/orvane" << true;
        QTest::newRow("build tree") << "build"
                                    << ""
                                    << "build" << false;
        QTest::newRow("bin without the data beside") << "opt/bin"
                                                     << "usr/share/orvane"
                                                     << "opt/bin" << false;
    }
    void dataFolder()
    {
        QFETCH(QString, binary);
        QFETCH(QString, share);
        QFETCH(QString, expected);
        QFETCH(bool, installed);
        QTemporaryDir root;
        QVERIFY(QDir().mkpath(root.filePath(binary)));
        if (!share.isEmpty())
            QVERIFY(QDir().mkpath(root.filePath(share)));
        QCOMPARE(InstallLayout::dataFolder(root.filePath(binary)), root.filePath(expected));
        QCOMPARE(InstallLayout::isInstalled(root.filePath(binary)), installed);
    }

    void runningBinaryIsTheDefault()
    {
        // The test binary runs from the build tree: its data is beside it.
        QCOMPARE(InstallLayout::dataFolder(), QCoreApplication::applicationDirPath());
        QVERIFY(!InstallLayout::isInstalled());
    }
};

ORVANE_TEST_MAIN(TestInstallLayout)
#include "tst_installlayout.moc"
