#!/usr/bin/env python3
"""Builds the Canadian French build's pronouncing dictionary on this machine.

    build_fr_lexicon.py OUT_FOLDER [--kxdb PATH] [--jobs N] [--limit N]
                        [--aff FILE] [--dic FILE] [--wfrench FILE] [--cmu FILE]
                        [--lattice-source FILE] [--no-espeak] [--csv-only]

Word forms and their analyses come from hunspell-fr-classical (affix rules
expanded here), French pronunciations from espeak-ng's French voice run over
those forms, English readings from festlex-cmu. The entries are written as
the dictionary source text of `kxdb dict` (OUT_FOLDER/src/*.csv) and packed
with `kxdb dict --lang cfr` into OUT_FOLDER, so that
`kxdb fixture DB --lang cfr --common OUT_FOLDER` carries them. The mapping
tables are below; tools/fr_lexicon/README.md describes them. The output is
build output: espeak-ng is GPL-3, and what it prints is not committed.

Standard library only.
"""

import argparse
import collections
import concurrent.futures
import itertools
import os
import re
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

DEFAULT_AFF = "/usr/share/hunspell/fr_FR.aff"
DEFAULT_DIC = "/usr/share/hunspell/fr_FR.dic"
DEFAULT_WFRENCH = "/usr/share/dict/french"
DEFAULT_CMU = "/usr/share/festival/dicts/cmu/cmudict-0.4.out"
DEFAULT_LATTICE = os.path.join(ROOT, "analysis_fr", "tagger_lattice_cfr.cpp")

MAX_KEY_BYTES = 29  # the tagger's longest word
MAX_MARK_BYTES = 29  # the source text's M limit
MAX_PRONS = 6

# ---- Parts of speech -----------------------------------------------------------
# po: value -> tag of the engine's tag list. Values not listed (mg, preverb,
# person markers 1pe/2pe/3pe, pfx, sfx, err, ponc, sign, div) give no reading
# of their own; verb paradigms (v0..., v1..., v2..., v3...) and the verb-form
# values of the affix rules give V.
PO_TAG = {
    "nom": "N", "loc.nom": "N", "titr": "N",
    "npr": "N", "prn": "N", "patr": "N", "loc.patr": "N",
    "adj": "AJ", "loc.adj": "AJ",
    "adv": "AV", "loc.adv": "AV", "negadv": "AV", "advint": "AV", "proadv": "AV",
    "interj": "I", "loc.interj": "I",
    "nb": "NU", "nbro": "NU",
    "det": "AT", "detpos": "AT", "detdem": "AT", "detind": "AT", "detneg": "AT", "detex": "AT",
    "prep": "AP", "prepv": "AP", "loc.prep": "AP", "loc.prepv": "AP",
    "cjco": "C", "cjsub": "C", "cj": "C", "loc.cj": "C", "loc.cjsub": "C",
    "propersuj": "PD", "properobj": "PD", "prodem": "PD", "proind": "PD", "prorel": "PD",
    "proint": "PD", "proneg": "PD",
    "loc.verb": "V",
}
VERB_FORM_VALUES = {"infi", "ppre", "ppas", "ipre", "iimp", "ipsi", "ifut", "cond", "spre", "simp", "impe"}
PROPER_NOUN_VALUES = {"npr", "prn", "patr", "loc.patr"}
# Extra feature tokens a part of speech carries.
PO_TOKENS = {
    "npr": {"PN"}, "prn": {"PN"}, "patr": {"PN"}, "loc.patr": {"PN"},
    "detdem": {"DEMONSTRATIVE"}, "prodem": {"DEMONSTRATIVE"},
    "detind": {"INDEFINITE"}, "proind": {"INDEFINITE"},
    "prorel": {"RELINTR"}, "proint": {"RELINTR"}, "advint": {"RELINTR"},
}
# Determiners by their form: definite (with the contracted au, aux, du) and indefinite.
DEFINITE_ARTICLES = {"le", "la", "les", "l'", "au", "aux", "du"}
INDEFINITE_ARTICLES = {"un", "une", "des"}
# is: value -> feature tokens (epicene: both genders; invariable: both numbers).
IS_TOKENS = {"mas": {"M"}, "fem": {"F"}, "epi": {"F", "M"}, "sg": {"SGL"}, "pl": {"PLU"}, "inv": {"PLU", "SGL"}}
# Person-number values of verb forms -> number.
VERB_NUMBER = {"1sg": "SGL", "2sg": "SGL", "3sg": "SGL", "1jsg": "SGL", "1isg": "SGL",
               "1pl": "PLU", "2pl": "PLU", "3pl": "PLU", "3pl!": "PLU"}

