#!/usr/bin/env python3
"""Generates the constant tables of the enable states a new and an opened client start with.

    gen_load_states.py START_TSV LOAD_TSV FLAGS_TSV FIELDS_TSV OUT_CPP

START_TSV (data/rules/start_states.tsv) holds the states of a new client, one key and state per
row; LOAD_TSV and FLAGS_TSV (load_rules.tsv, load_flags.tsv) the single-field rules of an opened
client before and after its instance blocks. The rules' reads are checked against the registry's
field table FIELDS_TSV: a Boolean box for the tests none/any/all, a plain field for eq:. A row the
generator does not understand stops the build with the file and the line.
"""

import re
import sys
from pathlib import Path

sys.dont_write_bytecode = True   # no cache files in the source tree
sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import tsvtable  # noqa: E402

KEY = re.compile(r"^[A-Za-z][A-Za-z0-9_]*$")
TESTS = {"none", "any", "all", "always"}
EFFECTS = {"disable": "Sperren", "follow": "Folgen", "clear": "Loeschen", "call": "Aufruf"}
# The form-logic predicates a rule may ask (clsSAF).
PREDICATES = {"GenugKinderUndFBfuerMehrkindzuschlag", "UmsatzUeberschreitungKleinerGleich15Prozent",
              "UmsatzKleinerGleichRegelumsatz"}
# The procedures a rule may run: modValidation's procedures without arguments.
PROCEDURES = {"EhepartnerLock", "MehrkindzuschlagLock", "EheBehinderungLock", "UnbStpflEK2Lock"}
CALLED = []   # (procedure, where) of every call row


def fail(msg):
    sys.stderr.write(f"gen_load_states: {msg}\n")
    sys.exit(1)


def rows_of(path, columns):
    def report(lineno, msg):
        fail(f"{path}:{lineno}: {msg}" if lineno else f"{path}: {msg}")

    return tsvtable.read_rows(path, columns, report)


def read_start(path):
    rows = []
    seen = {}
    for lineno, (key, state) in rows_of(path, ["key", "state"]):
        if not KEY.match(key):
            fail(f"{path}:{lineno}: {key!r} is no control name")
        if key in seen:
            fail(f"{path}:{lineno}: {key} repeats line {seen[key]}")
        seen[key] = lineno
        if state not in ("0", "1"):
            fail(f"{path}:{lineno}: state {state!r} is neither 0 nor 1")
        rows.append((key, state == "1"))
    return rows


def cpp_string(text):
    return 'u"' + text + '"'


def read_rules(path, fields, prefix):
    """The rules of a table as (nr, test function or None, effect, keys, action function or None),
    with the C++ of their functions."""
    rules = []
    functions = []
    for lineno, (nr, reads, test, effect, keys) in rows_of(path, ["nr", "reads", "test", "effect", "keys"]):
        where = f"{path}:{lineno}"
        if not nr.isdigit():
            fail(f"{where}: nr {nr!r} is no number")
        if effect not in EFFECTS:
            fail(f"{where}: unknown effect {effect!r}")
        key_list = keys.split(",") if keys else []
        if not key_list or any(not KEY.match(k) for k in key_list):
            fail(f"{where}: keys {keys!r} are no list of names joined by ','")
        if len(set(key_list)) != len(key_list):
            fail(f"{where}: a key repeats in {keys!r}")
        name = f"{prefix}{len(rules) + 1}"
        read_list = [] if reads == "-" else reads.split(",")

        if test == "always":
            if read_list:
                fail(f"{where}: a rule that always runs reads nothing ('-')")
            if effect != "call":
                fail(f"{where}: only a call runs always; a state follows a field")
            condition = None
        else:
            if not read_list:
                fail(f"{where}: test {test!r} needs the fields it reads")
            terms = []
            for r in read_list:
                if r.startswith("SAF."):
                    if r[4:] not in PREDICATES:
                        fail(f"{where}: unknown form-logic predicate {r!r}")
                    if test.startswith("eq:"):
                        fail(f"{where}: eq: compares a plain field, not {r}")
                    terms.append(f"SAF().{r[4:]}(modDaten::AktuelleEingabefelder())")
                    continue
                if r not in fields:
                    fail(f"{where}: unknown field {r!r}")
                if test.startswith("eq:"):
                    if fields[r] != "plain":
                        fail(f"{where}: eq: compares a plain field, {r} is a {fields[r]} field")
                    terms.append(f"f.{r}")
                else:
                    if fields[r] != "check":
                        fail(f"{where}: {test} tests Boolean boxes, {r} is a {fields[r]} field")
                    terms.append(f"f.{r}")
            if test.startswith("eq:"):
                text = test[3:]
                if len(read_list) != 1 or not text or '"' in text or "\\" in text:
                    fail(f"{where}: eq: compares one field with a text")
                condition = f"vb::TextOf({terms[0]}) == QStringView({cpp_string(text)})"
            elif test == "none":
                condition = "!(" + " || ".join(terms) + ")"
            elif test == "any":
                condition = " || ".join(terms)
            elif test == "all":
                condition = " && ".join(terms)
            else:
                fail(f"{where}: unknown test {test!r}")
            functions.append(f"bool {name}_test(const clsEingabefelder& f)\n{{\n    return {condition};\n}}\n")

        action = None
        if effect == "clear":
            for k in key_list:
                if fields.get(k) != "check":
                    fail(f"{where}: clear sets Boolean boxes to False, {k} is none")
            body = "".join(f"    f.{k} = false;\n" for k in key_list)
            functions.append(f"void {name}_action(clsEingabefelder& f)\n{{\n{body}}}\n")
            action = f"&{name}_action"
        elif effect == "call":
            if len(key_list) != 1 or key_list[0] not in PROCEDURES:
                fail(f"{where}: call runs one of {', '.join(sorted(PROCEDURES))}")
            CALLED.append((key_list[0], where))
            functions.append(f"void {name}_action(clsEingabefelder&)\n{{\n    modValidation::{key_list[0]}();\n}}\n")
            action = f"&{name}_action"
        functions.append(f"const QStringView {name}_keys[] = {{{', '.join(cpp_string(k) for k in key_list)}}};\n")
        rules.append((int(nr), None if condition is None else f"&{name}_test", EFFECTS[effect], f"{name}_keys",
                      action))
    if not rules:
        fail(f"{path}: no rule")
    return rules, functions


