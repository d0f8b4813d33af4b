#!/usr/bin/env python3
"""Chooses the French demo corpus's prompts for phone and phone-pair coverage.

Candidates: the hand-written sentences of sentences.txt (every tenth held out
for measure.sh, written to heldout.data) and sentences made from the French
word list (/usr/share/dict/french, Debian wfrench) in a few frames, a third
of them questions (fixed seed). Each candidate's phones come from espeak-ng
through frcorpus --phones; candidates with a phone the map does not know
(espeak switching to English for a word) are dropped. The hand-written
sentences are all taken; word-list sentences are then added greedily, each
time the one bringing the most phone pairs (and phones) not yet seen twice,
until the list holds --count prompts.

    make_prompts.py FRCORPUS [--count 600] [--pool 3000]

writes prompts.data and heldout.data beside this script (`ID<TAB>text`).
"""
import argparse
import os
import random
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

FRAMES = [
    ("Le mot {a} vient avant le mot {b}.", False),
    ("Il a dit {a}, puis {b} et {c}.", False),
    ("On écrit {a} et on lit {b}.", False),
    ("Voici {a}, {b} et {c}.", False),
    ("Est-ce que {a} rime avec {b}?", True),
    ("As-tu déjà entendu {a} ou {b}?", True),
]


def map_names(path):
    names = set()
    for line in open(path, encoding="utf-8"):
        line = line.split(" #")[0].strip()
        if not line or line.startswith("#"):
            continue
        name = line.split()[0].split("+")[0]
        names.add(re.sub(r"(?<=.)[01]$", "", name))  # "y1 Y1": the phone y
    return names


def phones_of(frcorpus, items):
    text = "".join(f"{i}\t{t}\n" for i, t in items)
    out = subprocess.run([frcorpus, "/tmp", "--phones"], input=text.encode("utf-8"),
                         stdout=subprocess.PIPE, check=True).stdout.decode("utf-8")
    got = {}
    for line in out.splitlines():
        ident, _, ph = line.partition("\t")
        got[ident] = [p for p in ph.split() if p != "|"]
    return got


def pairs(ph):
    base = [re.sub(r"[01]$", "", p) for p in ph]
    return list(zip(base, base[1:])) + [(p, "") for p in base]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("frcorpus")
    ap.add_argument("--count", type=int, default=600)
    ap.add_argument("--pool", type=int, default=3000)
    args = ap.parse_args()
    known = map_names(os.path.join(HERE, "fr_espeak_to_cfr.map"))
    hand = [s.strip() for s in open(os.path.join(HERE, "sentences.txt"), encoding="utf-8") if s.strip()]
    held = [s for i, s in enumerate(hand) if i % 10 == 9]
    hand = [s for i, s in enumerate(hand) if i % 10 != 9]
    rng = random.Random(28)
    words = [w.strip() for w in open("/usr/share/dict/french", encoding="utf-8")]
    words = [w for w in words if re.fullmatch(r"[a-zàâçéèêëîïôûùüÿœ]{3,12}", w)]
    pool = []
    for k in range(args.pool):
        frame, _ = FRAMES[k % len(FRAMES)]
        pool.append(frame.format(a=rng.choice(words), b=rng.choice(words), c=rng.choice(words)))
    items = [(f"h{i:03d}", s) for i, s in enumerate(hand)] + [(f"c{i:04d}", s) for i, s in enumerate(pool)]
    got = phones_of(args.frcorpus, items)
    ok = lambda i: i in got and all(re.sub(r"[01]$", "", p) in known for p in got[i])
    seen = {}
    chosen = []
    for i, s in items[: len(hand)]:
        if not ok(i):
            continue
        chosen.append(s)
        for p in pairs(got[i]):
            seen[p] = seen.get(p, 0) + 1
    cands = [(i, s) for i, s in items[len(hand):] if ok(i)]
    while len(chosen) < args.count and cands:
        def gain(c):
            return sum(3 if seen.get(p, 0) == 0 else 1 if seen.get(p, 0) == 1 else 0 for p in set(pairs(got[c[0]])))
        best = max(range(len(cands)), key=lambda k: gain(cands[k]))
        i, s = cands.pop(best)
        chosen.append(s)
        for p in pairs(got[i]):
            seen[p] = seen.get(p, 0) + 1
    with open(os.path.join(HERE, "prompts.data"), "w", encoding="utf-8") as f:
        for k, s in enumerate(chosen):
            f.write(f"fr{k:03d}\t{s}\n")
    with open(os.path.join(HERE, "heldout.data"), "w", encoding="utf-8") as f:
        for k, s in enumerate(held):
            f.write(f"ho{k:02d}\t{s}\n")
    phones = {p[0] for p in seen if p[1] == ""}
    pair_count = sum(1 for p in seen if p[1] != "")
    twice = sum(1 for p, n in seen.items() if p[1] != "" and n >= 2)
    handCount = sum(1 for i, _ in items[: len(hand)] if ok(i))
    print(f"{len(chosen)} prompts ({handCount} hand-written), "
          f"{len(phones)} phones, {pair_count} phone pairs ({twice} at least twice); {len(held)} held out", file=sys.stderr)


if __name__ == "__main__":
    main()
