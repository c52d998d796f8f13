#!/usr/bin/env python3
"""Reports QML handlers that assign a property which is bound elsewhere.

A control shows its manager's value through a binding; a handler that assigns the same property
replaces that binding, and from then on the control no longer follows the manager. Reported:
  - in one file: `id.prop = ...` or a bare `prop = ...` in a handler or function, where the object
    binds `prop` to an expression (not a plain literal) or a `Binding` element targets it;
  - across files: a component that assigns a property of its own root, where another file binds
    that property on an instance of the component.
`prop = Qt.binding(...)` restores a binding and is not reported.

Usage: check-qml-bindings.py [DIR or FILE ...]   (default: qml/)
Prints "file:line: ..." for each finding and exits 1 when there is any.
"""

import os
import re
import sys

IDENT = r"[A-Za-z_$][\w$]*"
OBJECT_START = re.compile(r"(?:^|[;\s])(?:(" + IDENT + r")\s*:\s*)?((?:[a-z]\w*\.)*[A-Z]\w*)\s*$")
BINDING = re.compile(r"^\s*(?:default\s+)?(?:readonly\s+)?(?:property\s+(?:<[^>]*>\s*)?(?:[\w.<>]+)\s+)?"
                     r"(" + IDENT + r"(?:\." + IDENT + r")?)\s*:\s*(.*)$")
PROPERTY_DECL = re.compile(r"^\s*(?:default\s+)?(?:readonly\s+)?property\s+[\w.<>]+\s+(" + IDENT + r")\b")
FUNCTION = re.compile(r"^\s*function\s+" + IDENT + r"\s*\(([^)]*)\)")
ASSIGN = re.compile(r"(?<![\w$.])((?:" + IDENT + r"\.)?" + IDENT + r")\s*(?:[-+*/%]?=)(?!=)\s*(.*)")
DECLARED = re.compile(r"\b(?:var|let|const)\s+(" + IDENT + r")")
PARAMS = re.compile(r"function\s*" + IDENT + r"?\s*\(([^)]*)\)|\(([^)]*)\)\s*=>|(" + IDENT + r")\s*=>")
SCALAR = r"""(?:-?\d+(?:\.\d+)?|"[^"]*"|'[^']*'|true|false|null|undefined)"""
# Plain values: scalars, lists of them, and Qt.point/size/rect/rgba of numbers.
LITERAL = re.compile(r"^\s*(?:" + SCALAR + r"|\[\s*(?:" + SCALAR + r"\s*(?:,\s*" + SCALAR + r"\s*)*)?\]|\{\s*\}"
                     r"|Qt\.(?:point|size|rect|rgba)\(\s*" + SCALAR + r"(?:\s*,\s*" + SCALAR + r")*\s*\))\s*;?\s*$")
ALIAS = re.compile(r"^\s*(?:readonly\s+)?property\s+alias\b")
NOT_BOUND = {"id", "objectName"}
KEYWORDS = {"if", "for", "while", "return", "var", "let", "const", "else", "case", "typeof", "new"}


def strip(text):
    """Blanks out comments, string contents and regular expressions, keeping line breaks."""
    out = []
    i, n = 0, len(text)
    last = "\n"  # last significant character, to tell a regex from a division
    while i < n:
        c = text[i]
        if c == "/" and i + 1 < n and text[i + 1] == "/":
            while i < n and text[i] != "\n":
                i += 1
            continue
        if c == "/" and i + 1 < n and text[i + 1] == "*":
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
            continue
        if c in "\"'`":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * (min(j, n) - i - 1) + (c if j < n else ""))
            i = j + 1
            last = c
            continue
        if c == "/" and last in "(,=:[!&|?{};\n":
            j, in_class = i + 1, False
            while j < n and text[j] != "\n":
                if text[j] == "\\":
                    j += 2
                    continue
                if text[j] == "[":
                    in_class = True
                elif text[j] == "]":
                    in_class = False
                elif text[j] == "/" and not in_class:
                    break
                j += 1
            out.append("/" + " " * (j - i - 1) + "/")
            i = j + 1
            last = "/"
            continue
        out.append(c)
        if not c.isspace():
            last = c
        i += 1
    return "".join(out)


