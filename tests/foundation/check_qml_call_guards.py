#!/usr/bin/env python3
"""Fails when a method QML can call may let an exception into the QML engine.

Every Q_INVOKABLE method (constructors aside) and every public slot declared under src/ must be
either a function-try-block closed by QORV_QML_CATCH (foundation/infrastructure/QmlCallGuard.h),
or have a body that is one such guarded try block, or be declared noexcept. Each definition is looked up, inline in the class or out of line as
Class::Name(...) with the same parameter types, and checked.

Usage: check_qml_call_guards.py <source folder>   (prints every unguarded method; exit 1 if any)
"""

import pathlib
import re
import sys

IDENT = re.compile(r"[A-Za-z_]\w*")


def blank_comments_and_literals(text):
    """The text with comments, string and character literals replaced by spaces (same offsets)."""
    out = list(text)
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
        elif c == 'R' and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == '_')):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                i += 1
                continue
            close = ")" + m.group(1) + '"'
            j = text.find(close, i + m.end())
            j = n if j < 0 else j + len(close)
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():  # digit separator 1'000
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            j += 1
        else:
            i += 1
            continue
        for k in range(i, min(j, n)):
            if out[k] != "\n":
                out[k] = " "
        i = j
    return "".join(out)


def matching(text, i, open_char, close_char):
    """Index just past the bracket that closes the one at i."""
    depth = 0
    for j in range(i, len(text)):
        if text[j] == open_char:
            depth += 1
        elif text[j] == close_char:
            depth -= 1
            if depth == 0:
                return j + 1
    return len(text)


def split_top_level(params):
    parts, depth, start = [], 0, 0
    for j, c in enumerate(params):
        if c in "<([{":
            depth += 1
        elif c in ">)]}":
            depth -= 1
        elif c == "," and depth == 0:
            parts.append(params[start:j])
            start = j + 1
    parts.append(params[start:])
    return [p for p in parts if p.strip()]


def parameter_types(params):
    """The parameter list reduced to its types: defaults and parameter names dropped."""
    types = []
    for p in split_top_level(params):
        p = p.split("=", 1)[0]
        tokens = re.findall(r"[A-Za-z_][\w:]*|[&*<>,]", p)
        if len(tokens) >= 2 and IDENT.fullmatch(tokens[-1]) and tokens[-1] not in ("const", "int", "double", "bool"):
            tokens = tokens[:-1]
        types.append(" ".join(tokens))
    return types


def after_signature(text, close):
    """Skips qualifiers after a parameter list; returns (index, qualifiers text)."""
    m = re.compile(r"(\s|const\b|override\b|final\b|noexcept\b|&)*").match(text, close)
    return m.end(), text[close:m.end()]


def guarded_body(text, i):
    """Whether the function body at i (after the qualifiers) is a guarded function-try-block or a
    body that holds nothing but one guarded try block."""
    inner = re.compile(r"\{\s*try\s*\{").match(text, i)
    m = inner or re.compile(r"try\s*\{").match(text, i)
    if not m:
        return False
    end = matching(text, m.end() - 1, "{", "}")
    catch = re.compile(r"\s*QORV_QML_CATCH\s*\(").match(text, end)
    if not catch:
        return False
    if not inner:
        return True
    after = matching(text, catch.end() - 1, "(", ")")
    return re.compile(r"\s*\}").match(text, after) is not None


class Declaration:
    def __init__(self, path, line, cls, name, types, kind):
        self.path, self.line, self.cls, self.name, self.types, self.kind = path, line, cls, name, types, kind

    def where(self):
        return f"{self.path}:{self.line}: {self.kind} {self.cls}::{self.name}({', '.join(self.types)})"


def enclosing_classes(text):
    """(body start, body end, class name) of every class or struct body in the text."""
    spans = []
    for m in re.finditer(r"\b(class|struct)\s+(?:[A-Z_]+_EXPORT\s+)?([A-Za-z_]\w*)\b(\s+final)?\s*(:[^;{]*)?\{", text):
        start = m.end() - 1
        spans.append((start, matching(text, start, "{", "}"), m.group(2)))
    return spans


def class_at(spans, pos):
    inner = [s for s in spans if s[0] < pos < s[1]]
    return max(inner, key=lambda s: s[0])[2] if inner else None


