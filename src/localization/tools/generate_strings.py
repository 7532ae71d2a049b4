#!/usr/bin/env python3
"""Turns the language files and the lookup-table files of src/localization into C++.

Language files (strings/<language>.tsv): one "key<TAB>text" per line; "#" starts a comment
line. en.tsv is the reference: it fixes the keys and their order. Every other language file
must list exactly the same keys; an empty text there means "not translated yet" and shows
the English text. A text may hold placeholders %1..%9 (QString::arg); a translation must
hold as many distinct placeholders as the English text. Escapes: \\n, \\t, \\\\.

Table files (tables/<TableName>.tsv): one "delivered text<TAB>key[<TAB>key]" per line, in
the order the table adds them; with two keys the row's text is "<first> - <second>".

The generated files: StringId.h (an id per key), Strings.h (Strings::<Key>() accessors),
BindableStrings.h (a QObject with one property per key), GeneratedStrings.cpp (key names and
the texts of every language, the pseudo-language included) and LookupTables.h/.cpp (the
lookup tables and StringResources). Any error in the data makes the generator fail, and with
it the build.
"""

import argparse
import math
import os
import re
import sys

CPP_KEYWORDS = {
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break",
    "case", "catch", "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept",
    "const", "consteval", "constexpr", "constinit", "const_cast", "continue", "co_await",
    "co_return", "co_yield", "decltype", "default", "delete", "do", "double", "dynamic_cast",
    "else", "enum", "explicit", "export", "extern", "false", "float", "for", "friend", "goto",
    "if", "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq",
    "nullptr", "operator", "or", "or_eq", "private", "protected", "public", "register",
    "reinterpret_cast", "requires", "return", "short", "signed", "sizeof", "static",
    "static_assert", "static_cast", "struct", "switch", "template", "this", "thread_local",
    "throw", "true", "try", "typedef", "typeid", "typename", "union", "unsigned", "using",
    "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq",
    # names that the generated classes use themselves
    "Count", "Text", "KeyName", "ResourceLoader", "PropertyChanged", "GetString",
}

KEY_PATTERN = re.compile(r"^[A-Za-z][A-Za-z0-9_]*$")
PLACEHOLDER = re.compile(r"%([1-9])")
PSEUDO_LANGUAGE = "qps-ploc"
DEFAULT_LANGUAGE = "en"


class DataError(Exception):
    pass


def unescape(text, where):
    out = []
    i = 0
    while i < len(text):
        c = text[i]
        if c == "\\":
            if i + 1 >= len(text):
                raise DataError(f"{where}: a backslash ends the text")
            n = text[i + 1]
            if n == "n":
                out.append("\n")
            elif n == "t":
                out.append("\t")
            elif n == "\\":
                out.append("\\")
            else:
                raise DataError(f"{where}: unknown escape \\{n}")
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def read_lines(path):
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n").rstrip("\r")
            if not line.strip() or line.startswith("#"):
                continue
            yield number, line


def read_language(path):
    """Returns the (key, text) pairs of one language file, in file order."""
    pairs = []
    seen = set()
    for number, line in read_lines(path):
        where = f"{path}:{number}"
        if "\t" not in line:
            raise DataError(f"{where}: expected key<TAB>text")
        key, text = line.split("\t", 1)
        if not KEY_PATTERN.match(key):
            raise DataError(f"{where}: '{key}' is not a valid key")
        if key in seen:
            raise DataError(f"{where}: key '{key}' appears twice")
        seen.add(key)
        pairs.append((key, unescape(text, where)))
    return pairs


def placeholders(text):
    return set(PLACEHOLDER.findall(text))


def check_languages(languages):
    """languages: {code: [(key, text)]} with "en" among them. Raises DataError on any gap."""
    if DEFAULT_LANGUAGE not in languages:
        raise DataError(f"the default language file {DEFAULT_LANGUAGE}.tsv is missing")
    english = dict(languages[DEFAULT_LANGUAGE])
    errors = []
    for key, text in languages[DEFAULT_LANGUAGE]:
        if not text:
            errors.append(f"{DEFAULT_LANGUAGE}: key '{key}' has no text")
    for code, pairs in sorted(languages.items()):
        if code == DEFAULT_LANGUAGE:
            continue
        texts = dict(pairs)
        for key in english:
            if key not in texts:
                errors.append(f"{code}: key '{key}' is missing")
        for key, text in pairs:
            if key not in english:
                errors.append(f"{code}: key '{key}' is unknown")
            elif text and placeholders(text) != placeholders(english[key]):
                errors.append(
                    f"{code}: key '{key}' has placeholders {sorted(placeholders(text))}, "
                    f"English has {sorted(placeholders(english[key]))}")
    if errors:
        raise DataError("\n".join(errors))


