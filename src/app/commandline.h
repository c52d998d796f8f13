#pragma once
#include <QString>
#include <QStringList>

// The program's command line, read before the application object exists so that --help and
// --version answer without a display. Besides its own options it lets Qt's (-platform, -display,
// -style, ...) through for the application object, and, as ever, any argument containing "-mini"
// asks for a hidden start.
class CommandLine
{
public:
    enum class Action {
        Run,     // start the program
        Help,    // print text to standard output, exit 0
        Version, // print text to standard output, exit 0
        Error,   // print text (the error, then the usage) to standard error, exit 2
    };

    // arguments as main() gets them, the program first.
    static CommandLine parse(const QStringList &arguments);

    Action action() const { return m_action; }
    bool hiddenStart() const { return m_hiddenStart; }
    QString text() const { return m_text; }
    int exitCode() const;

    // Prints the text where the action sends it; returns the exit code.
    int report() const;

private:
    Action m_action = Action::Run;
    bool m_hiddenStart = false;
    QString m_text;
};
