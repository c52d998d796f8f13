/*
 * Checks the interface languages from three sides: the catalogues the application ships, the
 * language list with its stored choice, and the fonts that pages load. For the catalogues, lupdate
 * collects the texts of the sources once, and the completeness test looks them up in the shipped
 * .qm files. For the choice, a test writes the user's settings file, builds a ConfigEngine on it
 * and then a LanguageManager on that engine, whose construction applies the stored language. Its
 * effects are read back from the model, the settings file, the default locale and a fixture text
 * that names the catalogue in use. The settings file and the default locale are shared by the
 * tests, so one that needs a certain state sets it up first.
 */
#include "app/appfonts.h"
#include "core/configengine.h"
#include "core/languagehandler.h"
#include "core/languagemanager.h"
#include "core/languagemodel.h"
#include "testhome.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

#include <memory>

namespace
{
// The fixture catalogues translate this one text to the name of their catalogue.
QString catalogueInForce()
{
    // translate() returns the source text when no installed translator knows it, so the answer
    // "catalogue" means that no fixture catalogue is in force.
    return QCoreApplication::translate("LanguageFixture", "catalogue");
}

// The folder name has to agree with the AppVer3ConfigPath value that settingsWith() gives the
// engine.
QString userFile()
{
    return ConfigEngine::appConfigPath() + QStringLiteral("/configs/config.json");
}

// Reads the file from disk and does not ask the engine, so a test sees what was really saved. A
// file that is absent or not valid JSON gives an empty object, and "Language" then reads as an
// empty string.
QJsonObject storedSettings()
{
    QFile f(userFile());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

// Replaces the user's settings file with the given keys and returns an engine set up on it, or
// null if the file cannot be opened. The caller owns the engine and must keep it alive longer than
// a LanguageManager that was given its raw pointer.
std::unique_ptr<ConfigEngine> settingsWith(const QJsonObject &stored)
{
    // Opening a file for writing creates the file but not its folder.
    QDir().mkpath(QFileInfo(userFile()).absolutePath());
    QFile f(userFile());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return nullptr;
    f.write(QJsonDocument(stored).toJson());
    // QFile buffers what it writes; closing puts the text on disk before an engine can read it.
    f.close();
    auto engine = std::make_unique<ConfigEngine>();
    engine->setAppPaths({{QStringLiteral("AppVer3ConfigPath"), QStringLiteral("configs")},
                         {QStringLiteral("AppLanguagePath"), QStringLiteral("translations")}});
    return engine;
}

// Gives the numbers of the checked rows as strings, so one comparison covers both which rows are
// checked and how many: {"3"} fails if row 3 is unchecked and also if a second row is still
// checked.
QStringList checkedRows(LanguageModel *model)
{
    QStringList rows;
    for (int r = 0; r < model->rowCount(); ++r) {
        if (model->data(model->index(r), LanguageModel::CheckedRole).toBool())
            rows << QString::number(r);
    }
    return rows;
}

// The three parts by which a catalogue finds a message. The same source text under another context
// or comment is a separate message with its own translation.
struct SourceText {
    QString context;
    QString source;
    QString comment;
};

// Every text the sources hold, as lupdate collects them for the catalogues.
QVector<SourceText> sourceTexts(QString *error)
{
    // The folder is deleted on return, so the .ts file is read completely in here. It starts out
    // empty, which keeps entries of an earlier run out of the result.
    QTemporaryDir dir;
    const QString ts = dir.filePath(QStringLiteral("all.ts"));
    const QString root = QStringLiteral(ORVANE_TEST_SOURCE_DIR "/../../..");
    QProcess lupdate;
    // lupdate may report problems on its error channel; merged, they end up in the text handed
    // back through error.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/lupdate"),
                  {"-recursive", "-locations", "none", root + "/src", root + "/qml", "-ts", ts});
    if (!lupdate.waitForFinished(60000) || lupdate.exitCode() != 0) {
        *error = QString::fromLocal8Bit(lupdate.readAll());
        return {};
    }
    QFile file(ts);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    // In a .ts file a context element holds its name first and then its messages, so the last name
    // read belongs to the messages that follow it.
    QVector<SourceText> texts;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            SourceText text{context, {}, {}};
            // Goes through the children of one message and stops at its end tag. Each branch must
            // read its child to the end, or the loop would take the child's end tag for that of
            // the message.
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source"))
                    text.source = xml.readElementText();
                else if (xml.name() == QLatin1String("comment"))
                    text.comment = xml.readElementText();
                else
                    xml.skipCurrentElement();
            }
            texts.append(text);
        }
    }
    // atEnd() is also true after a parse error. Without this check the texts read up to a broken
    // place would pass for the complete list.
    if (xml.hasError())
        *error = xml.errorString();
    return texts;
}

