#pragma once
#include "testhome.h"

#include <QApplication>
#include <QByteArray>
#include <QtTest>

#include <string>

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orvane::test
{

// An X server of the test's own: a test of the real window presses keys and reads where the focus
// is, and on a shared server other tests' windows take the keyboard from it whenever they are shown
// or ask for it (and the keys it types on the server go to them). Started before the application
// connects to a display, so without Qt's event loop; DISPLAY names it from then on.
class OwnDisplay
{
public:
    bool start()
    {
        int ready[2];
        if (pipe(ready) != 0) {
            qCritical("Xvfb did not start: no pipe");
            return false;
        }
        m_pid = fork();
        if (m_pid == 0) {
            // It ends with the test, even one that is killed: left behind, it would hold ctest's
            // output pipe open and keep the test waiting.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            close(ready[0]);
            const std::string fd = std::to_string(ready[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-noreset", "-screen", "0",
                   "2560x1600x24", "-dpi", "96", static_cast<char *>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        // Xvfb writes its display number once it takes clients.
        QByteArray number;
        pollfd wait{ready[0], POLLIN, 0};
        char c = 0;
        while (m_pid > 0 && poll(&wait, 1, 30000) > 0 && read(ready[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(ready[0]);
        if (number.isEmpty()) {
            qCritical("Xvfb did not start");
            return false;
        }
        qputenv("DISPLAY", ":" + number);
        return true;
    }

    void stop()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
        m_pid = -1;
    }

    ~OwnDisplay() { stop(); }

private:
    pid_t m_pid = -1;
};

} // namespace orvane::test

// ORVANE_TEST_MAIN on an X server of the test's own.
#define ORVANE_TOUR_MAIN(TestObject)                                                                         \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        orvane::test::isolateHome();                                                                         \
        orvane::test::OwnDisplay display;                                                                    \
        if (!display.start())                                                                                \
            return 1;                                                                                        \
        ORVANE_TEST_RUN(TestObject)                                                                          \
    }
