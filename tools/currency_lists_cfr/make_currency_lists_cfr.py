#!/usr/bin/env python3
"""Writes normalise_fr/currency_lists_cfr.cpp: the French currency records
keyed by ISO 4217 code (CurrencyList_Cfr), as Latin-1 initialised data.

Sources:
  - singular names: Debian iso-codes, /usr/share/iso-codes/json/iso_4217.json
    with its French catalogue /usr/share/locale/fr/LC_MESSAGES/iso_4217.mo
    (LGPL-2.1+), read with gettext, lower-cased, a qualifier in brackets
    dropped ("Sol (nouveau)" -> "sol");
  - plurals: CLDR French currency names, count "other" (Debian
    unicode-cldr-core, Unicode licence), fr_CA before fr, used when CLDR's
    count "one" is the same singular; otherwise the regular French plural;
  - withdrawn codes and the local codes AUS, CDN, CND, FRS, the overrides
    and the minor units: written for this engine (below).

Usage:
  tools/currency_lists_cfr/make_currency_lists_cfr.py > normalise_fr/currency_lists_cfr.cpp
"""
import gettext
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

KEYS = """AED AFA AFN ALL AMD ANG AOA ARS AUD AUS AWG AZN BAM BBD BDT BGN BHD BIF
BMD BND BOB BRL BSD BTN BWP BYN BYR BZD CAD CDF CDN CHF CLP CND CNY COP CRC CUC
CUP CVE CZK DJF DKK DOP DZD EGP ERN ETB EUR FJD FRS GBP GEL GHS GIP GMD GNF GTQ
GYD HKD HNL HRK HTG HUF IDR ILS INR IQD IRR ISK JMD JOD JPY KES KGS KHR KMF KPW
KRW KWD KYD KZT LAK LBP LKR LRD LSL LTL LYD MAD MDL MGA MKD MMK MNT MOP MRO MUR
MVR MWK MXN MYR MZN NAD NGN NOK NPR NZD OMR PAB PEN PGK PHP PKR PLN PYG QAR RON
RSD RUB RWF SAR SBD SCR SDG SEK SGD SHP SLL SOS SRD STD SYP SZL THB TJS TMT TND
TRY TTD TWD TZS UAH UGX USD UYU UZS VEF VND VUV WST XCD XOF XPF YER ZAR ZMK ZMW
ZWD ZWL""".split()

# Codes the installed iso-codes no longer lists, and local codes.
BY_HAND = {
    "AFA": ("afghani", "afghanis"),
    "AUS": ("dollar australien", "dollars australiens"),
    "BYR": ("rouble biélorusse", "roubles biélorusses"),
    "CDN": ("dollar canadien", "dollars canadiens"),
    "CND": ("dollar canadien", "dollars canadiens"),
    "FRS": ("franc", "francs"),
    "LTL": ("litas lituanien", "litas lituaniens"),
    "MRO": ("ouguiya", "ouguiyas"),
    "STD": ("dobra", "dobras"),
    "VEF": ("bolivar fuerte", "bolivars fuertes"),
    "ZMK": ("kwacha zambien", "kwachas zambiens"),
    "ZWD": ("dollar zimbabwéen", "dollars zimbabwéens"),
}
# The short names the engine reads for the commonest codes.
OVERRIDES = {
    "CAD": ("dollar canadien", "dollars canadiens"),
    "EUR": ("euro", "euros"),
    "GBP": ("livre", "livres"),
    "USD": ("dollar américain", "dollars américains"),
    "XOF": ("franc", "francs"),
}
# Read without a plural.
NO_PLURAL = {"GEL", "KHR"}
# Codes whose decimals are read as a minor unit.
MINOR = {code: "centime" for code in """EUR CAD USD AUD AUS CDN CND BBD BMD BND BSD
BZD FJD GYD HKD JMD KYD LRD NAD NZD SBD SGD SRD TTD TWD XCD ZWL BIF CDF CHF DJF
GNF KMF RWF XOF XPF FRS HTG MAD DZD""".split()}
MINOR.update({"NGN": "kobo", "THB": "satang", "GEL": "tetri"})