# Costs: lower is the more usual reading. Function words first, then nouns,
# verbs, adjectives; proper nouns last. A form of etre or avoir is a verb first.
TAG_COST = {"AT": 1, "AP": 1, "PD": 1, "C": 1, "NU": 1, "AV": 2, "N": 3, "V": 4, "AJ": 5, "I": 6}
PROPER_NOUN_COST = 7
AUXILIARY_LEMMAS = {"\u00eatre", "avoir"}

# Token weights for choosing the nearest name of the feature list when the
# full set of tokens has no name; keeping one of a pair (F/M, PLU/SGL) that
# the word carries both of is worse than dropping both.
TOKEN_WEIGHT = {"PN": 10, "ATDEF": 5, "INDEFINITE": 4, "DEMONSTRATIVE": 4, "RELINTR": 3,
                "F": 2, "M": 2, "PLU": 2, "SGL": 2}

# ---- Phones --------------------------------------------------------------------
# espeak-ng French mnemonics -> French phone names (vowels take the stress digit).
ESPEAK_VOWELS = {
    "a": "A", "a:": "AA", "A": "AA", "E": "EH", "E:": "EH", "e": "E", "i": "I", "o": "O", "O": "AO",
    "u": "U", "y": "Y", "Y": "EU", "2": "EU", "W": "OE", "@": "AX",
    "A~": "AN", "E~": "EN", "O~": "ON", "W~": "UN",
}
ESPEAK_CONSONANTS = {
    "p": "P", "b": "B", "t": "T", "d": "D", "k": "K", "g": "G", "f": "F", "v": "V", "s": "S", "z": "Z",
    "S": "SH", "Z": "ZH", "m": "M", "n": "N", "n^": "NY", "N": "NG", "l": "L", "r": "R", "j": "J",
    "w": "W", "H": "WJ",
}
# Marks that carry no phone: pauses, syllable and word marks, secondary stress.
ESPEAK_SILENT = set("_|!;-#,:")
# Canadian assibilation: T and D before these become TS and DZ.
ASSIBILATING = {"I0", "I1", "Y0", "Y1", "J", "WJ"}

# festlex-cmu phones -> the French build's English phones (vowels with stress).
CMU_VOWELS = {"aa", "ae", "ah", "ao", "aw", "ay", "eh", "er", "ey", "ih", "iy", "ow", "oy", "uh", "uw"}
CMU_CONSONANTS = {"b", "ch", "d", "dh", "f", "g", "hh", "jh", "k", "l", "m", "n", "ng", "p", "r", "s", "sh",
                  "t", "th", "v", "w", "y", "z", "zh"}

# Words the French language rules may read as English although they are
# French forms too: phrase words, the rule words and their partner words,
# and the English -er nouns. They get an English reading beside the French.
ENGLISH_RULE_WORDS = """
app store stores play itunes match daisy generator generators android market markets tea party by
pass general manager new orleans piece of cake google maps seven eleven wall street journal second
hand internet things software as a service kind staten island islands buenos aires
le an and are i were am it's can will must have may has for at with it none later more both all
sure even save come comes make late like lost be been done brand time skin love large noble given
giving making being my u nice live submitted sociaux canal facebook the is was in from or gives sort
to his it'd her me ran do let s day wii just long you also ever same still not
boxer carter challenger chopper corner driver ester interviewer mixer palmer placer pointer porter
ranger reporter scanner sprinter supporter
""".split()


def log(message):
    print(message, flush=True)


# ---- Hunspell affix expansion ----------------------------------------------------

class Affix:
    __slots__ = ("strip", "add", "cont", "cond", "morph")

    def __init__(self, strip, add, cont, cond, morph):
        self.strip, self.add, self.cont, self.cond, self.morph = strip, add, cont, cond, morph


