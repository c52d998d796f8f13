"""Cases for scripts/check-sleeps.py: each writes one source file (and an allow-list) into a small
tree and runs the check on it."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.environ.get("ORVANE_SLEEP_CHECK",
                       os.path.join(os.path.dirname(__file__), "../../../scripts/check-sleeps.py"))

# (name, the source of src/x.cpp, the allow-list, the line the check must name or None when clean)
CASES = [
    ("msleep", "void f()\n{\n    QThread::msleep(50);\n}\n", "", 3),
    ("QThread::sleep", "void f()\n{\n    QThread::sleep(1);\n}\n", "", 3),
    ("usleep", "void f() { ::usleep(10); }\n", "", 1),
    ("sleep_for", "void f() { std::this_thread::sleep_for(1ms); }\n", "", 1),
    ("the clock's sleep", "void f(Clock &c) { c.sleepFor(25); }\n", "", 1),
    ("a local loop run",
     "void f()\n{\n    QEventLoop loop;\n    QTimer::singleShot(10, &loop, &QEventLoop::quit);\n"
     "    loop.exec(QEventLoop::ExcludeUserInputEvents);\n}\n", "", 5),
    ("a loop member run through a pointer", "struct S {\n    QEventLoop *m_loop;\n    void f() { m_loop->exec(); }\n};\n",
     "", 3),
    ("a temporary loop run", "void f() { QEventLoop().exec(); }\n", "", 1),
    ("processEvents", "void f() { QCoreApplication::processEvents(); }\n", "", 1),
    ("a static message box", "void f() { QMessageBox::warning(nullptr, t, x); }\n", "", 1),
    ("marked on the line", "void f() { QThread::msleep(5); } // worker-thread: the pool's own loop\n", "", None),
    ("marked on the line above", "// worker-thread: the engine's worker\nvoid f() { QThread::msleep(5); }\n", "",
     None),
    ("a marker without a reason", "// worker-thread:\nvoid f() { QThread::msleep(5); }\n", "", 2),
    ("listed", "void f() { QThread::msleep(5); }\n", "src/x.cpp | QThread::msleep(5) | a pool thread\n", None),
    ("listed for another file", "void f() { QThread::msleep(5); }\n",
     "src/y.cpp | QThread::msleep(5) | a pool thread\n", 1),
    ("a comment, an include, a declaration and a loop never run",
     "#include <QEventLoop>\nclass QEventLoop;\n// QThread::msleep(5) once stood here\n"
     "void sleepFor(int ms) override;\nvoid f(QEventLoop *loop) { loop->quit(); }\n"
     "void g() { m_open.exec(); }\n", "", None),
    ("a timer", "void f() { QTimer::singleShot(50, this, [this] { next(); }); }\n", "", None),
]


class SleepCheck(unittest.TestCase):
    def run_check(self, source, allowlist):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "src"))
            os.makedirs(os.path.join(root, "scripts"))
            with open(os.path.join(root, "src", "x.cpp"), "w", encoding="utf-8") as f:
                f.write(source)
            with open(os.path.join(root, "scripts", "sleep-allowlist.txt"), "w", encoding="utf-8") as f:
                f.write(allowlist)
            done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
            return done.returncode, done.stderr

    def test_cases(self):
        for name, source, allowlist, line in CASES:
            with self.subTest(name):
                code, report = self.run_check(source, allowlist)
                if line is None:
                    self.assertEqual((code, report), (0, ""))
                else:
                    self.assertEqual(code, 1, report)
                    self.assertIn("sleeps: src/x.cpp:%d:" % line, report)

    def test_stale_allowlist_entry_fails(self):
        code, report = self.run_check("void f() {}\n", "src/x.cpp | QThread::msleep(5) | a pool thread\n")
        self.assertEqual(code, 1)
        self.assertIn("sleep-allowlist.txt:1: src/x.cpp has no 'QThread::msleep(5)' any more", report)

    def test_malformed_allowlist_entry_fails(self):
        code, report = self.run_check("void f() {}\n", "src/x.cpp | QThread::msleep(5)\n")
        self.assertEqual(code, 1)
        self.assertIn("want 'path | call | reason'", report)


if __name__ == "__main__":
    unittest.main()
