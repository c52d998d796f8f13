"""Cases for scripts/check-qml-bindings.py: each writes one QML file and runs the check on it."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.environ.get("ORVANE_BINDING_CHECK",
                       os.path.join(os.path.dirname(__file__), "../../../scripts/check-qml-bindings.py"))

HEAD = "import QtQuick 2.15\nItem {\n    id: page\n    property int level: manager.level\n"

# (name, body after HEAD's lines, the line the check must name or None for a clean file)
CASES = [
    ("handler", "    MouseArea {\n        onClicked: page.level = 3\n    }\n}\n", 6),
    ("one-line block handler, write then assign",
     "    MouseArea {\n        onClicked: { manager.write(3); page.level = 3 }\n    }\n}\n", 6),
    ("one-line block handler, assign then write",
     "    MouseArea {\n        onClicked: { level = 3; manager.write(3) }\n    }\n}\n", 6),
    ("multi-line handler", "    MouseArea {\n        onClicked: {\n            page.level = 3\n        }\n    }\n}\n", 7),
    ("one-line function of a Connections",
     "    Connections {\n        target: manager\n        function onLevelChanged() { page.level = manager.level }\n    }\n}\n", 7),
    ("a binding brought back",
     "    MouseArea {\n        onClicked: page.level = Qt.binding(function() { return 3 })\n    }\n}\n", None),
    ("an emit", "    signal moved(int v)\n    MouseArea {\n        onClicked: { page.moved(3) }\n    }\n}\n", None),
    ("a local of the same name",
     "    MouseArea {\n        onClicked: { var level = 3; manager.write(level) }\n    }\n}\n", None),
    ("a parameter of the same name", "    function f(level) { level = level + 1; return level }\n}\n", None),
    ("an unbound property",
     "    property int count: 0\n    MouseArea {\n        onClicked: { page.count = 3 }\n    }\n}\n", None),
]


class BindingCheck(unittest.TestCase):
    def run_check(self, text):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "Page.qml")
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            done = subprocess.run([sys.executable, CHECK, path], capture_output=True, text=True)
            return done.returncode, done.stderr.replace(path, "Page.qml")

    def test_cases(self):
        for name, body, line in CASES:
            with self.subTest(name):
                code, report = self.run_check(HEAD + body)
                if line is None:
                    self.assertEqual((code, report), (0, ""))
                else:
                    self.assertEqual(code, 1, report)
                    self.assertIn("Page.qml:%d: assigns 'level'" % line, report)


if __name__ == "__main__":
    unittest.main()