def split_flags(text):
    return [text[i:i + 2] for i in range(0, len(text) - 1, 2)]  # FLAG long


def read_aff(path):
    prefixes, suffixes = {}, {}
    cross = {}
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for line in lines:
        parts = line.split()
        if len(parts) < 4 or parts[0] not in ("PFX", "SFX"):
            continue
        kind, flag = parts[0], parts[1]
        table = prefixes if kind == "PFX" else suffixes
        if flag not in table and parts[2] in ("Y", "N") and parts[3].isdigit():
            table[flag] = []
            cross[flag] = parts[2] == "Y"
            continue
        if len(parts) < 5:
            continue
        strip = "" if parts[2] == "0" else parts[2]
        add, _, cont = parts[3].partition("/")
        add = "" if add == "0" else add
        cond = parts[4]
        pattern = None
        if cond != ".":
            pattern = re.compile(("^" + cond) if kind == "PFX" else (cond + "$"))
        table[flag].append(Affix(strip, add, split_flags(cont), pattern, parts[5:]))
    return prefixes, suffixes, cross


def apply_suffix(stem, rule):
    if rule.strip and not stem.endswith(rule.strip):
        return None
    if rule.cond is not None and not rule.cond.search(stem):
        return None
    return stem[: len(stem) - len(rule.strip)] + rule.add


def apply_prefix(stem, rule):
    if rule.strip and not stem.startswith(rule.strip):
        return None
    if rule.cond is not None and not rule.cond.search(stem):
        return None
    return rule.add + stem[len(rule.strip):]


def parse_dic_line(line):
    # word[/flags] morph...; a '/' escaped as "\/" belongs to the word.
    m = re.match(r"^((?:[^\s/\\]|\\.)+)(?:/(\S*))?\s*(.*)$", line)
    if not m:
        return None
    return m.group(1).replace("\\/", "/"), m.group(2) or "", m.group(3).split()


def expand(aff_path, dic_path, limit=None):
    """Yields (form, lemma, morph fields) for every form of the dictionary."""
    prefixes, suffixes, cross = read_aff(aff_path)
    with open(dic_path, encoding="utf-8") as f:
        lines = f.read().split("\n")[1:]
    if limit:
        lines = lines[:limit]
    for line in lines:
        if not line.strip():
            continue
        parsed = parse_dic_line(line)
        if parsed is None:
            continue
        word, flag_text, morph = parsed
        flags = split_flags(flag_text)
        if "{}" in flags:  # forbidden
            continue
        if "()" not in flags:
            yield word, word, morph
        own_suffixes = [fl for fl in flags if fl in suffixes]
        suffixed = []
        for fl in own_suffixes:
            for rule in suffixes[fl]:
                form = apply_suffix(word, rule)
                if form is None:
                    continue
                if "()" not in rule.cont:
                    yield form, word, morph + rule.morph
                if cross.get(fl):
                    suffixed.append((form, morph + rule.morph))
        # Non-elision prefixes (unit multiples); the elided articles and
        # pronouns are morphemes of their own in the lattice.
        for fl in flags:
            if fl not in prefixes:
                continue
            for rule in prefixes[fl]:
                if "'" in rule.add or not rule.add:
                    continue
                form = apply_prefix(word, rule)
                if form is None:
                    continue
                needs = "()" in rule.cont or "()" in flags
                if not needs:
                    yield form, word, morph + rule.morph
                for sfl in rule.cont:
                    for srule in suffixes.get(sfl, []):
                        sform = apply_suffix(form, srule)
                        if sform is not None:
                            yield sform, word, morph + rule.morph + srule.morph
                if cross.get(fl):
                    for sform_base, smorph in suffixed:
                        pform = apply_prefix(sform_base, rule)
                        if pform is not None:
                            yield pform, word, smorph + rule.morph


# ---- Readings ------------------------------------------------------------------

