#!/usr/bin/env python3
"""Chooses the demo corpus's prompt list for phone and phone-pair coverage.

Candidates are the hand-written sentences of sentences.txt and sentences
this script makes up from small word lists (a fixed seed, so the pool is
the same on every machine). Each candidate is transcribed by festival with
the voice that renders the corpus (transcribe.scm: the phones, stress and
pauses it will say), or, without festival, from a pronouncing dictionary in
the CMU format (no stress, pauses only at commas). The phones go through
the same phone map that `kxdb voice` uses, so coverage is counted in the
build's phones. A greedy
pass then picks, again and again, the candidate that adds the most
still-rare units (phones with their stress class, and phone pairs
including the pauses at the edges and at commas) per phone spoken.
Hand-written sentences get a small bonus, being the more natural ones.

  make_prompts.py [--dict FILE] [--no-festival] [--map FILE] [--count N] [--out FILE]

Writes festival's prompt form, one `( ID "text" )` per line, and prints
the coverage reached. The hand-written sentences it does not choose become
the test set of wer.sh (wer_sentences.data): sentences the voice has never
recorded.
"""
import argparse
import heapq
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_DICT = "/usr/share/pocketsphinx/model/en-us/cmudict-en-us.dict"

# ---- made-up sentences --------------------------------------------------------

ADJECTIVES = """old young tall small heavy quiet careful cheerful lazy patient
curious gentle clever stubborn noisy sleepy thirsty hungry loyal anxious
brave shy proud jolly weary eager nervous polite rough smooth shiny
muddy frozen golden purple orange yellow beige crooked""".split()

NOUNS = """farmer sailor teacher baker painter doctor miner weaver builder
fisherman shepherd soldier pilot poet judge nurse tailor plumber joiner
grocer butcher driver singer dancer gardener porter cook chemist
goat horse donkey pony puppy kitten sparrow thrush pigeon otter badger
beaver squirrel tortoise giraffe oyster""".split()

THINGS = """basket barrel bucket parcel ladder lantern kettle saucepan
bicycle wheelbarrow umbrella envelope treasure measure cushion pillow
blanket jacket sweater voucher trophy voyage anchor hammer chisel
feather pebble shovel saddle whistle jigsaw toy coin noise joke
orange cabbage pumpkin sausage cheese biscuit sandwich mushroom""".split()

# (past, base)
VERBS = [
    ("carried", "carry"), ("pushed", "push"), ("pulled", "pull"), ("dropped", "drop"),
    ("found", "find"), ("lost", "lose"), ("washed", "wash"), ("mended", "mend"),
    ("painted", "paint"), ("polished", "polish"), ("hid", "hide"), ("chased", "chase"),
    ("watched", "watch"), ("measured", "measure"), ("borrowed", "borrow"),
    ("delivered", "deliver"), ("noticed", "notice"), ("dragged", "drag"),
    ("fetched", "fetch"), ("judged", "judge"), ("shook", "shake"), ("threw", "throw"),
    ("caught", "catch"), ("bought", "buy"), ("brought", "bring"), ("wrapped", "wrap"),
    ("buried", "bury"), ("loaded", "load"), ("emptied", "empty"), ("enjoyed", "enjoy"),
    ("ignored", "ignore"), ("admired", "admire"), ("touched", "touch"), ("sold", "sell"),
]

PLACES = """in the garden|near the harbour|behind the church|by the river|on the
bridge|under the stairs|at the market|in the orchard|across the field|beside the
well|on the quay|in the workshop|at the station|through the woods|up the hill|down
the lane|inside the barn|outside the theatre|along the shore|over the wall|around
the square|beyond the village|in the yard|on the beach|near the mill""".replace("\n", " ").split("|")

TIMES = """this morning|last night|on Tuesday|every evening|after lunch|before
dawn|in the autumn|at midday|yesterday afternoon|during the storm|in January|once
again|without a word|with great care|in a hurry|for the third time""".replace("\n", " ").split("|")


def np(rng, pool):
    a = rng.choice(ADJECTIVES)
    det = "an" if a[0] in "aeio" else "the" if rng.random() < 0.6 else "a"
    if det == "the" and rng.random() < 0.3:
        det = "that"
    return f"{det} {a} {rng.choice(pool)}"