class Obj:
    def __init__(self, type_name, line, parent):
        self.type = type_name
        self.line = line
        self.parent = parent
        self.id = None
        self.bindings = {}  # prop -> (line, literal?)
        self.declared = set()


class Assignment:
    def __init__(self, target, prop, line, scope):
        self.target = target  # id, or None for a bare name
        self.prop = prop
        self.line = line
        self.scope = scope


def parse(path):
    with open(path, encoding="utf-8") as f:
        raw = f.read()
    text = strip(raw)
    objects, assignments, binding_elements = [], [], []
    stack = []  # ("obj", Obj) or ("js", declared names)
    root = None
    lines = text.split("\n")
    for line_no, line in enumerate(lines, 1):
        current_obj = next((s[1] for s in reversed(stack) if s[0] == "obj"), None)
        began_in_js = bool(stack) and stack[-1][0] == "js"
        stripped = line.strip()
        if not began_in_js and current_obj is not None and stripped and not FUNCTION.match(line):
            m_bind = BINDING.match(line)
            if m_bind and not OBJECT_START.search(m_bind.group(2).split("{")[0].rstrip()):
                prop, value = m_bind.group(1), m_bind.group(2)
                decl = PROPERTY_DECL.match(line)
                if decl:
                    current_obj.declared.add(decl.group(1))
                if prop == "id":
                    current_obj.id = value.strip().rstrip(";")
                elif re.match(r"on[A-Z]", prop):
                    if not value.lstrip().startswith("{"):
                        assignments.extend(find_assignments(value, line_no, current_obj, set()))
                elif prop not in NOT_BOUND and value.strip() and not ALIAS.match(line):
                    literal = bool(LITERAL.match(value))
                    current_obj.bindings.setdefault(prop, (line_no, literal))
            elif PROPERTY_DECL.match(line):
                current_obj.declared.add(PROPERTY_DECL.match(line).group(1))
        # Walk the braces of the line.
        segment_start = 0
        first_open = None
        for col, c in enumerate(line):
            if c == "{":
                before = line[segment_start:col].rstrip()
                m_obj = OBJECT_START.search(before)
                if m_obj is not None and not (stack and stack[-1][0] == "js"):
                    obj = Obj(m_obj.group(2), line_no, current_obj)
                    objects.append(obj)
                    if root is None:
                        root = obj
                    stack.append(("obj", obj))
                    current_obj = obj
                else:
                    if first_open is None:
                        first_open = col
                    names = set(stack[-1][1]) if stack and stack[-1][0] == "js" else set()
                    for m in PARAMS.finditer(line[:col]):
                        for group in m.groups():
                            if group:
                                names.update(p.strip().split("=")[0].strip() for p in group.split(","))
                    stack.append(("js", names))
                segment_start = col + 1
            elif c == "}":
                if stack:
                    stack.pop()
                current_obj = next((s[1] for s in reversed(stack) if s[0] == "obj"), None)
                segment_start = col + 1
            elif c == ";":
                segment_start = col + 1
        ends_in_js = bool(stack) and stack[-1][0] == "js"
        if not began_in_js and not ends_in_js and first_open is not None:
            # A block opened and closed on this line: "onClicked: { write(); checked = !checked }".
            names = set(DECLARED.findall(line))
            for m in PARAMS.finditer(line):
                for group in m.groups():
                    if group:
                        names.update(p.strip().split("=")[0].strip() for p in group.split(","))
            assignments.extend(find_assignments(line[first_open + 1:], line_no, current_obj, names))
        elif began_in_js or ends_in_js:
            if began_in_js:
                body = line
            else:
                body = line[first_open + 1:] if first_open is not None else ""
            names = set(stack[-1][1]) if ends_in_js else set()
            names.update(DECLARED.findall(line))
            if ends_in_js:
                stack[-1][1].update(DECLARED.findall(line))
            scope = next((s[1] for s in reversed(stack) if s[0] == "obj"), None) or current_obj
            assignments.extend(find_assignments(body, line_no, scope, names))
    binding_elements = [obj for obj in objects if obj.type == "Binding"]
    return root, objects, assignments, binding_elements, raw.split("\n")


