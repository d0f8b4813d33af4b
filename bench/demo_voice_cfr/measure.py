#!/usr/bin/env python3
"""Mean mel-cepstral distance between espeak-ng and the engine on held-out
sentences (heldout.data: hand-written sentences no prompt holds).

    measure.py OUTDIR DBFOLDER KXSAY FRCORPUS FRMCD

Renders each sentence with espeak-ng (FRCORPUS), turns its phone labels
through fr_espeak_to_cfr.map into the engine's phone text, speaks that with
the demo voice (KXSAY --phones --lang cfr DBFOLDER), and prints each
sentence's distance after alignment (FRMCD) and their mean. The engine gets
espeak's phones, so the distance is what unit selection, the prosody trees
and joining lose, not the front end.
"""
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def load_map():
    rows = {}
    for line in open(os.path.join(HERE, "fr_espeak_to_cfr.map"), encoding="utf-8"):
        line = line.split(" #")[0].strip()
        if not line or line.startswith("#"):
            continue
        corpus, build = line.split()
        name, _, nxt = corpus.partition("+")
        rows[(name, nxt)] = build
    return rows


def map_phone(rows, name, nxt):
    digit = name[-1] if name[-1] in "01" else ""
    base = name[:-1] if digit else name
    nbase = re.sub(r"[01]$", "", nxt)
    for key in ((name, nbase), (base, nbase), (name, ""), (base, "")):
        if key in rows:
            b = rows[key]
            return b if b[-1] in "01" or b == "pau" or not digit or b in ("WJ",) else b + digit
    return name


def phone_text(rows, lab, wrd, question):
    labels = [l.split() for l in open(lab) if l.strip()]
    ends = {round(float(l.split()[0]), 5) for l in open(wrd) if l.strip()}
    words, cur, out = [], [], []
    for k, (end, name) in enumerate(labels):
        nxt = labels[k + 1][1] if k + 1 < len(labels) else ""
        if name == "pau":
            if cur:
                out.append(" ".join(cur))
                cur = []
                out.append(",")
            continue
        cur.append(map_phone(rows, name, nxt))
        if round(float(end), 5) in ends:
            out.append(" ".join(cur))
            cur = []
    if cur:
        out.append(" ".join(cur))
    while out and out[-1] == ",":
        out.pop()
    text = ""
    for tok in out:
        if tok == ",":
            text += " ,"
        else:
            text += (" | " if text and not text.endswith(",") else " ") + tok
    return text.strip() + (" ?" if question else " .")


def main():
    outdir, db, kxsay, frcorpus, frmcd = sys.argv[1:6]
    os.makedirs(os.path.join(outdir, "espeak"), exist_ok=True)
    os.makedirs(os.path.join(outdir, "engine"), exist_ok=True)
    held = os.path.join(HERE, "heldout.data")
    subprocess.run([frcorpus, os.path.join(outdir, "espeak")], stdin=open(held), check=True)
    rows = load_map()
    dists = []
    for line in open(held, encoding="utf-8"):
        ident, _, text = line.rstrip("\n").partition("\t")
        base = os.path.join(outdir, "espeak", ident)
        phones = phone_text(rows, base + ".lab", base + ".wrd", text.rstrip().endswith("?"))
        wav = os.path.join(outdir, "engine", ident + ".wav")
        r = subprocess.run([kxsay, "--phones", "--lang", "cfr", db, wav, phones], stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE)
        if r.returncode != 0:
            print(f"{ident}: the engine failed: {r.stderr.decode().strip()}  [{phones}]")
            continue
        got = subprocess.run([frmcd, base + ".wav", wav], stdout=subprocess.PIPE, check=True).stdout.decode().split()
        dists.append(float(got[2]))
        print(f"{ident} {float(got[2]):6.2f} dB  {text}")
    if dists:
        print(f"mean mel-cepstral distance over {len(dists)} sentences: {sum(dists) / len(dists):.2f} dB")


if __name__ == "__main__":
    main()