def made_up(count, seed=1234):
    rng = random.Random(seed)
    out = set()
    while len(out) < count:
        subject = np(rng, NOUNS)
        obj = np(rng, THINGS)
        past, base = rng.choice(VERBS)
        place = rng.choice(PLACES).strip()
        time = rng.choice(TIMES).strip()
        form = rng.random()
        if form < 0.55:
            s = f"{subject} {past} {obj} {place} {time}."
        elif form < 0.75:
            s = f"{time}, {subject} {past} {obj} {place}."
        elif form < 0.9:
            s = f"Did {subject} {base} {obj} {place}?"
        else:
            s = f"Why did {subject} {base} {obj} {place}?"
        out.add(s[0].upper() + s[1:])
    return sorted(out)


# ---- pronunciations and the phone map ------------------------------------------------

def read_dict(path):
    words = {}
    with open(path, encoding="latin-1") as f:
        for line in f:
            parts = line.split()
            if len(parts) < 2 or line.startswith(";;;"):
                continue
            w = parts[0].lower()
            if "(" in w:  # a variant: keep the first pronunciation
                continue
            words[w] = [p.lower() for p in parts[1:]]
    return words


def read_map(path):
    rows = {}
    with open(path) as f:
        for line in f:
            line = re.sub(r"(^|\s)#.*", "", line).strip()
            if not line:
                continue
            corpus, build = line.split()
            name, _, nxt = corpus.partition("+")
            rows[(name, nxt)] = build
    return rows


def strip_digit(p):
    return p[:-1] if p and p[-1].isdigit() else p


def map_phone(rows, name, nxt):
    digit = name[-1] if name[-1:].isdigit() else ""
    base = strip_digit(name)
    for n in ([strip_digit(nxt)] if nxt else []) + [""]:
        for key in ((name, n), (base, n)):
            if key in rows:
                b = rows[key]
                return b if b[-1:].isdigit() or not digit or b == "pau" else (b, digit)
    return name


def unit_name(build):
    """A phone as coverage counts it: consonants by name, vowels by name and
    whether they are stressed."""
    if isinstance(build, tuple):
        name, digit = build
        return name + ("'" if digit in "12" else "")
    if build[-1:].isdigit():
        return build[:-1] + ("'" if build[-1] in "12" else "")
    return build


WORD = re.compile(r"[A-Za-z']+")


def transcribe(text, words, rows):
    """Units of a sentence with pauses at the ends and at commas, or None
    when a word is not in the dictionary."""
    seq = ["pau"]
    for chunk in re.split(r"[,;:]", text):
        phones = []
        for w in WORD.findall(chunk.replace("-", " ")):
            pr = words.get(w.lower())
            if pr is None:
                return None
            phones.extend(pr)
        if not phones:
            continue
        for i, p in enumerate(phones):
            seq.append(unit_name(map_phone(rows, p, phones[i + 1] if i + 1 < len(phones) else "")))
        seq.append("pau")
    return seq


def festival_phones(texts):
    """Festival's phones for each text (radio names, vowels with a stress
    digit, "pau" at its pauses), in the order given."""
    with tempfile.TemporaryDirectory() as tmp:
        data = os.path.join(tmp, "pool.data")
        with open(data, "w") as f:
            for i, t in enumerate(texts):
                f.write('( c%d "%s" )\n' % (i, t.replace('"', "")))
        out = subprocess.run(
            ["festival", "--batch", '(set! kx_prompts (load "%s" t))' % data,
             os.path.join(HERE, "transcribe.scm")],
            check=True, capture_output=True, text=True).stdout
    phones = [None] * len(texts)
    for line in out.splitlines():
        parts = line.split()
        if parts and parts[0].startswith("c") and parts[0][1:].isdigit():
            phones[int(parts[0][1:])] = parts[1:]
    return phones


def map_sequence(phones, rows):
    phones = [p for p in phones if p != "|"]
    seq = []
    for i, p in enumerate(phones):
        nxt = phones[i + 1] if i + 1 < len(phones) else ""
        seq.append("pau" if p == "pau" else unit_name(map_phone(rows, p, nxt)))
    if not seq or seq[0] != "pau":
        seq.insert(0, "pau")
    if seq[-1] != "pau":
        seq.append("pau")
    return seq