PREPOSITIONS = ("de", "des", "du", "la", "d'")


def regular_plural(name):
    words = name.split(" ")
    out = []
    plural = True
    for w in words:
        if w in PREPOSITIONS or w.startswith("d'"):
            plural = False
        if plural and not w.endswith(("s", "x", "z")):
            w = w + ("x" if w.endswith("eau") else "s")
        out.append(w)
    return " ".join(out)


def cldr_names():
    names = {}
    for loc in ("fr", "fr_CA"):  # fr_CA overrides fr
        path = "/usr/share/unicode/cldr/common/main/%s.xml" % loc
        if not os.path.exists(path):
            continue
        for cur in ET.parse(path).getroot().iter("currency"):
            one = other = None
            for dn in cur.findall("displayName"):
                if dn.get("count") == "one":
                    one = dn.text
                elif dn.get("count") == "other":
                    other = dn.text
            if one and other:
                names[cur.get("type")] = (one.lower(), other.lower())
    return names


def c_string(text):
    data = text.encode("cp1252")
    out = []
    prev_hex = False
    for b in data:
        if b >= 0x80 or b < 0x20 or b in (0x22, 0x5C):
            out.append("\\x%02x" % b)
            prev_hex = True
        else:
            ch = chr(b)
            if prev_hex and ch in "0123456789abcdefABCDEF":
                out.append('" "')
            out.append(ch)
            prev_hex = False
    return '"' + "".join(out) + '"'


def main():
    iso = json.load(open("/usr/share/iso-codes/json/iso_4217.json", encoding="utf-8"))["4217"]
    english = {e["alpha_3"]: e["name"] for e in iso}
    fr = gettext.translation("iso_4217", localedir="/usr/share/locale", languages=["fr"])
    cldr = cldr_names()
    rows = []
    for key in KEYS:
        if key in OVERRIDES:
            singular, plural = OVERRIDES[key]
        elif key in BY_HAND:
            singular, plural = BY_HAND[key]
        else:
            singular = re.sub(r"\s*\(.*\)", "", fr.gettext(english[key])).strip().lower()
            c = cldr.get(key)
            plural = c[1] if c and c[0] == singular else regular_plural(singular)
        if key in NO_PLURAL:
            plural = ""
        assert singular and len(singular.encode("cp1252")) < 90 and len(plural.encode("cp1252")) < 90
        rows.append((key, singular, plural, MINOR.get(key, "")))
    assert len(rows) == 160 and sorted(KEYS) == KEYS and len(MINOR) == 43
    w = sys.stdout.write
    w("// Generated by tools/currency_lists_cfr/make_currency_lists_cfr.py; do not edit.\n")
    w("// Currency names keyed by ISO 4217 code, in key order. Singular names:\n")
    w("// Debian iso-codes (iso_4217.json and its French catalogue, LGPL-2.1+),\n")
    w("// lower-cased; plurals: CLDR French names, count \"other\" (Debian\n")
    w("// unicode-cldr-core, Unicode licence), else the regular French plural;\n")
    w("// withdrawn and local codes and the short names of CAD, EUR, GBP, USD, XOF\n")
    w("// written for this engine. GEL and KHR are read without a plural.\n")
    w("// Minor units (43 codes): kobo NGN, satang THB, tetri GEL; centime for\n")
    for i in range(0, len(sorted(k for k in MINOR if MINOR[k] == "centime")), 13):
        part = sorted(k for k in MINOR if MINOR[k] == "centime")[i:i + 13]
        w("// " + " ".join(part) + "\n")
    w("// Latin-1 bytes.\n")
    w('#include "normalise_fr/money_helpers_cfr.h"\n\n')
    w("const UnitEntry CurrencyList_Cfr[kCurrencyListCountCfr] = {\n")
    for key, s, p, m in rows:
        w("    {%s, %s, %s, %s},\n" % (c_string(key), c_string(s), c_string(p), c_string(m)))
    w("};\n")


if __name__ == "__main__":
    main()