def read_tables(tables_dir, keys):
    tables = {}
    for name in sorted(os.listdir(tables_dir)):
        if not name.endswith(".tsv"):
            continue
        table = name[:-4]
        if not KEY_PATTERN.match(table):
            raise DataError(f"{name}: not a valid table name")
        path = os.path.join(tables_dir, name)
        rows = []
        seen = set()
        for number, line in read_lines(path):
            where = f"{path}:{number}"
            cells = line.split("\t")
            if len(cells) not in (2, 3):
                raise DataError(f"{where}: expected delivered text<TAB>key[<TAB>key]")
            text = unescape(cells[0], where)
            if text in seen:
                raise DataError(f"{where}: delivered text '{text}' appears twice")
            seen.add(text)
            for key in cells[1:]:
                if key not in keys:
                    raise DataError(f"{where}: key '{key}' is not in the catalogue")
            rows.append((text, cells[1:]))
        if not rows:
            raise DataError(f"{path}: the table has no rows")
        tables[table] = rows
    return tables


# --- pseudo-language ---------------------------------------------------------------------

_ACCENTED = dict(zip(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "áƀçđéƒĝĥíĵķĺɱñóþǫŕšţúṽŵẋýžÁƁÇĐÉƑĜĤÍĴĶĹṀÑÓÞǪŔŠŢÚṼŴẊÝŽ"))


def pseudo(text):
    """Marks and lengthens a text (about 40 % longer), keeping its placeholders intact."""
    out = []
    i = 0
    while i < len(text):
        if text[i] == "%" and i + 1 < len(text) and text[i + 1] in "123456789":
            out.append(text[i:i + 2])
            i += 2
            continue
        out.append(_ACCENTED.get(text[i], text[i]))
        i += 1
    padding = "·" * max(2, math.ceil(len(text) * 0.4))
    return "[" + "".join(out) + " " + padding + "]"


# --- C++ output ---------------------------------------------------------------------------

def identifier(key):
    return key + "_" if key in CPP_KEYWORDS else key


def u16_literal(text):
    parts = []
    for ch in text:
        code = ord(ch)
        if ch == "\\":
            parts.append("\\\\")
        elif ch == '"':
            parts.append('\\"')
        elif ch == "\n":
            parts.append("\\n")
        elif ch == "\t":
            parts.append("\\t")
        elif 0x20 <= code < 0x7F:
            parts.append(ch)
        elif code <= 0xFFFF:
            parts.append(f"\\u{code:04X}")
        else:
            parts.append(f"\\U{code:08X}")
    return 'u"' + "".join(parts) + '"'


HEADER_NOTE = "// Generated by src/localization/tools/generate_strings.py from the language and table files.\n" \
              "// Do not edit: change the data files instead.\n"


def gen_string_id(keys):
    lines = [HEADER_NOTE, "#pragma once\n", "#include <cstdint>\n",
             "namespace Qorvalynx::Localization {\n",
             "// One id per key of the catalogue, in the order of the English file.",
             "enum class StringId : std::uint16_t {"]
    for key in keys:
        lines.append(f"    {identifier(key)},")
    lines.append("};\n")
    lines.append(f"inline constexpr int StringCount = {len(keys)};\n")
    lines.append("} // namespace Qorvalynx::Localization")
    return "\n".join(lines) + "\n"