class FeatureNames:
    def __init__(self, names):
        self.names = set(names)
        self.cache = {}

    def name_of(self, tokens):
        key = frozenset(tokens)
        if key in self.cache:
            return self.cache[key]
        best, best_score = "", -100
        items = sorted(key)
        for r in range(len(items), 0, -1):
            for subset in itertools.combinations(items, r):
                name = "_".join(subset)
                if name not in self.names:
                    continue
                score = sum(TOKEN_WEIGHT.get(t, 1) for t in subset)
                for a, b in (("F", "M"), ("PLU", "SGL")):
                    if a in key and b in key and (a in subset) != (b in subset):
                        score -= 3
                if score > best_score:
                    best, best_score = name, score
        self.cache[key] = best
        return best


def readings_of(form, lemma, morph, features):
    """The (tag, feature name, cost) readings of one expanded form."""
    po = [m[3:] for m in morph if m.startswith("po:")]
    is_values = [m[3:] for m in morph if m.startswith("is:")]
    if "err" in po:
        return []
    tokens = set()
    for v in is_values:
        tokens |= IS_TOKENS.get(v, set())
    verb = any(re.match(r"^v[0-9]", p) for p in po) or any(p in VERB_FORM_VALUES for p in po)
    out = []
    low = form.lower()
    if verb:
        vt = set(tokens)
        numbers = {VERB_NUMBER[p] for p in po if p in VERB_NUMBER}
        if len(numbers) == 1:
            vt |= numbers
        if "ppas" not in po:
            vt -= {"F", "M"}
        cost = 1 if lemma in AUXILIARY_LEMMAS else TAG_COST["V"]
        out.append(("V", features.name_of(vt) if vt else "", cost))
    for p in po:
        tag = PO_TAG.get(p)
        if tag is None or (tag == "V" and verb):
            continue
        t = set(tokens) | PO_TOKENS.get(p, set())
        if tag == "AT":
            if low in DEFINITE_ARTICLES:
                t.add("ATDEF")
            elif low in INDEFINITE_ARTICLES:
                t.add("INDEFINITE")
        cost = PROPER_NOUN_COST if p in PROPER_NOUN_VALUES else TAG_COST.get(tag, 5)
        if "mg" in po:
            cost = 1
        out.append((tag, features.name_of(t) if t else "", cost))
    return out


def latin1_key(text):
    try:
        b = text.encode("cp1252")
    except UnicodeEncodeError:
        return None
    if not b or len(b) > MAX_KEY_BYTES or any(c in b for c in b" ,;\t\"") or any(c < 0x20 for c in b):
        return None
    return b


def lower_latin1(text):
    # The engine folds its Latin-1 capitals; Python's lower() agrees for these
    # letters (and maps the ligature capital 0x8C to 0x9C).
    return text.lower()


# ---- Morpheme tables of the lattice source ---------------------------------------

def c_string(text):
    return re.sub(r"\\x([0-9a-fA-F]{2})", lambda m: chr(int(m.group(1), 16)), text)


def read_morph_tables(path):
    """(suffix rows, prefix rows), each a list of (text, tag, phones) in source order."""
    with open(path, encoding="latin-1") as f:
        src = f.read()
    tables = []
    for name in ("kSuffixSource", "kPrefixSource"):
        m = re.search(name + r"\[\]\s*=\s*\{(.*?)\};", src, re.S)
        if not m:
            raise SystemExit("no table %s in %s" % (name, path))
        rows = []
        for row in re.finditer(r'\{((?:\s*"(?:[^"\\]|\\.)*"\s*)+),\s*"([A-Z]+)",\s*"([^"]*)"\},?', m.group(1)):
            text = "".join(c_string(s) for s in re.findall(r'"((?:[^"\\]|\\.)*)"', row.group(1)))
            rows.append((text, row.group(2), row.group(3)))
        tables.append(rows)
    return tables[0], tables[1]


# ---- espeak-ng -------------------------------------------------------------------

def espeak_batch(words):
    p = subprocess.run(["espeak-ng", "-v", "fr", "-q", "-x"], input="\n".join(words) + "\n",
                       capture_output=True, text=True, encoding="utf-8")
    lines = p.stdout.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if len(lines) == len(words):
        return [l.strip() for l in lines]
    if len(words) == 1:
        return [" ".join(l.strip() for l in lines)]
    half = len(words) // 2  # a line that did not come back as one: split the batch
    return espeak_batch(words[:half]) + espeak_batch(words[half:])


