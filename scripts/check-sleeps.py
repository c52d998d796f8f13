#!/usr/bin/env python3
"""The window's thread never waits in place: every sleep (msleep, usleep, sleep, sleep_for,
Clock::sleepFor) and every nested event loop (a QEventLoop, processEvents, a static QMessageBox
call) in src/ must be on a thread that may block, and say so. A call passes when its line, or the
line just above it, carries a "worker-thread:" comment with the reason, or when
scripts/sleep-allowlist.txt lists it (for files whose owners keep the reason there). Prints one line
per call that does neither, naming file and line, and one per allow-list entry that matches nothing;
fails then.
"""
import pathlib
import re
import sys

# The tree to check: the argument (tests hand in a small one), else this script's own.
ROOT = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
ALLOWLIST = ROOT / "scripts" / "sleep-allowlist.txt"
CALL = re.compile(
    r"\b(msleep|usleep|sleep|sleep_for|sleepFor|processEvents)\s*\("
    r"|\bQEventLoop\s*(\(\s*\)|\{\s*\})\s*\.\s*exec\s*\("
    r"|\bQMessageBox::(information|warning|critical|question|about)\s*\("
)
# The names a file gives its QEventLoop objects; running one of them is a nested loop.
LOOP_NAME = re.compile(r"\bQEventLoop\s*[&*]?\s*(\w+)\s*[;({=]")
# The clock's own declarations of sleepFor are not calls.
DECLARATION = re.compile(r"\bvoid\s+(\w+::)?sleepFor\s*\(")
MARKER = re.compile(r"//.*\bworker-thread:\s*\S")


def code_of(line):
    """The line without its // comment (string literals holding // are not a concern here)."""
    return line.split("//", 1)[0]


def read_allowlist():
    entries = []
    text = ALLOWLIST.read_text(encoding="utf-8") if ALLOWLIST.is_file() else ""
    for number, line in enumerate(text.splitlines(), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        parts = [p.strip() for p in line.split("|")]
        if len(parts) != 3 or not all(parts):
            print(f"sleeps: {ALLOWLIST.relative_to(ROOT)}:{number}: want 'path | call | reason'",
                  file=sys.stderr)
            entries.append(None)
            continue
        entries.append({"line": number, "path": parts[0], "call": parts[1], "used": False})
    return entries


def main():
    entries = read_allowlist()
    failed = any(e is None for e in entries)
    entries = [e for e in entries if e]
    for path in sorted((ROOT / "src").rglob("*")):
        if path.suffix not in (".cpp", ".h") or not path.is_file():
            continue
        relative = path.relative_to(ROOT).as_posix()
        lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
        names = {m.group(1) for line in lines for m in LOOP_NAME.finditer(code_of(line))}
        call = CALL
        if names:
            call = re.compile(CALL.pattern + r"|\b(" + "|".join(sorted(names)) + r")\s*(\.|->)\s*exec\s*\(")
        for index, line in enumerate(lines):
            code = DECLARATION.sub("", code_of(line))
            if not call.search(code):
                continue
            if MARKER.search(line) or (index > 0 and MARKER.search(lines[index - 1])):
                continue
            listed = [e for e in entries if e["path"] == relative and e["call"] in line]
            if listed:
                for e in listed:
                    e["used"] = True
                continue
            print(f"sleeps: {relative}:{index + 1}: {line.strip()} - the window's thread must not "
                  "sleep or run a nested event loop; on a worker thread, say so with '// worker-thread: <why>' on the line "
                  "or the one above", file=sys.stderr)
            failed = True
    for e in entries:
        if not e["used"]:
            print(f"sleeps: {ALLOWLIST.relative_to(ROOT)}:{e['line']}: {e['path']} has no "
                  f"'{e['call']}' any more", file=sys.stderr)
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