def gen_strings(keys):
    lines = [HEADER_NOTE, "#pragma once\n",
             '#include "localization/ResourceLoader.h"\n',
             "namespace Qorvalynx::Localization {\n",
             "// The user-visible texts in the current language, one accessor per key, named as the key",
             "// (a C++ keyword gets a trailing underscore: and_() reads the key \"and\"). Safe from any",
             "// thread, also before the application object exists; a text with a placeholder is a",
             "// format for QString::arg.",
             "class Strings",
             "{",
             "public:",
             "    static const Localization::ResourceLoader& ResourceLoader()",
             "    {",
             "        return Localization::ResourceLoader::GetForViewIndependentUse();",
             "    }",
             ""]
    for key in keys:
        ident = identifier(key)
        lines.append(f"    static QString {ident}() {{ return Detail::Text(StringId::{ident}); }}")
    lines.append("};\n")
    lines.append("} // namespace Qorvalynx::Localization")
    return "\n".join(lines) + "\n"


def gen_bindable(keys):
    lines = [HEADER_NOTE, "#pragma once\n",
             '#include "localization/ResourceLoader.h"\n',
             "#include <QObject>",
             "#include <QString>",
             "#include <memory>\n",
             "namespace Qorvalynx::Localization {\n",
             "// The texts of Strings as properties of an object, for bindings (QML reads them under the",
             "// key's own name, \"and\" included). A change of any resource qualifier (the language",
             "// among them) is announced as PropertyChanged(\"\"), the notify signal of every property,",
             "// on the main thread. Destroy an instance on the main thread.",
             "class BindableStrings : public QObject",
             "{",
             "    Q_OBJECT"]
    for key in keys:
        lines.append(f"    Q_PROPERTY(QString {key} READ {identifier(key)} NOTIFY PropertyChanged)")
    lines += ["",
              "public:",
              "    explicit BindableStrings(QObject* parent = nullptr);",
              "    ~BindableStrings() override;",
              ""]
    for key in keys:
        ident = identifier(key)
        lines.append(f"    QString {ident}() const {{ return Detail::Text(StringId::{ident}); }}")
    lines += ["",
              "signals:",
              "    // An empty name: every property may have changed.",
              "    void PropertyChanged(const QString& propertyName);",
              "",
              "private:",
              "    struct Link;",
              "    static void HandleMapChanged(const std::shared_ptr<Link>& link);",
              "    void TriggerUpdateBindings();",
              "",
              "    std::shared_ptr<Link> _link;",
              "    int _subscription = 0;",
              "};\n",
              "} // namespace Qorvalynx::Localization"]
    return "\n".join(lines) + "\n"


def gen_strings_cpp(keys, languages):
    lines = [HEADER_NOTE,
             '#include "localization/ResourceLoader.h"\n',
             "#include <string_view>\n",
             "namespace Qorvalynx::Localization::Detail {\n",
             "using namespace std::string_view_literals;\n",
             f"const std::u16string_view KeyNames[{len(keys)}] = {{"]
    for key in keys:
        lines.append(f"    {u16_literal(key)}sv,")
    lines.append("};\n")
    order = [DEFAULT_LANGUAGE] + sorted(c for c in languages if c != DEFAULT_LANGUAGE)
    for index, code in enumerate(order):
        texts = languages[code]
        lines.append(f"// {code}")
        lines.append(f"static constexpr std::u16string_view Texts{index}[{len(keys)}] = {{")
        for key in keys:
            text = texts.get(key, "")
            # an untranslated text stays a null view: it shows the English text
            lines.append(f"    {u16_literal(text)}sv," if text else "    {},")
        lines.append("};\n")
    lines.append(f"const LanguageData Languages[{len(order)}] = {{")
    for index, code in enumerate(order):
        lines.append(f"    {{{u16_literal(code)}sv, Texts{index}}},")
    lines.append("};")
    lines.append(f"const int LanguageCount = {len(order)};\n")
    lines.append("constinit std::atomic<const LanguageData*> CurrentLanguage{&Languages[0]};\n")
    lines.append("} // namespace Qorvalynx::Localization::Detail")
    return "\n".join(lines) + "\n"


def gen_tables_h(tables):
    lines = [HEADER_NOTE, "#pragma once\n",
             '#include "localization/LocalizationManager.h"\n',
             "namespace Qorvalynx::Localization {\n"]
    for table in tables:
        lines += [f"class {table} final : public LocalizationManager",
                  "{",
                  "protected:",
                  "    void Initialize() override;",
                  "};\n"]
    lines += ["// The lookup tables of delivered texts. All of them are built together, once, on the first",
              "// use of any (from whichever thread comes first; the others wait), in the language of that",
              "// moment, and only read afterwards.",
              "class StringResources",
              "{",
              "public:"]
    for table in tables:
        lines.append(f"    static const Localization::{table}& {table}();")
    lines += ["",
              f"    static constexpr int TableCount = {len(tables)};",
              "};\n",
              "} // namespace Qorvalynx::Localization"]
    return "\n".join(lines) + "\n"


