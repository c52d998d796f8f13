// Macro import files past their budget: a file too large is not even read, one too rich is refused
// before anything is built from it, a name the list cannot hold is refused; the user reads why, the
// device gets nothing, and the window's event loop never waits long.
#include "budgetprobe.h"
#include "testhome.h"
#include "virtualdevicetesting.h"

#include "config/configmanager.h"
#include "config/kbconfigmanager.h"
#include "core/clock.h"
#include "core/deviceconfigengine.h"
#include "core/promptmanager.h"
#include "device/configconverters.h"
#include "macro/macroinfomodel.h"
#include "macro/macromanager.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>
#include <memory>

using namespace orvane::test;

namespace
{
using Make = std::function<bool(QFile &file)>;

// Stops inside the open InfoList array, so whatever is appended must close the array, the Macro
// object and the root with "]}}".
const QByteArray head = R"({"Platform": "Orvane", "Macro": {"ID": 1, "Name": "M", "PlayType": 1,
    "CycleNumber": 1, "IgnoreDelay": false, "InfoList": [)";

// start, then item repeated until the file holds about `bytes`, then the closing brackets; written
// in blocks, never held whole.
bool repeatInto(QFile &file, const QByteArray &start, const QByteArray &item, qint64 bytes)
{
    if (file.write(start) != start.size())
        return false;
    // Whole items only, so a write can never split one. The item must not be empty, or this loop
    // would not end, and must finish with a comma, because the closing step cuts its last byte.
    QByteArray block;
    while (block.size() < qMin<qint64>(64 * 1024, bytes / 4))
        block += item;
    qint64 written = start.size();
    // Stops before a block would reach the target, so the file may fall short of it by up to a
    // block. For "0," and 1,000,000 bytes, 15 blocks of 65,536 bytes fit, which with the closing
    // item makes 491,521 zeros: below 1 MiB, yet far above 65,536 elements.
    while (written + block.size() < bytes) {
        if (file.write(block) != block.size())
            return false;
        written += block.size();
    }
    // The last item goes in without its comma, which keeps the JSON valid, so the refusal comes
    // from the budget and not from a syntax error.
    const QByteArray end = item.left(item.size() - 1) + "]}}";
    return file.write(end) == end.size();
}

// The event list is empty, leaving the name as the only thing to refuse. The name is inserted as
// it is, so the caller must escape it for JSON.
QByteArray named(const QByteArray &name)
{
    return R"({"Platform": "Orvane", "Macro": {"ID": 1, "Name": ")" + name +
           R"(", "PlayType": 1, "CycleNumber": 1, "IgnoreDelay": false, "InfoList": []}})";
}
} // namespace

// Lets the std::function travel through QVariant in the test table. It has to stand at global
// scope, outside the namespace.
Q_DECLARE_METATYPE(Make)

class MacroBudgetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void macroFile_data();
    void macroFile();

private:
    PromptManager m_prompt;
    DeviceConfigEngine m_profiles;
    // Holds a reference to m_profiles and so must be declared after it.
    ConfigConverters m_converters{m_profiles};
};

void MacroBudgetTest::initTestCase()
{
    m_converters.registerConfigManager(KbConfigManager::deviceType, &KbConfigManager::create);
}

void MacroBudgetTest::macroFile_data()
{
    QTest::addColumn<Make>("make");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<QString>("logged");

    QTest::newRow("60 MB of events")
        << Make([](QFile &f) {
               return repeatInto(f, head, R"({"Type": 1, "Action": 1, "KeyCode": 4, "Delay": 0},)",
                                 60 * 1000 * 1000);
           })
        << "The macro file is larger than its limit of 1 MiB."
        << "macro file over budget: more than 1048576 bytes, limit 1048576 bytes";
    QTest::newRow("a million numbers in a megabyte")
        << Make([](QFile &f) { return repeatInto(f, head, "0,", 1000 * 1000); })
        << QStringLiteral("The macro file holds more than %1 values.").arg(QLocale().toString(65536))
        << "macro file over budget: more than 65536 elements, limit 65536 elements";
    // About 60 KB and 20,000 empty objects pass the byte and element limits, so the entry limit of
    // 8192 is what refuses them.
    QTest::newRow("20000 events") << Make([](QFile &f) {
        return f.write(head + QByteArray("{},").repeated(19999) + "{}]}}") > 0;
    }) << QStringLiteral("The macro file has more than %1 entries.").arg(QLocale().toString(8192))
                                  << "macro file over budget: 20000 entries, limit 8192 entries";
    QTest::newRow("a name of 22 KB")
        << Make([](QFile &f) { return f.write(named(QByteArray(22 * 1024, 'n'))) > 0; })
        << "The macro name in this file is longer than 16 bytes or holds control "
           "characters"
        << "name refused: longer than the editor allows 22528 bytes";
    // The doubled backslash puts an escaped newline into the JSON. Decoded, the name is six bytes,
    // within the 16 allowed, so only the control character counts against it.
    QTest::newRow("a name with a newline and a way up")
        << Make([](QFile &f) { return f.write(named("../M\\n1")) > 0; })
        << "The macro name in this file is longer than 16 bytes or holds control characters"
        << "name refused: control characters";
}

void MacroBudgetTest::macroFile()
{
    QFETCH(Make, make);
    QFETCH(QString, toast);
    QFETCH(QString, logged);

    QVERIFY(startVirtualDevices(scenarioPath(QStringLiteral("macros.json"))));
    QSharedPointer<BaseDevice> device = openScenarioDevice(QStringLiteral("kbm"));
    QVERIFY(device);
    m_converters.createConfigManager(0, QStringLiteral("Y45"), 8, nullptr);
    m_converters.configManager()->createDeviceConfig(QStringLiteral("Default"));
    QTemporaryDir folder;
    const QString path = folder.filePath("in.json");
    {
        // The inner scope closes the file, flushing what is buffered, before the import reads it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(make(file));
    }
    auto manager = std::make_unique<MacroManager>(device.data(), &m_prompt, &m_converters, Clock::system());
    // Answers with the prepared path whatever it is asked. The lambda captures by reference, so
    // path must outlive its use by the manager.
    manager->setPlatform({{}, [&](const QString &, const QString &, const QString &) { return path; }});
    manager->setMacroInfoList(device->getMacroInfo().value("DataList").toList());
    const QString nameBefore = manager->macroInfoModel()->macroInfoAt(1).name;
    // Forgets the traffic of the setup, so the later count of setMacro covers the import alone.
    VirtualDevices::clearJournal();
    QSignalSpy toasts(&m_prompt, &PromptManager::displayPromptPopup);

    KeptLogLines log;
    BudgetProbe probe;
    manager->importMacro(1);
    ORVANE_VERIFY_WITHIN_BUDGET(probe);

    QCOMPARE(toasts.size(), 1);
    QCOMPARE(toasts.first().at(0).toString(), QStringLiteral("error"));
    QCOMPARE(toasts.first().at(1).toString(), toast);
    QVERIFY2(!log.find(logged).isEmpty(), qPrintable(log.all().join('\n')));
    QCOMPARE(journalCount("setMacro", "kbm"), 0);
    QCOMPARE(manager->macroInfoModel()->macroInfoAt(1).name, nameBefore);
    // Goes before the config manager is replaced, since it was given a pointer to m_converters,
    // which later rows share.
    manager.reset();
    m_converters.createConfigManager(-1, QString(), 0, nullptr);
}

ORVANE_TEST_MAIN(MacroBudgetTest)
#include "tst_macrobudget.moc"
