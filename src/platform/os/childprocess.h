#pragma once
#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;

// How a program started by runChild ended.
struct ChildResult {
    enum Outcome {
        Exited,     // it ended on its own; exitCode says how
        Crashed,    // a signal ended it
        TimedOut,   // it ran longer than allowed and was killed
        NotStarted, // it could not be started; error says why
    };
    Outcome outcome = NotStarted;
    int exitCode = -1;
    QByteArray output; // its standard output
    QString error;

    bool succeeded() const { return outcome == Exited && exitCode == 0; }
};

// Starts program as a child process of context, beside the event loop, and calls done once on
// context's thread: when the program ends, when it cannot start, or when it was killed for running
// longer than timeoutMs (0: no limit). The process object goes after done, never before its child
// has been reaped. done is not called once context is gone. An empty environment inherits ours.
void runChild(QObject *context, const QString &program, const QStringList &arguments, int timeoutMs,
              std::function<void(const ChildResult &)> done,
              const QProcessEnvironment &environment = QProcessEnvironment());
