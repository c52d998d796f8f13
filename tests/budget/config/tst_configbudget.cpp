// A config.json past its budget when the settings store starts: it is set aside unread, the store
// starts from the defaults, and the user reads why once the window is up.
#include "budgetprobe.h"
#include "testhome.h"

#include "core/configengine.h"

#include <QDir>
#include <QLocale>
#include <QSignalSpy>

#include <functional>

using namespace orvane::test;

namespace
{
using Make = std::function<bool(QFile &file)>;

// The folder name has to agree with the one configFile() hands to setAppPaths().
QString configs()
{
    return ConfigEngine::appConfigPath() + "/configs";
}

// A valid settings file of about `bytes`: the dark theme and one long text, written in blocks.
bool valid(QFile &file, qint64 bytes)
{
    const QByteArray start = "{\n    \"SkinMode\": \"1\",\n    \"Note\": \"";
    const QByteArray block(1024 * 1024, 'x');
    if (file.write(start) != start.size())
        return false;
    // Whole blocks are added until the count, which starts at the 36 bytes of the opening, reaches
    // `bytes`, so the file is never smaller than asked for. For 4 MiB the count goes 36, 1048612,
    // 2097188, 3145764, 4194340 and stops; the 4 closing bytes make it 4194344, just 40 past the
    // limit.
    for (qint64 written = start.size(); written < bytes; written += block.size()) {
        if (file.write(block) != block.size())
            return false;
    }
    return file.write("\"\n}\n") == 4;
}
} // namespace

// QVariant needs this to carry a std::function through the data table, and the macro has to stand
// outside every namespace.
Q_DECLARE_METATYPE(Make)

class ConfigBudgetTest : public QObject
{
    Q_OBJECT

private slots:
    void configFile_data();
    void configFile();
};

void ConfigBudgetTest::configFile_data()
{
    QTest::addColumn<Make>("make");
    QTest::addColumn<QString>("toast"); // how it begins
    QTest::addColumn<QString>("logged");

    QTest::newRow("a valid 200 MB file") << Make([](QFile &f) { return valid(f, 200 * 1000 * 1000); })
                                         << "The settings file is larger than its limit of 4 MiB."
                                         << "settings file config.json over budget: ";
    QTest::newRow("just over 4 MiB") << Make([](QFile &f) { return valid(f, 4 * 1024 * 1024); })
                                     << "The settings file is larger than its limit of 4 MiB."
                                     << "limit 4194304 bytes";
    // 3000017 bytes, below the limit of 4 MiB, but 1500001 array elements: only the limit on the
    // count can refuse this one. The toast groups the digits by locale, the log line has them
    // plain.
    QTest::newRow("3 MB of numbers") << Make([](QFile &f) {
        return f.write("{\"SkinMode\": [" + QByteArray("0,").repeated(1500 * 1000) + "0]}") > 0;
    }) << QStringLiteral("The settings file holds more than %1 values.").arg(QLocale().toString(100000))
                                     << "settings file config.json over budget: more than 100000 elements";
}

void ConfigBudgetTest::configFile()
{
    QFETCH(Make, make);
    QFETCH(QString, toast);
    QFETCH(QString, logged);

    // The rows share this folder: a file set aside by the row before would spoil the count of one
    // below.
    QDir(configs()).removeRecursively();
    QVERIFY(QDir().mkpath(configs()));
    const QString path = configs() + "/config.json";
    qint64 size = 0;
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(make(file));
        size = file.size();
    }

    KeptLogLines log;
    BudgetProbe probe;
    ConfigEngine engine;
    QSignalSpy setAside(&engine, &ConfigEngine::fileSetAside);
    engine.setAppPaths({{QStringLiteral("AppVer3ConfigPath"), QStringLiteral("configs")}});
    // Asked before the event loop runs again, so the answer cannot wait for the signal. The file
    // has a SkinMode in every row; an undefined value shows that none of it was used.
    const QJsonValue skin = engine.value(QStringLiteral("SkinMode"), false);
    QTRY_COMPARE(setAside.size(), 1);
    ORVANE_VERIFY_WITHIN_BUDGET(probe);

    // The defaults, in a new file; the old one kept whole beside it.
    QVERIFY(skin.isUndefined());
    QFile fresh(path);
    QVERIFY(fresh.open(QIODevice::ReadOnly));
    QCOMPARE(fresh.readAll(), QByteArray("{}"));
    // The end of the name is not known here, hence the pattern.
    const QStringList kept = QDir(configs()).entryList({"config.json.corrupt-*"}, QDir::Files);
    QCOMPARE(kept.size(), 1);
    QCOMPARE(QFileInfo(configs() + "/" + kept.first()).size(), size);
    const QString message = setAside.first().at(0).toString();
    QVERIFY2(message.startsWith(toast), qPrintable(message));
    QVERIFY2(message.contains(kept.first()), qPrintable(message));
    QVERIFY2(!log.find(logged).isEmpty(), qPrintable(log.all().join('\n')));
}

ORVANE_TEST_MAIN(ConfigBudgetTest)
#include "tst_configbudget.moc"