def espeak_all(words, jobs, batch=4000):
    batches = [words[i:i + batch] for i in range(0, len(words), batch)]
    out = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for result in pool.map(espeak_batch, batches):
            out.extend(result)
    return out


def map_espeak(text):
    """French phone names of one espeak-ng line, or None (an English switch, an unknown mnemonic)."""
    if "(" in text:
        return None
    phones, vowel_at, stressed = [], [], -1
    pending = False
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        two = text[i:i + 2]
        if c == " ":
            i += 1
            continue
        if c == "'":
            pending = True
            i += 1
            continue
        if c in ESPEAK_SILENT:
            i += 1
            continue
        if two in ("A~", "E~", "O~", "W~", "a:", "E:") or (two == "n^"):
            sym, i = two, i + 2
        else:
            sym, i = c, i + 1
        if i < n and text[i] == "2" and sym in ESPEAK_CONSONANTS:
            i += 1  # a liaison consonant: the engine adds its own
            continue
        if sym in ESPEAK_VOWELS:
            ahead = i
            while ahead < n and text[ahead] in "',":
                ahead += 1
            if sym == "y" and ahead < n and text[ahead] in "aAeEioOuyYW@":
                phones.append("WJ")
                continue
            if pending:
                stressed = len(phones)
                pending = False
            vowel_at.append(len(phones))
            phones.append(ESPEAK_VOWELS[sym])
        elif sym in ESPEAK_CONSONANTS:
            phones.append(ESPEAK_CONSONANTS[sym])
        else:
            return None
    if not vowel_at:
        return None
    for k in vowel_at:
        phones[k] += "1" if k == stressed else "0"
    for k in range(len(phones) - 1):
        if phones[k] in ("T", "D") and phones[k + 1] in ASSIBILATING:
            phones[k] = "TS" if phones[k] == "T" else "DZ"
    return phones


# ---- CMU -------------------------------------------------------------------------

def read_cmu(path):
    """word -> English phone names (first pronunciation of each word)."""
    out = {}
    bad = 0
    line_re = re.compile(r'^\("((?:[^"\\]|\\.)+)" \S+ \((.*)\)\)\s*$')
    syl_re = re.compile(r"\(\(([^()]*)\) (\d)\)")
    with open(path, encoding="latin-1") as f:
        for line in f:
            m = line_re.match(line)
            if not m:
                continue
            word = m.group(1).lower()
            if word in out or not re.match(r"^[a-z][a-z'.\-]*$", word):
                continue
            phones = []
            ok = True
            for syl in syl_re.finditer(m.group(2)):
                stress = syl.group(2)
                for ph in syl.group(1).split():
                    if ph == "ax":
                        phones.append("ah" + ("1" if stress == "1" else "0"))
                    elif ph in CMU_VOWELS:
                        phones.append(ph + ("1" if stress == "1" else "0"))
                    elif ph in CMU_CONSONANTS:
                        phones.append(ph)
                    else:
                        ok = False
            if ok and phones:
                out[word] = phones
            else:
                bad += 1
    return out, bad


# ---- Main ------------------------------------------------------------------------

