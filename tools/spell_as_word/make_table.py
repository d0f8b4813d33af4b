#!/usr/bin/env python3
"""Writes lang/ire/spell_as_word_prons.cpp from rows.txt and cmu_to_ire.map.

Usage: tools/spell_as_word/make_table.py   (from anywhere; rewrites the file)
"""
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent


def phone_table():
    text = (ROOT / "lang/ire/lang_ire.cpp").read_text()
    body = text[text.index("PhoneTable[kPhoneTableSize] = {"):]
    body = body[:body.index("};")]
    body = re.sub(r"/\*.*?\*/", "", body)
    names = re.findall(r'"([^"]*)"', body)
    return {name: code for code, name in enumerate(names[:83]) if name}


def load_map():
    rows = {}
    for line in (HERE / "cmu_to_ire.map").read_text().splitlines():
        line = line.split("#", 1)[0].split()
        if len(line) == 2:
            rows[line[0]] = line[1]
    return rows


def map_phone(phone, following, table):
    base = phone.rstrip("012")
    digit = phone[len(base):]
    for key in (f"{phone}+{following}", f"{base}+{following}", phone, base):
        if key in table:
            out = table[key]
            if out[-1:].isdigit() or not digit:
                return out
            return out + digit
    sys.exit(f"no map row for {phone}")


def main():
    codes = phone_table()
    table = load_map()
    rows = []
    for line in (HERE / "rows.txt").read_text().splitlines():
        if not line or line.startswith("#"):
            continue
        token, source, phones = line.split("\t")
        parts = phones.split()
        out = []
        for i, p in enumerate(parts):
            nxt = parts[i + 1].rstrip("012") if i + 1 < len(parts) else ""
            name = p if p.isupper() or p[0].isdigit() else map_phone(p, nxt, table)
            if name not in codes:
                sys.exit(f"{token}: {name} is not a phone of the build")
            out.append(name)
        rows.append((token, source, out))
    lines = [
        "// Readings of the tokens read as words although they look like acronyms",
        "// or hold digits, row for row with SpellAsWordList. Written by",
        "// tools/spell_as_word/make_table.py from tools/spell_as_word/rows.txt,",
        "// which names each row's source; rows taken from the CMU pronouncing",
        "// dictionary keep its notice there. Do not edit by hand.",
        '#include "analysis_en/pron_sentence.h"',
        "",
        "const SpellAsWordPron SpellAsWordPronTable[kSpellAsWordCount] = {",
    ]
    for token, source, names in rows:
        nums = ", ".join(str(codes[n]) for n in names)
        lines.append(f'    {{"{token}", {len(names)}, {{{nums}}}}},  // {" ".join(names)}; {source}')
    lines.append("};")
    (ROOT / "lang/ire/spell_as_word_prons.cpp").write_text("\n".join(lines) + "\n")
    print(f"{len(rows)} rows")


main()
