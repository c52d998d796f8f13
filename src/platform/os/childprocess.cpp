/*
 * Runs a child process without blocking and reports its end through Qt signals. A child that ran
 * ends in the finished handler, one that never started in the errorOccurred handler, and both go
 * through finish, which schedules the process object for deletion and calls done. The optional
 * timer kills a slow child and sets a shared flag for the finished handler to read.
 */
#include "platform/os/childprocess.h"

#include <QProcess>
#include <QTimer>

#include <memory>

void runChild(QObject *context, const QString &program, const QStringList &arguments, int timeoutMs,
              std::function<void(const ChildResult &)> done, const QProcessEnvironment &environment)
{
    auto *process = new QProcess(context);
    if (!environment.isEmpty())
        process->setProcessEnvironment(environment);
    const auto finish = [process, done = std::move(done)](const ChildResult &result) {
        // Deferred, because this runs inside a signal of the process object, which must outlive
        // the emission.
        process->deleteLater();
        done(result);
    };
    // A killed child is still reaped through finished: the time-out only marks why it ended.
    auto timedOut = std::make_shared<bool>(false);
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), context,
                     [process, timedOut, finish](int exitCode, QProcess::ExitStatus status) {
                         ChildResult result;
                         // The flag is tested first: a killed child also reports an abnormal exit
                         // and would otherwise count as Crashed.
                         result.outcome = *timedOut                        ? ChildResult::TimedOut
                                          : status == QProcess::NormalExit ? ChildResult::Exited
                                                                           : ChildResult::Crashed;
                         result.exitCode = exitCode;
                         result.output = process->readAllStandardOutput();
                         if (result.outcome == ChildResult::Crashed)
                             result.error = process->errorString();
                         finish(result);
                     });
    // errorOccurred alone ends a child that never started; a crash or a kill goes on to finished.
    QObject::connect(process, &QProcess::errorOccurred, context,
                     [process, finish](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         // The defaults stand here: outcome NotStarted and exitCode -1.
                         ChildResult result;
                         result.error = process->errorString();
                         finish(result);
                     });
    if (timeoutMs > 0) {
        // A child of the process object, so it goes with it and cannot fire later.
        auto *deadline = new QTimer(process);
        deadline->setSingleShot(true);
        QObject::connect(deadline, &QTimer::timeout, process, [process, timedOut] {
            *timedOut = true;
            process->kill();
        });
        deadline->start(timeoutMs);
    }
    // Comes last, since a failed start may be reported from within start() and the handlers must
    // be connected by then.
    process->start(program, arguments);
}