def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("out")
    ap.add_argument("--kxdb", default=os.environ.get("KXDB", ""))
    ap.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) - 1))
    ap.add_argument("--limit", type=int, default=0, help="read only the first N dictionary lines")
    ap.add_argument("--aff", default=DEFAULT_AFF)
    ap.add_argument("--dic", default=DEFAULT_DIC)
    ap.add_argument("--wfrench", default=DEFAULT_WFRENCH)
    ap.add_argument("--cmu", default=DEFAULT_CMU)
    ap.add_argument("--lattice-source", default=DEFAULT_LATTICE)
    ap.add_argument("--no-espeak", action="store_true")
    ap.add_argument("--csv-only", action="store_true", help="write the source text, do not pack")
    args = ap.parse_args()
    started = time.time()

    feature_list = read_feature_names()
    features = FeatureNames(feature_list)

    # 1. Forms and readings.
    entries = {}  # key bytes -> {"readings": {(tag, feat): cost}, "lemma": str, "word": str}
    names = {}  # proper names as written -> parts
    forms = 0
    skipped = 0
    for form, lemma, morph in expand(args.aff, args.dic, args.limit or None):
        forms += 1
        form = form.replace("\u2019", "'")
        low = lower_latin1(form)
        key = latin1_key(low)
        if key is None:
            skipped += 1
            continue
        rs = readings_of(form, lemma, morph, features)
        if not rs:
            continue
        e = entries.setdefault(key, {"readings": {}, "lemma": None, "word": low})
        for tag, feat, cost in rs:
            k = (tag, feat, 6)
            if k not in e["readings"] or e["readings"][k] > cost:
                e["readings"][k] = cost
        best = min(cost for _, _, cost in rs)
        if e["lemma"] is None or best < e.get("lemma_cost", 99):
            e["lemma"], e["lemma_cost"] = lemma.replace("\u2019", "'").lower(), best
        if any(m in ("po:npr", "po:prn", "po:patr") for m in morph) and form[:1].isupper():
            b = latin1_key(form)
            if b is not None:
                names[b] = form
    # Text typed without the ligature: every key with it also under "oe".
    ligature = 0
    for key in [k for k in entries if b"\x9c" in k]:
        plain = key.replace(b"\x9c", b"oe")
        if len(plain) <= MAX_KEY_BYTES and plain not in entries:
            entries[plain] = entries[key]
            ligature += 1
    word_keys = set(entries)
    log("hunspell: %d forms expanded, %d keys (%d with oe for the ligature; %d forms skipped: not Latin-1, "
        "too long or with blanks), %d names" % (forms, len(entries), ligature, skipped, len(names)))

    # Affix morphemes: kind 4 (suffix) and 5 (prefix), costs by row order.
    suffix_rows, prefix_rows = read_morph_tables(args.lattice_source)
    for rows, kind in ((suffix_rows, 4), (prefix_rows, 5)):
        order = collections.Counter()
        for text, tag, _ in rows:
            key = latin1_key(text)
            if key is None:
                continue
            order[text] += 1
            tokens = set()
            if kind == 4 and tag in ("N", "AJ"):
                if text[-1] in "sx":
                    tokens.add("PLU")
                if text in ("e", "es"):
                    tokens.add("F")
            e = entries.setdefault(key, {"readings": {}, "lemma": None, "word": text})
            e["readings"].setdefault((tag, features.name_of(tokens) if tokens else "", kind), order[text])
    log("affixes: %d suffix rows over %d texts, %d prefix rows over %d texts"
        % (len(suffix_rows), len({r[0] for r in suffix_rows}), len(prefix_rows), len({r[0] for r in prefix_rows})))

    # Coverage against wfrench.
    if os.path.exists(args.wfrench):
        with open(args.wfrench, encoding="utf-8", errors="replace") as f:
            wf = {w.strip().lower() for w in f if w.strip()}
        wf_keys = {latin1_key(w) for w in wf} - {None}
        covered = len(wf_keys & word_keys)
        log("wfrench: %d words (%d as keys), %d in the forms (%.1f%%)"
            % (len(wf), len(wf_keys), covered, 100.0 * covered / max(1, len(wf_keys))))

    # 2. French pronunciations.
    prons = {}
    if not args.no_espeak:
        words = sorted(k.decode("cp1252") for k in word_keys)
        t0 = time.time()
        lines = espeak_all(words, args.jobs)
        english = unmapped = 0
        for w, line in zip(words, lines):
            ph = map_espeak(line)
            if ph is None:
                if "(" in line:
                    english += 1
                else:
                    unmapped += 1
                continue
            prons[w.encode("cp1252")] = ph
        log("espeak-ng: %d forms read in %.0f s; %d pronunciations, %d left to letter-to-sound "
            "(%d switched to English, %d unmapped)"
            % (len(words), time.time() - t0, len(prons), english + unmapped, english, unmapped))
        check_affixes(suffix_rows, prefix_rows, entries, prons)

    # 3. English readings.
    english_prons = {}
    if os.path.exists(args.cmu):
        cmu, bad = read_cmu(args.cmu)
        rule_words = set(ENGLISH_RULE_WORDS)
        added_new = added_french = 0
        for word, phones in cmu.items():
            key = latin1_key(word)
            if key is None:
                continue
            if key in entries:
                if word in rule_words:
                    english_prons[key] = phones
                    added_french += 1
                continue
            english_prons[key] = phones
            added_new += 1
        log("cmu: %d words (%d not mapped); %d English-only entries, %d English readings beside French ones"
            % (len(cmu), bad, added_new, added_french))

    # 4. Source text and packing.
    src = os.path.join(args.out, "src")
    os.makedirs(src, exist_ok=True)
    dict_csv = os.path.join(src, "cfr_dict.csv")
    tpp_csv = os.path.join(src, "cfr_tpp.csv")
    written = 0
    with open(dict_csv, "wb") as f:
        f.write(b"# Built by tools/fr_lexicon/build_fr_lexicon.py; build output, not for the repository.\n")
        for key in sorted(set(entries) | set(english_prons)):
            e = entries.get(key)
            fields = []
            if e is not None:
                items = sorted(e["readings"].items(), key=lambda kv: (kv[1], kv[0]))
                for (tag, feat, kind), cost in items:
                    fields.append("%s%s%s=%d" % (tag, "/" + feat if feat else "", "" if kind == 6 else
                                                 ("@x" if kind == 4 else "@p"), cost))
            pron_items = []
            if key in prons:
                pron_items.append(" ".join(prons[key]))
            if key in english_prons:
                pron_items.append(" ".join(english_prons[key]) + ":R")
            extras = []
            if e is None:
                extras.append("O=ENG")
            elif e["lemma"] and e["lemma"] != e["word"]:
                lemma = latin1_key(e["lemma"])
                if lemma is not None and len(lemma) <= MAX_MARK_BYTES:
                    extras.append("M=" + e["lemma"])
            line = "%s,%s,%s,%s\n" % (key.decode("cp1252"), ";".join(fields), ";".join(pron_items[:MAX_PRONS]),
                                       " ".join(extras))
            f.write(line.encode("cp1252"))
            written += 1
    with open(tpp_csv, "wb") as f:
        for b in sorted(names):
            f.write(b + b",=C" + (b"2" if b"-" in b else b"1") + b"\n")
    log("source: %d entries in %s, %d names in %s" % (written, dict_csv, len(names), tpp_csv))
    write_notice(args.out)
    if args.csv_only:
        return 0
    kxdb = args.kxdb or find_kxdb()
    if not kxdb:
        raise SystemExit("no kxdb: give --kxdb PATH (or KXDB)")
    # The checksum form: lookup2's two table indexes share bits of one 32-bit
    # value, and half a million keys always hold pairs that no displacement
    # separates; the checksum hash gives two independent words.
    for csv, extra in ((dict_csv, ["--form", "checksum"]), (tpp_csv, ["--set", "tpp"])):
        subprocess.run([kxdb, "dict", csv, args.out, "--lang", "cfr"] + extra, check=True)
    total = sum(os.path.getsize(os.path.join(args.out, n)) for n in os.listdir(args.out)
                if os.path.isfile(os.path.join(args.out, n)) and n.endswith((".rs", "_tpp")))
    log("wrote %s: %.1f MB of dictionary files in %.0f s" % (args.out, total / 1e6, time.time() - started))
    return 0


