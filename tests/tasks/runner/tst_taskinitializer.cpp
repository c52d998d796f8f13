/*
 * Runs TaskInitializer on fake tasks and checks which signals come in which order, which task
 * callbacks are called and what state a run leaves behind. addTasks() turns short tokens into
 * callbacks that write to Run::ran, while record() connects the runner's signals so that they
 * write to Run::events. Both lists are compared straight after start(), so the cases rely on the
 * whole run being over when it returns.
 */
#include "tasks/taskinitializer.h"
#include "testhome.h"

#include <QtTest>

#include <memory>

namespace
{

// What one run reported, in order, as short texts.
struct Run {
    QStringList events;
    QStringList ran; // the tasks whose read or write was called
};

// Builds the runner's list from tokens: "read", "read:off" (unsupported), "read:empty",
// "read:fail" (code 0, "busy"), "macro:empty", "write", "write:off", "write:nodata",
// "write:fail", "write:kind" (a value of the wrong kind under "SleepTime").
void addTasks(TaskInitializer *runner, const QStringList &tokens, Run *run)
{
    for (int i = 0; i < tokens.size(); ++i) {
        const QString token = tokens.at(i);
        // The number is the place in the token list, skipped tasks included, so with "read",
        // "read:off", "read" the last one is t3 although it starts as number 2.
        const QString name = QStringLiteral("t%1").arg(i + 1);
        const bool off = token.endsWith(":off");
        if (token.startsWith("read") || token.startsWith("macro")) {
            // Finish events of reads print the key and start events the name, so a macro token in
            // fourth place starts as t4 and ends as macro.
            const QString key = token.startsWith("macro") ? QStringLiteral("macro") : name;
            runner->addReadTask(
                key, name, [off] { return !off; },
                [run, name, token]() -> QVariantMap {
                    // Noted before the outcome is chosen, so a read that fails is listed too.
                    run->ran.append(name);
                    // The same empty map has two outcomes: under the key macro the task counts as
                    // done, under a key such as t1 it ends the run with an error.
                    if (token.endsWith(":empty"))
                        return {};
                    if (token.endsWith(":fail"))
                        return {{"code", 0}, {"msg", "busy"}};
                    return {{"code", 1}, {"DataMap", QVariantMap{{"Value", name}}}};
                });
        } else {
            // The first predicate answers for data, the second for support, and a false from
            // either keeps the task out of the total. The 7 comes back as the type in
            // writeTaskFinished. A name from the last callback marks a value of the wrong kind.
            runner->addWriteTask(
                7, name, [token] { return !token.endsWith(":nodata"); }, [off] { return !off; },
                [run, name, token] {
                    run->ran.append(name);
                    return !token.endsWith(":fail");
                },
                [token] { return token.endsWith(":kind") ? QStringLiteral("SleepTime") : QString(); });
        }
    }
}

} // namespace

class TaskInitializerTest : public QObject
{
    Q_OBJECT

    Run m_run;
    std::unique_ptr<TaskInitializer> m_runner;

    void record()
    {
        TaskInitializer *runner = m_runner.get();
        connect(runner, &TaskInitializer::readTaskStarted, this, [this](int n, int total, QString d) {
            m_run.events.append(QStringLiteral("start %1/%2 %3").arg(n).arg(total).arg(d));
        });
        connect(runner, &TaskInitializer::writeTaskStarted, this, [this](int n, int total, QString d) {
            m_run.events.append(QStringLiteral("start %1/%2 %3").arg(n).arg(total).arg(d));
        });
        connect(runner, &TaskInitializer::readTaskFinished, this,
                [this](int done, int total, QString key, QString, QVariantMap &result) {
                    m_run.events.append(QStringLiteral("done %1/%2 %3%4")
                                            .arg(done)
                                            .arg(total)
                                            .arg(key, result.isEmpty() ? " {}" : ""));
                });
        connect(runner, &TaskInitializer::writeTaskFinished, this,
                [this](int done, int total, QString d, int type) {
                    m_run.events.append(
                        QStringLiteral("done %1/%2 %3 type %4").arg(done).arg(total).arg(d).arg(type));
                });
        // Read and write errors are recorded with the same prefix, so a row checks the text but
        // not which of the two signals brought it.
        connect(runner, &TaskInitializer::readTaskError, this,
                [this](QString text) { m_run.events.append("error " + text); });
        connect(runner, &TaskInitializer::writeTaskError, this,
                [this](QString text) { m_run.events.append("error " + text); });
        connect(runner, &TaskInitializer::allTasksFinished, this,
                [this] { m_run.events.append("all finished"); });
    }

private slots:
    // QtTest calls this before each test function and each data row, so no tasks, connections or
    // events carry over from the one before.
    void init()
    {
        m_run = {};
        m_runner = std::make_unique<TaskInitializer>();
        m_runner->setPause(1);
        record();
    }

