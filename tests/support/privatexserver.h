#pragma once
// An X server of the test's own (Xvfb), for checks that change what the whole display sees
// (active window, tray) and so must not share the server other tests run on. Header-only.

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QtTest>

namespace orvane::test
{

class PrivateXServer
{
public:
    PrivateXServer() = default;
    PrivateXServer(const PrivateXServer &) = delete;
    PrivateXServer &operator=(const PrivateXServer &) = delete;
    ~PrivateXServer() { stop(); }

    // Starts Xvfb with the given screen options on a free display number; false when none starts.
    // The server keeps running between clients (no reset), so short connections never meet a
    // server that is starting over.
    bool start(const QStringList &options = {"-screen", "0", "2560x1600x24", "-dpi", "96"})
    {
        // Display numbers away from the low ones other sessions on this machine tend to use. Not from
        // the process id: tests in PID namespaces of their own all have the same few, and an X server
        // takes over a display whose lock names a process it cannot see.
        const int first = int(QRandomGenerator::global()->bounded(3000u));
        for (int attempt = 0; attempt < 20 && m_display.isEmpty(); ++attempt) {
            const QString display = QStringLiteral(":%1").arg(1000 + (first + 53 * attempt) % 3000);
            m_process.start(QStringLiteral("Xvfb"),
                            QStringList{display, "-displayfd", "1", "-nolisten", "tcp", "-noreset"} +
                                options);
            if (!m_process.waitForStarted(10000))
                return false;
            (void)QTest::qWaitFor(
                [&] { return m_process.canReadLine() || m_process.state() != QProcess::Running; }, 20000);
            if (m_process.canReadLine())
                m_display = display;
            else
                m_process.waitForFinished(5000); // that display is taken
        }
        return !m_display.isEmpty();
    }

    bool isRunning() const { return m_process.state() == QProcess::Running; }
    QString display() const { return m_display; }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }

private:
    QProcess m_process;
    QString m_display;
};

} // namespace orvane::test