def read_feature_names():
    path = os.path.join(ROOT, "tools", "kxdb", "dict_names_cfr.cpp")
    with open(path, encoding="latin-1") as f:
        src = f.read()
    m = re.search(r"kFrenchFeatures\[\]\s*=\s*\{(.*?)\};", src, re.S)
    if not m:
        raise SystemExit("no feature names in " + path)
    return re.findall(r'"([A-Z0-9_]*)"', m.group(1))


def strip_stress(phones):
    return [p.rstrip("01") for p in phones]


def check_affixes(suffix_rows, prefix_rows, entries, prons):
    """Compares each affix row's phones with the derived pronunciation of words
    that end (or begin) with its text; prints the rows no such word agrees with."""
    by_suffix = collections.defaultdict(list)
    by_prefix = collections.defaultdict(list)
    suffix_texts = {r[0] for r in suffix_rows}
    prefix_texts = {r[0] for r in prefix_rows}
    for key, ph in prons.items():
        w = key.decode("cp1252")
        for n in range(1, min(len(w), 12)):
            if w[-n:] in suffix_texts and len(by_suffix[w[-n:]]) < 200:
                by_suffix[w[-n:]].append(strip_stress(ph))
            if w[:n] in prefix_texts and len(by_prefix[w[:n]]) < 200:
                by_prefix[w[:n]].append(strip_stress(ph))
    mismatches = []
    checked = 0
    for rows, table, suffix in ((suffix_rows, by_suffix, True), (prefix_rows, by_prefix, False)):
        seen = set()
        for text, tag, phones in rows:
            if (text, phones) in seen or not phones or text.endswith("'"):
                continue
            seen.add((text, phones))
            want = strip_stress(phones.split())
            words = table.get(text, [])
            if not words:
                continue
            checked += 1
            n = len(want)
            agree = sum(1 for ph in words if (ph[-n:] if suffix else ph[:n]) == want)
            if agree == 0:
                mismatches.append("%s%s %s" % ("-" if suffix else "", text + ("" if suffix else "-"), " ".join(want)))
    log("affix phones: %d rows checked against derived words, %d agree with none: %s"
        % (checked, len(mismatches), ", ".join(mismatches[:40]) + (" ..." if len(mismatches) > 40 else "")))