    void cleanup() { m_runner.reset(); }

    // Task numbers and totals count only what runs; the first failure ends the run.
    void run_data()
    {
        QTest::addColumn<QStringList>("tasks");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QStringList>("ran");

        QTest::newRow("skipped tasks are not numbered")
            << QStringList{"read", "read:off", "read", "macro:empty"}
            << QStringList{"start 1/3 t1", "done 1/3 t1",       "start 2/3 t3", "done 2/3 t3",
                           "start 3/3 t4", "done 3/3 macro {}", "all finished"}
            << QStringList{"t1", "t3", "t4"};
        QTest::newRow("a failing reply ends the export with its message")
            << QStringList{"read", "read:fail", "read"}
            << QStringList{"start 1/3 t1", "done 1/3 t1", "start 2/3 t2", "error busy"}
            << QStringList{"t1", "t2"};
        // An empty reply has no msg to pass on, unlike the "busy" of the row above, so the text is
        // built around the description t1.
        QTest::newRow("an empty result fails, named by its description")
            << QStringList{"read:empty", "read"} << QStringList{"start 1/2 t1", "error 读取t1失败"}
            << QStringList{"t1"};
        QTest::newRow("imports skip what is unsupported or has no data")
            << QStringList{"write:off", "write", "write:nodata", "write"}
            << QStringList{"start 1/2 t2", "done 1/2 t2 type 7", "start 2/2 t4", "done 2/2 t4 type 7",
                           "all finished"}
            << QStringList{"t2", "t4"};
        QTest::newRow("the third of five writes fails")
            << QStringList{"write", "write", "write:fail", "write", "write"}
            << QStringList{"start 1/5 t1",       "done 1/5 t1 type 7", "start 2/5 t2",
                           "done 2/5 t2 type 7", "start 3/5 t3",       "error Write failed"}
            << QStringList{"t1", "t2", "t3"};
        // The task t2 still counts towards the total of 3 but is neither started nor called, so t3
        // starts as number 2 and no task gets number 3.
        QTest::newRow("a value of the wrong kind: later tasks run, the run fails at the end")
            << QStringList{"write", "write:kind", "write"}
            << QStringList{"start 1/3 t1", "done 1/3 t1 type 7", "start 2/3 t3", "done 2/3 t3 type 7",
                           "error Write failed"}
            << QStringList{"t1", "t3"};
        QTest::newRow("nothing counted: nothing reported")
            << QStringList{"read:off", "write:nodata"} << QStringList{} << QStringList{};
    }
    void run()
    {
        QFETCH(QStringList, tasks);
        QFETCH(QStringList, events);
        QFETCH(QStringList, ran);

        TaskInitializer *runner = m_runner.get();
        addTasks(runner, tasks, &m_run);
        runner->start();

        QCOMPARE(m_run.events, events);
        QCOMPARE(m_run.ran, ran);
        QCOMPARE(runner->taskCount(), 0);
    }

    // A failure drops the rest and puts the pause back to its default; the next run starts afresh.
    void failureResets()
    {
        TaskInitializer *runner = m_runner.get();
        // 40 differs both from the 1 set in init() and from the default 25, so the check below
        // passes only if the failure put the default back.
        runner->setPause(40);
        addTasks(runner, {"write:fail", "write"}, &m_run);
        runner->start();
        QCOMPARE(runner->pause(), 25);
        QCOMPARE(runner->taskCount(), 0);

        // Names start again at t1 with each addTasks() call, so events left from the failed run
        // would mix with the new ones. The runner and its connections stay the same.
        m_run = {};
        addTasks(runner, {"write"}, &m_run);
        runner->start();
        QCOMPARE(m_run.events, (QStringList{"start 1/1 t1", "done 1/1 t1 type 7", "all finished"}));
    }

    // start() from inside a task of the running list does not run the list a second time.
    void startWhileRunning()
    {
        TaskInitializer *runner = m_runner.get();
        int reads = 0;
        runner->addReadTask(
            "a", "a", [] { return true; },
            [runner, &reads]() -> QVariantMap {
                ++reads;
                // Called while task a is still being read. A second pass over the list would push
                // reads above 2, and a nested finish would show as a second "all finished".
                runner->start();
                return {{"code", 1}};
            });
        runner->addReadTask(
            "b", "b", [] { return true; },
            [&reads]() -> QVariantMap {
                ++reads;
                return {{"code", 1}};
            });
        runner->start();
        QCOMPARE(reads, 2);
        QCOMPARE(m_run.events.count("all finished"), 1);
    }
};

ORVANE_TEST_MAIN(TaskInitializerTest)
#include "tst_taskinitializer.moc"
