#!/usr/bin/env python3
"""Writes the English unit and currency tables of normalise_en/.

  units.tsv           -> normalise_en/unit_list_data.cpp      (UnitList)
  dotted_units.tsv    -> normalise_en/dotted_unit_list.cpp    (DottedUnitList)
  currency_codes.tsv  -> normalise_en/currency_code_list.cpp  (CurrencyCodeList)

Usage: tools/unit_tables/make_tables.py [--iso-4217 PATH]   (from anywhere;
rewrites the three files). The currency codes are checked against Debian's
iso-codes (package iso-codes, LGPL-2.1+), whose official names are written
beside each row; the outputs are checked in, so a build needs none of this.

Each list is written sorted by the comparison it is searched with (byte
order, bytes read unsigned), because lists of 50 rows or more are searched by
halving.
"""
import argparse
import json
import pathlib
import sys
import unicodedata

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
OUT = ROOT / "normalise_en"

KEY_BYTES = 30
TEXT_BYTES = 90


def to_bytes(field, where):
    """UTF-8 text to the engine's single-byte text; \\xNN writes byte NN."""
    out = bytearray()
    i = 0
    while i < len(field):
        if field.startswith("\\x", i):
            out.append(int(field[i + 2:i + 4], 16))
            i += 4
            continue
        try:
            out += field[i].encode("cp1252")
        except UnicodeEncodeError:
            sys.exit(f"{where}: {field[i]!r} has no single-byte form")
        i += 1
    return bytes(out)


def c_string(data):
    """A C++ string literal for the bytes (a hex escape never runs on)."""
    parts = []
    cur = ""
    after_hex = False
    for b in data:
        ch = chr(b)
        if 0x20 <= b < 0x7F and ch not in '"\\':
            if after_hex and ch in "0123456789abcdefABCDEF":
                parts.append(cur)
                cur = ""
            cur += ch
            after_hex = False
        elif ch in '"\\':
            cur += "\\" + ch
            after_hex = False
        else:
            cur += f"\\x{b:02X}"
            after_hex = True
    parts.append(cur)
    return " ".join(f'"{p}"' for p in parts)


def read_rows(name, columns, optional=0):
    rows = []
    for number, line in enumerate((HERE / name).read_text(encoding="utf-8").splitlines(), 1):
        if not line or line.startswith("#"):
            continue
        fields = line.split("\t")
        if not columns - optional <= len(fields) <= columns:
            sys.exit(f"{name}:{number}: {len(fields)} columns")
        fields += [""] * (columns - len(fields))
        rows.append((f"{name}:{number}", fields))
    return rows


def unit_rows(name, with_minor):
    rows = []
    for where, fields in read_rows(name, 5 if with_minor else 3, 1 if with_minor else 0):
        key = to_bytes(fields[0], where)
        texts = [to_bytes(f, where) for f in fields[1:4 if with_minor else 3]]
        if not key or len(key) >= KEY_BYTES:
            sys.exit(f"{where}: key length {len(key)}")
        if not texts[0] or any(len(t) >= TEXT_BYTES for t in texts):
            sys.exit(f"{where}: empty singular or a name of {TEXT_BYTES} bytes or more")
        if not with_minor:
            texts.append(b"")
        rows.append((key, texts, fields[4] if with_minor else "", where))
    rows.sort(key=lambda r: r[0])
    for a, b in zip(rows, rows[1:]):
        if a[0] == b[0]:
            sys.exit(f"{b[3]}: key repeats {a[3]}")
    return rows


def entry(key, texts):
    return "{" + ", ".join(c_string(x) for x in [key] + texts) + "}"


def ascii_comment(text):
    text = text.replace("\u2019", "'")
    return unicodedata.normalize("NFKD", text).encode("ascii", "ignore").decode()


def write(path, head, array, rows, comments=None):
    lines = [f"// {line}".rstrip() for line in head]
    lines += ['#include "normalise_en/unit_lists.h"' if "Currency" not in array else
              '#include "normalise_en/currency_lists.h"', ""]
    lines.append(f"const UnitEntry {array} = {{")
    for i, (key, texts, _, _) in enumerate(rows):
        line = f"    {entry(key, texts)},"
        if comments and comments[i]:
            line += f"  // {comments[i]}"
        lines.append(line)
    lines += ["};", ""]
    path.write_text("\n".join(lines), encoding="ascii")


GENERATED = "Written by tools/unit_tables/make_tables.py from tools/unit_tables/{}; do not edit by hand."


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--iso-4217", default="/usr/share/iso-codes/json/iso_4217.json")
    args = parser.parse_args()

    units = unit_rows("units.tsv", False)
    write(OUT / "unit_list_data.cpp", [
        "The units of measure read after a number, sorted by key in byte order.",
        "Names from the SI Brochure (BIPM) and NIST Special Publication 811",
        "(public domain), in American spelling; see units.tsv for the readings of",
        "the informal forms.",
        GENERATED.format("units.tsv"),
    ], "UnitList[UnitListCount]", units)

    dotted = unit_rows("dotted_units.tsv", False)
    write(OUT / "dotted_unit_list.cpp", [
        "Unit abbreviations written with a final full stop, sorted by key in byte",
        "order. Names as in unit_list_data.cpp.",
        GENERATED.format("dotted_units.tsv"),
    ], "DottedUnitList[DottedUnitCount]", dotted)

    try:
        iso = {e["alpha_3"]: e["name"] for e in json.loads(pathlib.Path(args.iso_4217).read_text())["4217"]}
    except OSError as error:
        sys.exit(f"{error}; install iso-codes or give --iso-4217")
    codes = unit_rows("currency_codes.tsv", True)
    comments = []
    for key, _, note, where in codes:
        code = key.decode("ascii")
        if code in iso:
            if note:
                sys.exit(f"{where}: {code} is a current code; drop the note")
            comments.append(f"ISO 4217: {ascii_comment(iso[code])}")
        elif note:
            comments.append(note)
        else:
            sys.exit(f"{where}: {code} is not in {args.iso_4217}; give a note")
    write(OUT / "currency_code_list.cpp", [
        "Currencies by ISO 4217 code (and three extra keys), sorted by code in",
        "byte order: singular, plural and minor unit as English names them.",
        "Codes and official names from Debian iso-codes (iso_4217.json,",
        "LGPL-2.1+), written beside each row; the English names are our own.",
        GENERATED.format("currency_codes.tsv"),
    ], "CurrencyCodeList[CurrencyCodeCount]", codes, comments)


if __name__ == "__main__":
    main()