def rule_table(name, rules):
    out = [f"const LadeRegel {name}Daten[] = {{\n"]
    for nr, test, effect, keys, action in rules:
        out.append(f"    {{{nr}, {test or 'nullptr'}, LadeRegel::{effect}, {keys}, {action or 'nullptr'}}},\n")
    out.append("};\n")
    return "".join(out)


def main():
    if len(sys.argv) != 6:
        fail("usage: gen_load_states.py START_TSV LOAD_TSV FLAGS_TSV FIELDS_TSV OUT_CPP")
    start_tsv, load_tsv, flags_tsv, fields_tsv, out_cpp = sys.argv[1:]
    fields = tsvtable.field_kinds(fields_tsv)
    start = read_start(start_tsv)
    load, load_fn = read_rules(load_tsv, fields, "laden")
    flags, flags_fn = read_rules(flags_tsv, fields, "flag")
    procedures = sorted({p for p, _ in CALLED})

    out = [
        "// Generated by tools/rules/gen_load_states.py from data/rules/start_states.tsv,\n"
        "// data/rules/load_rules.tsv and data/rules/load_flags.tsv - edit those tables.\n",
        '#include "LoadStateTables.h"\n\n#include "Conversion.h"\n#include "VbError.h"\n#include "clsEingabefelder.h"\n#include "clsSAF.h"\n\n',
        "namespace modValidation {\n",
        "".join(f"void {p}();\n" for p in procedures),
        "}  // namespace modValidation\n\n",
        "namespace modValidation::tabellen {\n\nnamespace {\n\n",
        "// The form-logic predicates; 91 when start-up has not created them.\n"
        "const clsSAF& SAF()\n{\n    if (!modDaten::SAF)\n        vb::Raise(vb::ErrObjectNotSet);\n"
        "    return *modDaten::SAF;\n}\n\n",
        "\n".join(load_fn + flags_fn),
        "\nconst StartZustand kStartZustaendeDaten[] = {\n",
        "".join(f"    {{{cpp_string(k)}, {'true' if s else 'false'}}},\n" for k, s in start),
        "};\n\n",
        rule_table("kLadeRegeln", load),
        "\n",
        rule_table("kLadeFlags", flags),
        "\n}  // namespace\n\n",
        "std::span<const StartZustand> StartZustaende()\n{\n    return kStartZustaendeDaten;\n}\n\n",
        "std::span<const LadeRegel> LadeRegeln()\n{\n    return kLadeRegelnDaten;\n}\n\n",
        "std::span<const LadeRegel> LadeFlags()\n{\n    return kLadeFlagsDaten;\n}\n\n",
        "}  // namespace modValidation::tabellen\n",
    ]
    text = "".join(out)
    path = Path(out_cpp)
    path.parent.mkdir(parents=True, exist_ok=True)
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