def find_kxdb():
    for b in ("fr-lexicon", "host", "demo-voice"):
        p = os.path.join(ROOT, "build", b, "tools", "kxdb")
        if os.access(p, os.X_OK):
            return p
    return ""


NOTICE = """French dictionary files of the Canadian French build (cfrttsdict.rs,
hashparams.rs, hashidx.rs, hashcont.rs and the _tpp set), built on this
machine by tools/fr_lexicon/build_fr_lexicon.py. They are build output and
are not part of the project's sources.

Word forms, parts of speech, gender and number: derived from the French
hunspell dictionary of Debian's hunspell-fr-classical (Dicollecte /
Grammalecte lexicon, Mozilla Public License 2.0, https://mozilla.org/MPL/2.0/).
Modifications: affix rules expanded into forms; part-of-speech and
gender/number fields mapped to the engine's tags and feature names; keys
folded to lower case and written in Latin-1.

French pronunciations: output of espeak-ng's French voice (Debian espeak-ng,
GPL-3.0-or-later) run over those forms, mapped to the engine's phone names.

English readings: derived from festlex-cmu (CMUDICT 0.4 in festival's form):

                Centre for Speech Technology Research
                     University of Edinburgh, UK
                       Copyright (c) 1996,1997
                        All Rights Reserved.

  Permission is hereby granted, free of charge, to use and distribute
  this software and its documentation without restriction, including
  without limitation the rights to use, copy, modify, merge, publish,
  distribute, sublicense, and/or sell copies of this work, and to
  permit persons to whom this work is furnished to do so, subject to
  the following conditions:
   1. The code must retain the above copyright notice, this list of
      conditions and the following disclaimer.
   2. Any modifications must be clearly marked as such.
   3. Original authors' names are not deleted.
   4. The authors' names are not used to endorse or promote products
      derived from this software without specific prior written
      permission.

  THE UNIVERSITY OF EDINBURGH AND THE CONTRIBUTORS TO THIS WORK
  DISCLAIM ALL WARRANTIES WITH REGARD TO THIS SOFTWARE, INCLUDING
  ALL IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS, IN NO EVENT
  SHALL THE UNIVERSITY OF EDINBURGH NOR THE CONTRIBUTORS BE LIABLE
  FOR ANY SPECIAL, INDIRECT OR CONSEQUENTIAL DAMAGES OR ANY DAMAGES
  WHATSOEVER RESULTING FROM LOSS OF USE, DATA OR PROFITS, WHETHER IN
  AN ACTION OF CONTRACT, NEGLIGENCE OR OTHER TORTIOUS ACTION,
  ARISING OUT OF OR IN CONNECTION WITH THE USE OR PERFORMANCE OF
  THIS SOFTWARE.

The files are a modified version (phones mapped to the build's English
phones, first pronunciation of each word); the authors have not endorsed
this project.
"""


def write_notice(out):
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "LEXICON-NOTICE.txt"), "w", encoding="utf-8") as f:
        f.write(NOTICE)


if __name__ == "__main__":
    sys.exit(main())
