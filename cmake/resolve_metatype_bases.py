#!/usr/bin/env python3
"""Writes a library's metatypes for the QML type registration with the bases the tools can match.

    resolve_metatype_bases.py <in.json> <out.json> [Template=Qorvalynx::Base ...]

Qt 6.4's type registration matches a class's base by the name written in the header. A class template
(ModelWrapper<T>) has no metaobject of its own: at run time the base of `class X : public
ModelWrapper<T>` is the template's own base. Each Template=Base pair names that base, and the
registration is given it in place of the template. A QObject class whose base is written without its
namespace would lose its base (and with it every inherited property) without notice: it stops the
build, naming the class and its header.
"""

import json
import re
import sys


def main():
    source, target, *pairs = sys.argv[1:]
    templates = dict(pair.split("=", 1) for pair in pairs)
    data = json.load(open(source, encoding="utf-8"))
    faults = []
    for entry in data:
        for cls in entry.get("classes", []):
            bases = cls.get("superClasses") or []
            if not bases or not cls.get("object"):
                continue
            name = bases[0]["name"]
            match = re.match(r"^(?:[\w:]*::)?(\w+)<", name)
            if match and match.group(1) in templates:
                bases[0]["name"] = templates[match.group(1)]
            elif not (name.startswith("Q") or name.startswith("Qorvalynx::")):
                faults.append(f"{entry.get('inputFile')}: {cls['qualifiedClassName']} : public {name}")
    if faults:
        sys.exit("write the base of each class with its namespace, so that QML's type registration finds "
                 "it (Qorvalynx::...):\n  " + "\n  ".join(faults))
    with open(target, "w", encoding="utf-8") as out:
        json.dump(data, out, indent=4)


if __name__ == "__main__":
    main()
