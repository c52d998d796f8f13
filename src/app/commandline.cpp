/*
 * Turns the argument list into one action, a hidden-start flag and the text to print. parse()
 * first takes out the hidden-start arguments, then hands the rest to a parser that knows both the
 * program's options and Qt's, and settles on an error, the help, the version or a plain run, in
 * that order. Nothing is printed while parsing; report() does that later and gives the exit code.
 */
#include "app/commandline.h"

#include "app/startup.h"
#include "core/buildconstants.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>

// The texts are English: they are printed before the settings name the user's language.
namespace
{

const QString kMini = QStringLiteral("mini");

// Qt's own options, taken by the application object later (QGuiApplication, QApplication, the xcb
// platform); they must not count as unknown here.
const char *const kQtOptionsWithValue[] = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "geometry",
    "qwindowtitle",
    "title",
    "qwindowicon",
    "icon",
    "session",
    "display",
    "name",
    "visual",
    "style",
    "stylesheet",
    "qmljsdebugger",
};
// These take no value, so a word after one counts as a stray argument: "-sync foo" is an error,
// while "-display foo" is not.
const char *const kQtFlags[] = {"reverse", "testability", "sync", "nograb", "dograb", "widgetcount"};

// Feeds both the parser and usage(), so an option added here is accepted and listed; parse() still
// has to act on it.
QList<QCommandLineOption> ownOptions()
{
    return {
        QCommandLineOption(kMini, QStringLiteral("Start hidden in the tray.")),
        QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help.")),
        QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                           QStringLiteral("Show the version.")),
    };
}

// "-mini" keeps its single dash, as it has always been spelled; other long names take two.
QString optionNames(const QCommandLineOption &option)
{
    QStringList names;
    for (const QString &name : option.names()) {
        const bool singleDash = name.size() == 1 || name == kMini;
        names << (singleDash ? QStringLiteral("-") : QStringLiteral("--")) + name;
    }
    return names.join(QStringLiteral(", "));
}

QString usage(const QString &program)
{
    const QList<QCommandLineOption> options = ownOptions();
    // The widest name sets the padding: "-v, --version" has 13 characters, so "-mini" gets 8
    // spaces before the gap.
    int width = 0;
    for (const QCommandLineOption &option : options)
        width = qMax(width, optionNames(option).size());
    QString text = QStringLiteral("Usage: %1 [options]\n"
                                  "Settings for Tolvo mice, keyboards, headsets and receivers.\n\n"
                                  "Options:\n")
                       .arg(program);
    for (const QCommandLineOption &option : options)
        text +=
            QStringLiteral("  %1  %2\n").arg(optionNames(option).leftJustified(width), option.description());
    text += QStringLiteral("\nQt's own options (-platform, -display, -style, ...) are accepted as well.\n");
    return text;
}

} // namespace

CommandLine CommandLine::parse(const QStringList &arguments)
{
    CommandLine result;
    const QString program =
        arguments.isEmpty() ? QStringLiteral("orvane") : QFileInfo(arguments.first()).fileName();

    // Any argument containing "-mini" is the hidden start, also inside a longer word; it is not
    // parsed any further.
    QStringList rest;
    for (int i = 1; i < arguments.size(); ++i) {
        if (Startup::isHiddenStart({arguments.at(i)}))
            result.m_hiddenStart = true;
        else
            rest << arguments.at(i);
    }

    QCommandLineParser parser;
    // "-version" reads as "--version", as the Qt options read "-platform".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(ownOptions());
    for (const char *name : kQtOptionsWithValue) {
        // The value name makes the parser consume the next word too; without it "-platform
        // offscreen" would leave "offscreen" as an unexpected argument.
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : kQtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    // The parser skips the first entry as the program's name, so the name goes back in front of
    // the rest; otherwise the first real argument would go unread. Errors win over help: "--help
    // foo" is an error, while "--help --version" shows the help.
    if (!parser.parse(QStringList{program} + rest)) {
        result.m_action = Action::Error;
        // One arg() call fills all three places in a single pass, so a "%3" typed by the user and
        // echoed in the error text stays as it is.
        result.m_text = QStringLiteral("%1: %2\n\n%3").arg(program, parser.errorText(), usage(program));
    } else if (!parser.positionalArguments().isEmpty()) {
        result.m_action = Action::Error;
        result.m_text = QStringLiteral("%1: unexpected argument '%2'.\n\n%3")
                            .arg(program, parser.positionalArguments().first(), usage(program));
    } else if (parser.isSet(QStringLiteral("help"))) {
        result.m_action = Action::Help;
        result.m_text = usage(program);
    } else if (parser.isSet(QStringLiteral("version"))) {
        result.m_action = Action::Version;
        result.m_text = QStringLiteral("%1 %2%3\n")
                            .arg(QStringLiteral(AppProductName), QStringLiteral(AppVersion),
                                 QStringLiteral(AppVersionType));
    }
    return result;
}

int CommandLine::exitCode() const
{
    return m_action == Action::Error ? 2 : 0;
}

// With Action::Run the text is empty, so nothing is printed and the code is 0, the same as after
// help; only action() tells the two apart.
int CommandLine::report() const
{
    if (!m_text.isEmpty()) {
        std::FILE *stream = m_action == Action::Error ? stderr : stdout;
        std::fputs(m_text.toLocal8Bit().constData(), stream);
        std::fflush(stream);
    }
    return exitCode();
}