def gen_tables_cpp(tables):
    lines = [HEADER_NOTE,
             '#include "localization/LookupTables.h"\n',
             "#include <memory>",
             "#include <string_view>\n",
             "namespace Qorvalynx::Localization {\n",
             "namespace {\n",
             "using namespace std::string_view_literals;\n"]
    for table, rows in tables.items():
        lines.append(f"constexpr LookupRow {table}Rows[] = {{")
        for text, keys in rows:
            ids = ", ".join(f"StringId::{identifier(k)}" for k in keys)
            if len(keys) == 1:
                ids += ", StringId::" + identifier(keys[0])
            lines.append(f"    {{{u16_literal(text)}sv, {{{ids}}}, {len(keys)}}},")
        lines.append("};\n")
    lines.append("struct Holder")
    lines.append("{")
    for table in tables:
        lines.append(f"    std::unique_ptr<{table}> {table}Table = LocalizationManager::Create<{table}>();")
    lines.append("};\n")
    lines.append("const Holder& Tables()")
    lines.append("{")
    lines.append("    static const Holder holder; // built once; concurrent first users wait")
    lines.append("    return holder;")
    lines.append("}\n")
    lines.append("} // namespace\n")
    for table in tables:
        lines += [f"void {table}::Initialize()",
                  "{",
                  f"    AddRows({table}Rows);",
                  "}\n",
                  f"const {table}& StringResources::{table}()",
                  "{",
                  f"    return *Tables().{table}Table;",
                  "}\n"]
    lines.append("} // namespace Qorvalynx::Localization")
    return "\n".join(lines) + "\n"


def write_if_changed(path, content):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == content:
                return
    except FileNotFoundError:
        pass
    with open(path, "w", encoding="utf-8") as f:
        f.write(content)


def generate(strings_dir, tables_dir, out_dir):
    languages = {}
    for name in sorted(os.listdir(strings_dir)):
        if name.endswith(".tsv"):
            code = name[:-4]
            if code == PSEUDO_LANGUAGE:
                raise DataError(f"{name}: {PSEUDO_LANGUAGE} is generated, not a file")
            languages[code] = read_language(os.path.join(strings_dir, name))
    check_languages(languages)
    keys = [key for key, _ in languages[DEFAULT_LANGUAGE]]
    idents = {}
    for key in keys:
        ident = identifier(key)
        if ident in idents:
            raise DataError(f"keys '{idents[ident]}' and '{key}' give the same name")
        idents[ident] = key
    tables = read_tables(tables_dir, set(keys))
    texts = {code: dict(pairs) for code, pairs in languages.items()}
    texts[PSEUDO_LANGUAGE] = {key: pseudo(text) for key, text in texts[DEFAULT_LANGUAGE].items()}

    target = os.path.join(out_dir, "localization")
    os.makedirs(target, exist_ok=True)
    write_if_changed(os.path.join(target, "StringId.h"), gen_string_id(keys))
    write_if_changed(os.path.join(target, "Strings.h"), gen_strings(keys))
    write_if_changed(os.path.join(target, "BindableStrings.h"), gen_bindable(keys))
    write_if_changed(os.path.join(target, "GeneratedStrings.cpp"), gen_strings_cpp(keys, texts))
    write_if_changed(os.path.join(target, "LookupTables.h"), gen_tables_h(tables))
    write_if_changed(os.path.join(target, "LookupTables.cpp"), gen_tables_cpp(tables))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--strings", required=True, help="folder of the language files")
    parser.add_argument("--tables", required=True, help="folder of the lookup-table files")
    parser.add_argument("--out", required=True, help="output folder (gets a localization/ folder)")
    args = parser.parse_args()
    try:
        generate(args.strings, args.tables, args.out)
    except (DataError, OSError) as error:
        print(f"generate_strings: error: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