def declarations_in(path, text):
    """The QML-callable methods the header declares: (declaration, inline body index or None)."""
    found = []
    spans = enclosing_classes(text)
    starts = [m.end() for m in re.finditer(r"\bQ_INVOKABLE\b", text)]
    for m in re.finditer(r"\bpublic\s+(?:slots|Q_SLOTS)\s*:", text):
        section_end = re.compile(r"\b(public|protected|private|signals|Q_SIGNALS)\b[^;:]*:|\};").search(text, m.end())
        end = section_end.start() if section_end else len(text)
        pos = m.end()
        while pos < end:
            stmt = re.compile(r"\s*([^;{]*?)\(").match(text, pos)
            if not stmt or stmt.end() > end:
                break
            starts.append(stmt.start(1))
            close = matching(text, stmt.end() - 1, "(", ")")
            nxt, _ = after_signature(text, close)
            if text.startswith("{", nxt) or text.startswith("try", nxt):
                body = text.find("{", nxt)
                pos = matching(text, body, "{", "}")
                q = re.compile(r"\s*QORV_QML_CATCH\s*\(").match(text, pos)
                if q:
                    pos = matching(text, q.end() - 1, "(", ")")
            else:
                pos = text.find(";", nxt) + 1
    for start in starts:
        paren = text.find("(", start)
        head = text[start:paren]
        name_match = re.search(r"([A-Za-z_~]\w*)\s*$", head)
        if not name_match:
            continue
        cls = class_at(spans, start)
        name = name_match.group(1)
        if cls is None or name == cls or name.startswith("~") or head.strip().startswith("explicit"):
            continue
        close = matching(text, paren, "(", ")")
        nxt, qualifiers = after_signature(text, close)
        kind = "Q_INVOKABLE" if text[max(0, start - 12):start].rstrip().endswith("Q_INVOKABLE") else "slot"
        line = text.count("\n", 0, start) + 1
        decl = Declaration(path, line, cls, name, parameter_types(text[paren + 1:close - 1]), kind)
        decl.noexcept = "noexcept" in qualifiers
        decl.pure = re.compile(r"\s*=\s*0").match(text, nxt) is not None
        found.append((decl, nxt if text.startswith(("{", "try"), nxt) else None))
    return found


def main(root):
    root = pathlib.Path(root)
    sources = {p: blank_comments_and_literals(p.read_text(encoding="utf-8"))
               for p in sorted(root.rglob("*")) if p.suffix in (".h", ".cpp")}
    # Every Class::Name( in the sources, by (class, name): definitions and calls alike.
    qualified = {}
    for path, text in sources.items():
        for m in re.finditer(r"(?<![\w&:])([A-Za-z_]\w*)::([A-Za-z_]\w*)\s*\(", text):
            qualified.setdefault((m.group(1), m.group(2)), []).append((path, m))
    problems, checked = [], 0
    for path, text in sources.items():
        if path.suffix != ".h":
            continue
        for decl, inline_body in declarations_in(path.relative_to(root.parent), text):
            checked += 1
            if decl.noexcept:
                continue
            if decl.pure:
                problems.append(decl.where() + " is pure virtual: QML would reach an override unguarded")
                continue
            if inline_body is not None:
                if not guarded_body(text, inline_body):
                    problems.append(decl.where() + " is not guarded")
                continue
            definitions = 0
            for other, m in qualified.get((decl.cls, decl.name), []):
                other_text = sources[other]
                close = matching(other_text, m.end() - 1, "(", ")")
                body, _ = after_signature(other_text, close)
                if not other_text.startswith(("{", "try", ":"), body):
                    continue  # a call, not a definition
                if parameter_types(other_text[m.end():close - 1]) != decl.types:
                    continue  # another overload
                definitions += 1
                if not guarded_body(other_text, body):
                    line = other_text.count("\n", 0, m.start()) + 1
                    problems.append(f"{decl.where()} is not guarded where defined "
                                    f"({other.relative_to(root.parent)}:{line})")
            if definitions == 0:
                problems.append(decl.where() + ": definition not found")
    for p in problems:
        print(p)
    print(f"{checked} methods QML can call, {len(problems)} unguarded")
    return 1 if problems or checked == 0 else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2] / "src"))