def find_assignments(code, line_no, scope, local_names):
    found = []
    for m in ASSIGN.finditer(code):
        name, value = m.group(1), m.group(2)
        start = m.start(1)
        # Skip declarations ("var x = ...") and object-literal keys.
        before = code[:start].rstrip()
        if re.search(r"\b(?:var|let|const)$", before) or before.endswith("?"):
            continue
        if value.lstrip().startswith("Qt.binding"):
            continue
        if "." in name:
            target, prop = name.split(".", 1)
            if target in ("parent", "this"):
                continue
        else:
            target, prop = None, name
            if prop in local_names or prop in KEYWORDS:
                continue
        found.append(Assignment(target, prop, line_no, scope))
    return found


def binding_targets(binding_elements, raw_lines):
    """(id, prop) pairs set by Binding elements."""
    pairs = {}
    for obj in binding_elements:
        target = obj.bindings.get("target")
        prop = obj.bindings.get("property")
        if not target or not prop:
            continue
        t = raw_lines[target[0] - 1].split(":", 1)[1].strip().rstrip(";").strip()
        p = raw_lines[prop[0] - 1].split(":", 1)[1].strip().rstrip(";").strip().strip("\"'")
        pairs[(t, p)] = obj.line
    return pairs


def main(argv):
    roots = argv[1:] or ["qml"]
    files = []
    for r in roots:
        if os.path.isfile(r):
            files.append(r)
            continue
        for dirpath, _dirs, names in os.walk(r):
            files.extend(os.path.join(dirpath, n) for n in names if n.endswith(".qml"))
    files.sort()
    parsed = {}
    for f in files:
        parsed[f] = parse(f)

    findings = []
    own_assigned = {}  # component name -> {prop: (file, line)}
    for f, (root, objects, assignments, binding_elements, raw_lines) in parsed.items():
        ids = {o.id: o for o in objects if o.id}
        bound_by_element = binding_targets(binding_elements, raw_lines)
        component = os.path.splitext(os.path.basename(f))[0]
        for a in assignments:
            if a.target is not None:
                obj = ids.get(a.target)
                if obj is None:
                    continue
            else:
                obj = a.scope
                if obj is not None and a.prop not in obj.bindings and a.prop not in obj.declared:
                    obj = root if root is not None and a.prop in root.declared | set(root.bindings) else obj
            if obj is None:
                continue
            bound = obj.bindings.get(a.prop)
            element_line = bound_by_element.get((obj.id, a.prop)) if obj.id else None
            if bound and not bound[1]:
                findings.append("%s:%d: assigns '%s', which line %d binds; emit a signal and let the binding bring the value back"
                                % (f, a.line, a.prop, bound[0]))
            elif element_line:
                findings.append("%s:%d: assigns '%s', which the Binding element on line %d sets"
                                % (f, a.line, a.prop, element_line))
            elif obj is root:
                own_assigned.setdefault(component, {}).setdefault(a.prop, (f, a.line))

    for f, (_root, objects, _assignments, _elements, _raw) in parsed.items():
        for obj in objects:
            assigned = own_assigned.get(obj.type)
            if not assigned:
                continue
            for prop, (line, literal) in obj.bindings.items():
                if literal or prop not in assigned:
                    continue
                af, al = assigned[prop]
                findings.append("%s:%d: assigns its own '%s', which %s:%d binds on an instance"
                                % (af, al, prop, f, line))

    for line in sorted(set(findings)):
        print("qml-bindings: " + line, file=sys.stderr)
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