def units_of(seq):
    units = set()
    for i, u in enumerate(seq):
        if u != "pau":
            units.add(("1", u))
        if i + 1 < len(seq):
            a, b = strip_unit(u), strip_unit(seq[i + 1])
            units.add(("2", a, b))
    return units


def strip_unit(u):
    return u.rstrip("'")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--dict", default=DEFAULT_DICT)
    ap.add_argument("--no-festival", action="store_true", help="transcribe with --dict even when festival is there")
    ap.add_argument("--map", default=os.path.join(HERE, "us_radio_to_ire.map"))
    ap.add_argument("--sentences", default=os.path.join(HERE, "sentences.txt"))
    ap.add_argument("--count", type=int, default=600)
    ap.add_argument("--made-up", type=int, default=6000)
    ap.add_argument("--out", default=os.path.join(HERE, "prompts.data"))
    ap.add_argument("--held-out", default=os.path.join(HERE, "wer_sentences.data"),
                    help="where the hand-written sentences not chosen go (the word-error test set)")
    args = ap.parse_args()

    rows = read_map(args.map)
    written = []
    with open(args.sentences) as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith("#"):
                written.append(line)
    pool = [(s, True) for s in written] + [(s, False) for s in made_up(args.made_up)]

    pool = [(t, n) for t, n in pool if 4 <= len(t.split()) <= 18]
    use_festival = not args.no_festival and shutil.which("festival") is not None
    if use_festival:
        seqs = [None if p is None else map_sequence(p, rows) for p in festival_phones([t for t, _ in pool])]
        source = "festival"
    else:
        words = read_dict(args.dict)
        seqs = [transcribe(t, words, rows) for t, _ in pool]
        source = args.dict
    cands = []
    skipped = 0
    for (text, natural), seq in zip(pool, seqs):
        if seq is None:
            skipped += 1
            continue
        cands.append((text, natural, units_of(seq), len(seq)))
    reachable = set().union(*(c[2] for c in cands))

    covered = {}

    def score(c):
        text, natural, units, length = c
        gain = sum(1.0 / (1 + covered.get(u, 0)) ** 2 * (3.0 if u[0] == "1" else 1.0) for u in units)
        return gain / length ** 0.7 * (1.3 if natural else 1.0)

    heap = [(-score(c), i) for i, c in enumerate(cands)]
    heapq.heapify(heap)
    chosen = []
    while heap and len(chosen) < args.count:
        neg, i = heapq.heappop(heap)
        s = score(cands[i])
        if heap and s < -heap[0][0] - 1e-12:
            heapq.heappush(heap, (-s, i))  # stale: try again with its current score
            continue
        chosen.append(i)
        for u in cands[i][2]:
            covered[u] = covered.get(u, 0) + 1

    with open(args.out, "w") as f:
        for n, i in enumerate(chosen, 1):
            text = cands[i][0].replace("\\", "").replace('"', "")
            f.write(f'( kx_{n:04d} "{text}" )\n')
    picked = {cands[i][0] for i in chosen}
    held = [t for t in written if t not in picked]
    with open(args.held_out, "w") as f:
        for n, text in enumerate(held, 1):
            f.write('( wer_%03d "%s" )\n' % (n, text.replace('"', "")))
    phones = {u for u in reachable if u[0] == "1"}
    pairs = {u for u in reachable if u[0] == "2"}
    got_p = sum(1 for u in phones if u in covered)
    got_2 = sum(1 for u in pairs if u in covered)
    twice = sum(1 for u in pairs if covered.get(u, 0) >= 2)
    natural = sum(1 for i in chosen if cands[i][1])
    print(f"{len(chosen)} prompts ({natural} hand-written) from {len(cands)} candidates "
          f"({skipped} not transcribed), phones from {source}")
    print(f"phones covered {got_p}/{len(phones)}; phone pairs covered {got_2}/{len(pairs)} "
          f"({twice} at least twice)")
    print(f"wrote {args.out} and {len(held)} held-out sentences to {args.held_out}")


if __name__ == "__main__":
    sys.exit(main())