// The compiled catalogue the application ships, where the application looks for it.
QString shippedCatalogue(const QString &locale)
{
    // For ja_JP this is translations/orvane_ja_JP.qm in the folder of the application's binary.
    return QFileInfo(orvane::test::orvaneBinaryPath()).absolutePath() +
           QStringLiteral("/translations/orvane_") + locale + QStringLiteral(".qm");
}

// Asks this one translator without installing it. A text it lacks comes back empty, not as the
// source text that QCoreApplication::translate() would give, and that is how the tests tell a
// missing entry.
QString translated(const QTranslator &translator, const SourceText &text)
{
    // The byte arrays made by toUtf8() live until the end of this statement, so the pointers into
    // them hold for the whole call.
    return translator.translate(text.context.toUtf8().constData(), text.source.toUtf8().constData(),
                                text.comment.isEmpty() ? nullptr : text.comment.toUtf8().constData());
}

// The blanks at both ends of a text, which join it to the texts beside it.
QString edgeSpaces(const QString &text)
{
    // "Scroll " gives "| " and " lines" gives " |". The bar keeps the two ends apart; without it a
    // blank moved from one end to the other would go unnoticed.
    static const QRegularExpression lead(QStringLiteral("^\\s*"));
    static const QRegularExpression trail(QStringLiteral("\\s*$"));
    return lead.match(text).captured() + QLatin1Char('|') + trail.match(text).captured();
}

// Lists the shown names in row order, so a comparison also catches rows that changed places.
QStringList names(LanguageModel *model)
{
    QStringList result;
    for (int r = 0; r < model->rowCount(); ++r)
        result << model->data(model->index(r), LanguageModel::LangRole).toString();
    return result;
}
} // namespace

// QtTest runs the private slots in the order of their declaration, with initTestCase before the
// others; if that one fails, the tests are not run. A slot whose name ends in _data fills the
// table for the slot it is named after, which then runs once per row.
class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        m_sourceTexts = sourceTexts(&error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Also catches a run of lupdate that failed without printing anything, which leaves error
        // empty, and a scan that looked in the wrong folder.
        QVERIFY(m_sourceTexts.size() > 100);
    }

    // Each shipped catalogue translates every text of the sources (English ones mostly as
    // themselves), keeping the blanks that glue a text to its neighbours ("Scroll " + 3 + " lines").
    // An empty catalogue, or one built before texts were added, fails here.
    void shippedCatalogueIsComplete_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char *locale : {"zh_CN", "en_US", "zh_TW", "ja_JP", "ko_KR"})
            QTest::newRow(locale) << QString::fromLatin1(locale);
    }
    void shippedCatalogueIsComplete()
    {
        QFETCH(QString, locale);
        QTranslator translator;
        QVERIFY2(translator.load(shippedCatalogue(locale)), qPrintable(shippedCatalogue(locale)));
        // Misses are gathered and judged after the loop, so a failure tells how many texts are
        // affected and not just that one is.
        QStringList missing;
        QStringList blanks;
        for (const SourceText &text : qAsConst(m_sourceTexts)) {
            const QString translation = translated(translator, text);
            if (translation.isEmpty())
                missing << text.context + QStringLiteral(": ") + text.source;
            else if (edgeSpaces(translation) != edgeSpaces(text.source))
                blanks << text.context + QStringLiteral(": \"") + translation + QLatin1Char('"');
        }
        // value(0) gives an empty string when nothing is missing; first() must not be called on an
        // empty list.
        const QString first = missing.value(0);
        // The text goes in last, because a later arg() would replace a marker such as %1 inside
        // it.
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 of %2 texts untranslated, first: %3")
                                                   .arg(missing.size())
                                                   .arg(m_sourceTexts.size())
                                                   .arg(first)));
        QVERIFY2(blanks.isEmpty(), qPrintable(blanks.join(QStringLiteral(", "))));
    }

    // Texts a user meets first, in each place of the shell, read in a language other than English.
    void shellTextsAreTranslated_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        // The context must be spelled as in the sources, since the lookup goes by it: a text that
        // moves to another class or page fails here with "no translation" until its row follows.
        const struct {
            const char *place, *context, *source;
        } texts[] = {
            {"title bar", "WindowTitleBar", "Homepage"},
            {"title bar tooltip", "WindowTitleBar", "Minimize"},
            {"Settings tab", "ConfigSetManager", "Language"},
            {"Settings option", "AboutTheDriverPage", "Minimize to system tray on close"},
            {"tray menu", "TrayIconMenu", "Open Orvane"},
            {"tray menu", "TrayIconMenu", "Quit"},
            {"toast", "ReadDataHandler", "Failed to read macros"},
            {"switch pop-up", "ViewHandler", "Switch DPI successfully"},
            {"device page", "DeviceManager", "Lighting"},
        };
        // en_US is left out, as an English translation may equal its source and the last check of
        // the test would reject it.
        for (const char *locale : {"zh_CN", "zh_TW", "ja_JP", "ko_KR"}) {
            for (const auto &t : texts) {
                // Names a row like: ja_JP tray menu "Quit". The source text is part of it because
                // a place can occur twice.
                QTest::addRow("%s %s \"%s\"", locale, t.place, t.source)
                    << QString::fromLatin1(locale) << QString::fromLatin1(t.context)
                    << QString::fromLatin1(t.source);
            }
        }
    }
    void shellTextsAreTranslated()
    {
        QFETCH(QString, locale);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QTranslator translator;
        QVERIFY2(translator.load(shippedCatalogue(locale)), qPrintable(shippedCatalogue(locale)));
        const QString translation = translated(translator, {context, source, {}});
        // Checked before the comparison, which an empty translation would pass because it differs
        // from the source too.
        QVERIFY2(!translation.isEmpty(), "no translation");
        QVERIFY2(translation != source, qPrintable(translation));
    }

    // Each row gives the stored locale name and what must follow from it: the checked rows, the
    // shown name, the index and the catalogue in force.
    void storedLanguage_data()
    {
        // Of the two Simplified Chinese catalogues the one the folder lists last is in force.
        const QFileInfoList zh =
            QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/translations"))
                .entryInfoList({QStringLiteral("*zh_CN.qm")}, QDir::Files, QDir::Unsorted);
        // The unsorted order is that of the file system and can differ between machines, so the
        // expected catalogue is worked out at run time. The count is checked first because
        // constLast() needs a list that is not empty, and the row only means something with two
        // candidates.
        QCOMPARE(zh.size(), 2);
        const QString zhCatalogue = zh.constLast().fileName().startsWith(QLatin1String("first"))
                                        ? QStringLiteral("first zh_CN catalogue")
                                        : QStringLiteral("second zh_CN catalogue");

        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("ja_JP") << "ja_JP" << QStringList{"3"} << "日本語" << 3 << "ja_JP catalogue";
        QTest::newRow("zh_CN") << "zh_CN" << QStringList{"0"} << "中文(简体)" << 0 << zhCatalogue;
        // For a language with no fixture catalogue the expected value is the untranslated source
        // text, "catalogue".
        QTest::newRow("en_US, no catalogue")
            << "en_US" << QStringList{"1"} << "English(United States)" << 1 << "catalogue";
        QTest::newRow("zh_TW") << "zh_TW" << QStringList{"2"} << "中文(繁体)" << 2 << "catalogue";
        QTest::newRow("ko_KR") << "ko_KR" << QStringList{"4"} << "한국어" << 4 << "catalogue";
        // A stored language that is not in the list still gets its catalogue and its locale. No
        // row is checked and the name is empty, while the index reads 0, the same as for zh_CN, so
        // the index alone does not tell the two apart.
        QTest::newRow("outside the table") << "de_DE" << QStringList() << "" << 0 << "de_DE catalogue";
    }
    void storedLanguage()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, checked);
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QString, catalogue);

        // Declared before the manager, since locals are destroyed in reverse order and the manager
        // holds a pointer to the engine.
        auto settings = settingsWith({{"Language", stored}});
        LanguageManager manager(nullptr, settings.get());
        QCOMPARE(checkedRows(manager.langModel()), checked);
        QCOMPARE(manager.optLanguageName(), name);
        // The same value read by property name, the way QML reaches it.
        QCOMPARE(manager.property("optLanguageName").toString(), name);
        QCOMPARE(manager.optLanguageIndex(), index);
        QCOMPARE(catalogueInForce(), catalogue);
        // A default-constructed QLocale takes the default locale, so this shows that the manager
        // replaced it.
        QCOMPARE(QLocale().name(), stored);
    }

    // Follows one choice through all its effects: the stored setting, the check mark, the name,
    // the signals and the catalogue.
    void choosingALanguage()
    {
        auto settings = settingsWith({{"Language", "ja_JP"}});
        LanguageManager manager(nullptr, settings.get());
        LanguageModel *model = manager.langModel();
        // The spies are made after the manager, so signals from its own start are not counted.
        QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        QSignalSpy dataChanged(model, &QAbstractItemModel::dataChanged);
        QSignalSpy nameChanged(&manager, &LanguageManager::optLanguageNameChanged);
        QSignalSpy languageChange(&manager, &LanguageManager::languageChange);

        manager.setOptLanguageIndex(4);
        QCOMPARE(storedSettings().value("Language").toString(), QStringLiteral("ko_KR"));
        QCOMPARE(checkedRows(model), QStringList{"4"});
        QCOMPARE(manager.optLanguageName(), QStringLiteral("한국어"));
        // Delegates bind to optLanguageIndex(), so every row is put back, none just changed.
        QCOMPARE(removed.count(), 5);
        // Five signals for five rows: the rows go in and out one at a time. A single signal for
        // the whole range, or a model reset, would give another count.
        QCOMPARE(inserted.count(), 5);
        QCOMPARE(dataChanged.count(), 0);
        QCOMPARE(nameChanged.count(), 1);
        QCOMPARE(languageChange.count(), 1);
        // The first argument of the first emission, which is the locale name and not the index.
        QCOMPARE(languageChange.constFirst().constFirst().toString(), QStringLiteral("ko_KR"));
        // No Korean catalogue: the Japanese one is gone and the source texts show.
        QCOMPARE(catalogueInForce(), QStringLiteral("catalogue"));

        manager.setOptLanguageIndex(3);
        QCOMPARE(catalogueInForce(), QStringLiteral("ja_JP catalogue"));
        // The same language again repeats every step.
        manager.setOptLanguageIndex(3);
        // One emission for row 4 and two for choosing row 3 twice.
        QCOMPARE(languageChange.count(), 3);
        QCOMPARE(catalogueInForce(), QStringLiteral("ja_JP catalogue"));
    }

    // The list has rows 0 to 4, so 5 is the first index past the end and -1 the last one before
    // the start.
    void indexOutsideTheRows_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("7") << 7;
        QTest::newRow("5") << 5;
        QTest::newRow("-1") << -1;
    }
    void indexOutsideTheRows()
    {
        QFETCH(int, index);
        auto settings = settingsWith({{"Language", "ja_JP"}});
        LanguageManager manager(nullptr, settings.get());
        // Watches for a write to the settings, so that a refused index is shown to be turned away
        // before anything is stored.
        QSignalSpy written(settings.get(), &ConfigEngine::configChanged);
        QSignalSpy nameChanged(&manager, &LanguageManager::optLanguageNameChanged);
        QSignalSpy languageChange(&manager, &LanguageManager::languageChange);
        QSignalSpy removed(manager.langModel(), &QAbstractItemModel::rowsRemoved);

        manager.setOptLanguageIndex(index);
        QCOMPARE(written.count(), 0);
        QCOMPARE(nameChanged.count(), 0);
        QCOMPARE(languageChange.count(), 0);
        QCOMPARE(removed.count(), 0);
        // Counting signals alone would miss a change made silently, so the state is compared as
        // well.
        QCOMPARE(checkedRows(manager.langModel()), QStringList{"3"});
        QCOMPARE(catalogueInForce(), QStringLiteral("ja_JP catalogue"));
    }

    void firstStartLanguage_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("language");
        // Only Chinese starts in its own language, Simplified whatever the system's script.
        QTest::newRow("Japanese") << "ja_JP"
                                  << "en_US";
        QTest::newRow("Japanese, no country") << "ja"
                                              << "en_US";
        QTest::newRow("Korean") << "ko_KR"
                                << "en_US";
        QTest::newRow("German") << "de_DE"
                                << "en_US";
        QTest::newRow("British") << "en_GB"
                                 << "en_US";
        QTest::newRow("C") << "C"
                           << "en_US";
        QTest::newRow("Simplified Chinese") << "zh_CN"
                                            << "zh_CN";
        QTest::newRow("Singapore") << "zh_SG"
                                   << "zh_CN";
        QTest::newRow("Taiwan") << "zh_TW"
                                << "zh_CN";
        QTest::newRow("Hong Kong") << "zh_HK"
                                   << "zh_CN";
    }
    void firstStartLanguage()
    {
        QFETCH(QString, system);
        QFETCH(QString, language);
        // The rule takes the system locale as an argument, which lets the rows try other systems
        // without touching the one the test runs on.
        QCOMPARE(LanguageHandler::firstStartLanguage(QLocale(system)), language);
    }

    // With no stored language, building the manager must pick one and also save it.
    void firstStartStoresALanguage()
    {
        // Neither the user file nor the default file (two keys) holds "Language".
        auto settings = settingsWith({});
        LanguageManager manager(nullptr, settings.get());
        const QString stored = storedSettings().value("Language").toString();
        // The expected value depends on the machine: zh_CN on a Chinese system, en_US elsewhere.
        QCOMPARE(stored, LanguageHandler::firstStartLanguage(QLocale::system()));
        // Must be in the same order as the rows of the model, since the position found here is
        // compared with the index.
        const QStringList rows{"zh_CN", "en_US", "zh_TW", "ja_JP", "ko_KR"};
        QCOMPARE(manager.optLanguageIndex(), rows.indexOf(stored));
    }

    // The wanted range is cut down to the rows that exist, 0 to 4; first and last are what the
    // model must announce after the cut, and -1 stands for no announcement.
    void removeRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("first two") << 0 << 2 << QStringList{"中文(繁体)", "日本語", "한국어"} << 0 << 1;
        // Asks for rows 3 to 7, of which 3 and 4 exist.
        QTest::newRow("past the end")
            << 3 << 5 << QStringList{"中文(简体)", "English(United States)", "中文(繁体)"} << 3 << 4;
        // Asks for rows -2 to 0, of which only row 0 exists. Taking the count of 3 from row 0 on
        // would remove two rows too many.
        QTest::newRow("before the start")
            << -2 << 3 << QStringList{"English(United States)", "中文(繁体)", "日本語", "한국어"} << 0 << 0;
        QTest::newRow("none exist") << 5 << 2
                                    << QStringList{"中文(简体)", "English(United States)", "中文(繁体)",
                                                   "日本語", "한국어"}
                                    << -1 << -1;
    }
    void removeRows()
    {
        QFETCH(int, row);
        QFETCH(int, count);
        QFETCH(QStringList, left);
        QFETCH(int, first);
        QFETCH(int, last);
        auto settings = settingsWith({{"Language", "en_US"}});
        LanguageManager manager(nullptr, settings.get());
        LanguageModel *model = manager.langModel();
        QSignalSpy removed(model, &QAbstractItemModel::rowsAboutToBeRemoved);
        // The answer is true in the row where nothing exists to remove as well, so the result does
        // not tell whether rows went.
        QVERIFY(model->removeRows(row, count));
        QCOMPARE(names(model), left);
        if (first < 0) {
            QCOMPARE(removed.count(), 0);
        } else {
            // One signal covers the whole range, unlike a change of language, which removes row by
            // row. Its arguments are the parent, the first and the last row.
            QCOMPARE(removed.count(), 1);
            QCOMPARE(removed.constFirst().at(1).toInt(), first);
            QCOMPARE(removed.constFirst().at(2).toInt(), last);
        }
    }

    // Pages pick fonts by language from these loaders; each names a font file in the resources.
    void fontFilesLoad()
    {
        // The engine must outlive the component and the object made from it, which the order of
        // declaration sees to.
        QQmlEngine engine;
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/FontManager.qml")));
        std::unique_ptr<QObject> fonts(component.create());
        QVERIFY2(fonts, qPrintable(component.errorString()));
        const QStringList loaders{"oppoSansB", "oppoSansH",        "oppoSansL",         "oppoSansM",
                                  "oppoSansR", "barlowBoldItalic", "barlowBlackItalic", "barlowMedium"};
        for (const QString &name : loaders) {
            auto *loader = fonts->property(qPrintable(name)).value<QObject *>();
            QVERIFY2(loader, qPrintable(name));
            // A loader may still be busy after create(), so this keeps checking while events are
            // processed.
            QTRY_COMPARE(loader->property("status").toInt(), 1); // FontLoader.Ready
            QVERIFY2(!loader->property("name").toString().isEmpty(), qPrintable(name));
        }
    }

    // In the program the fonts are registered once from the compiled-in bytes (appFonts): the
    // loaders then read no file of their own, and name the same families as when they do.
    void programFontsAreShared()
    {
        // setContextProperty() does not take ownership, so the object is declared before the
        // engine that refers to it.
        AppFonts fonts;
        QQmlEngine engine;
        // Set before the page is created, so that its bindings find the name when they first run.
        engine.rootContext()->setContextProperty(QStringLiteral("appFonts"), &fonts);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/FontManager.qml")));
        std::unique_ptr<QObject> manager(component.create());
        QVERIFY2(manager, qPrintable(component.errorString()));

        // A second engine without appFonts, whose loaders have to read the font files; it supplies
        // the names to compare with.
        QQmlEngine plain;
        QQmlComponent reading(&plain, QUrl(QStringLiteral("qrc:/FontManager.qml")));
        std::unique_ptr<QObject> read(reading.create());
        QVERIFY2(read, qPrintable(reading.errorString()));

        for (const char *name : {"oppoSansB", "oppoSansM", "barlowBoldItalic", "barlowMedium"}) {
            auto *shared = manager->property(name).value<QObject *>();
            auto *loaded = read->property(name).value<QObject *>();
            QVERIFY2(shared && loaded, name);
            // Compared at once, without waiting: a shared font has to be ready as soon as the page
            // exists, whereas the loader that reads a file below is given time.
            QCOMPARE(shared->property("status").toInt(), 1); // FontLoader.Ready
            QVERIFY2(shared->property("source").toUrl().isEmpty(), name);
            QTRY_COMPARE(loaded->property("status").toInt(), 1);
            QCOMPARE(shared->property("name").toString(), loaded->property("name").toString());
            // Asked again: the same family.
            const QUrl file = shared->property("file").toUrl();
            QCOMPARE(fonts.family(file), shared->property("name").toString());
        }
        // A resource that does not exist, a path on disk and a resource that is not a font: the
        // answer is an empty name in each case.
        QCOMPARE(fonts.family(QUrl(QStringLiteral("qrc:/Font/none.ttf"))), QString());
        QCOMPARE(fonts.family(QUrl::fromLocalFile(QStringLiteral("/etc/hostname"))), QString());
        QCOMPARE(fonts.family(QUrl(QStringLiteral("qrc:/FontManager.qml"))), QString());
    }

    // Every start applies the stored language while the fonts register on a worker: the worker
    // must not read the default locale that the language replaces under it.
    void fontsRegisterWhileTheLanguageChanges()
    {
        const QLocale before;
        // Runs on a failed check too, since QVERIFY returns from the function, so later tests do
        // not inherit one of the flipped locales.
        auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
        // A clash between two threads depends on timing, so the attempt is repeated, each time
        // with a new AppFonts that has to register afresh.
        for (int round = 0; round < 20; ++round) {
            AppFonts fonts;
            fonts.registerInBackground();
            QElapsedTimer flipping;
            flipping.start();
            // A locale made from its name each time, as the language handler does: the one it
            // replaces is freed at once.
            for (int i = 0; flipping.elapsed() < 20; ++i)
                QLocale::setDefault(QLocale(QString::fromLatin1(i % 2 ? "de_DE" : "ja_JP")));
            // Asked right after the flipping, whether or not the worker is done by then; a family
            // name must come back either way.
            QVERIFY(!fonts.family(QUrl(QStringLiteral("qrc:/Font/barlow/Barlow-Medium.otf"))).isEmpty());
        }
    }

    void modelRolesAndEdits()
    {
        LanguageModel model;
        // The row starts unchecked (third argument), which the setData() calls below build on.
        model.appendLanguage(true, QStringLiteral("日本語"), false, QLocale(QStringLiteral("ja_JP")));
        // QML delegates use these names as plain text, so renaming a role breaks them without an
        // error from the C++ compiler.
        QCOMPARE(model.roleNames(),
                 (QHash<int, QByteArray>{{0, "_checkable"}, {1, "_lang"}, {2, "_checked"}}));
        const QModelIndex index = model.index(0);
        QVERIFY(model.flags(index) & Qt::ItemIsEditable);
        QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
        QVERIFY(!model.data(index, Qt::UserRole).isValid());
        // With one row, index(1) is invalid, and the answer is an empty QVariant.
        QVERIFY(!model.data(model.index(1), 1).isValid());

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(!model.setData(index, false, LanguageModel::CheckedRole)); // unchanged
        QVERIFY(!model.setData(index, true, Qt::UserRole));
        QVERIFY(model.setData(index, true, LanguageModel::CheckedRole));
        // Three calls, one signal: setting the value already held and setting a role that cannot
        // be edited are both refused and announce nothing.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.constFirst().at(2).value<QVector<int>>(), QVector<int>{LanguageModel::CheckedRole});
        QVERIFY(model.data(index, LanguageModel::CheckedRole).toBool());

        // Row 1 equals the row count, so inserting there appends.
        QVERIFY(model.insertRows(1, 2));
        QCOMPARE(model.rowCount(), 3);
        // Inserted rows start out checkable and without a name.
        QCOMPARE(model.data(model.index(2), LanguageModel::CheckableRole).toBool(), true);
        QCOMPARE(model.data(model.index(2), LanguageModel::LangRole).toString(), QString());
        // Three rows allow positions 0 to 3; a 4 would leave a gap and is refused.
        QVERIFY(!model.insertRows(4, 1));
        // The list is flat: a row has no children, so a count under a valid parent is 0.
        QCOMPARE(model.rowCount(model.index(0)), 0);
    }

private:
    // Filled once by initTestCase, so that lupdate does not run again for every locale, and just
    // read afterwards.
    QVector<SourceText> m_sourceTexts;
};

ORVANE_TEST_MAIN(TestLanguage)
#include "tst_language.moc"
